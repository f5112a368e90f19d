// The share link: the text, the mode and every changed setting in the URL's hash.

/** The hash for the page's state. */
export function hashOf(text, mode, settings) {
  const parameters = new URLSearchParams({ text, mode });
  for (const [key, value] of settings) parameters.set(key, value);
  return `#${parameters}`;
}

/** The state a hash holds: { text, mode, settings: [[key, text]] }, text and mode undefined when absent. */
export function readHash(hash) {
  const parameters = new URLSearchParams(hash.replace(/^#/, ''));
  const state = { text: parameters.get('text') ?? undefined, mode: parameters.get('mode') ?? undefined, settings: [] };
  for (const [key, value] of parameters) if (key !== 'text' && key !== 'mode') state.settings.push([key, value]);
  return state;
}
