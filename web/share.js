// The share link: the text, the mode and every changed setting in the URL's hash, and its settings checked together.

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

/**
 * The settings [key, text, value] of a link, each with its problem (null for none), as `failureOf(settings)`
 * finds them together: while the settings fail, the last one without which the failure changes is the one
 * at fault, and is left out (a setting that goes with another, such as a font's, comes after it).
 */
export function checkedTogether(settings, failureOf) {
  const kept = [...settings];
  const results = new Map(settings.map(([key, text]) => [key, [key, text, null]]));
  for (let error = failureOf(kept); error; error = failureOf(kept)) {
    const fault = kept.findLastIndex((_, i) => failureOf(kept.filter((__, j) => j !== i))?.message !== error.message);
    const at = fault < 0 ? kept.length - 1 : fault;
    results.get(kept[at][0])[2] = error;
    kept.splice(at, 1);
  }
  return [...results.values()];
}
