// The art in colour, from the library's runs: a text node for each run without colours, a span for each
// coloured run, its text only ever set as text.

/** The art's nodes from `runs` rows, each row ended by a line feed as in the plain art. */
export function colouredArt(rows) {
  const nodes = [];
  for (const row of rows) {
    for (const { text, color, backgroundColor } of row) {
      if (color === null && backgroundColor === null) {
        nodes.push(document.createTextNode(text));
        continue;
      }
      const span = document.createElement('span');
      span.textContent = text;
      span.style.color = color ?? '';
      span.style.backgroundColor = backgroundColor ?? '';
      nodes.push(span);
    }
    nodes.push(document.createTextNode('\n'));
  }
  return nodes;
}
