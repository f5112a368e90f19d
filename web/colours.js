// The art in colour: the library's ansi format at 24-bit colour, read into a span for each coloured run,
// its text only ever set as text.
const selectGraphic = /\x1b\[([0-9;]*)m/;

// The colours after one escape's codes, as CSS colours ('' for the page's own).
function coloursAfter(codes, [colour, background]) {
  const numbers = codes === '' ? [0] : codes.split(';').map(Number);
  for (let i = 0; i < numbers.length; ++i) {
    const code = numbers[i];
    if (code === 0) [colour, background] = ['', ''];
    else if (code === 39) colour = '';
    else if (code === 49) background = '';
    else if ((code === 38 || code === 48) && numbers[i + 1] === 2) {
      const rgb = `rgb(${numbers.slice(i + 2, i + 5).join(', ')})`;
      if (code === 38) colour = rgb;
      else background = rgb;
      i += 4;
    }
  }
  return [colour, background];
}

/** The art's nodes from the library's ansi format at 24-bit colour: plain text as text, each coloured run a span. */
export function colouredArt(ansi) {
  const nodes = [];
  let colours = ['', ''];
  ansi.split(selectGraphic).forEach((part, index) => {
    if (index % 2 === 1) colours = coloursAfter(part, colours);
    else if (part !== '' && colours.join('') === '') nodes.push(document.createTextNode(part));
    else if (part !== '') {
      const span = document.createElement('span');
      span.textContent = part;
      [span.style.color, span.style.backgroundColor] = colours;
      nodes.push(span);
    }
  });
  return nodes;
}
