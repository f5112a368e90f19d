// The JavaScript figlet package doing the generator page's work: the text box drawn into the art in the next frame.
import figlet from '/node_modules/figlet/dist/figlet.mjs';
import standard from '/node_modules/figlet/importable-fonts/Standard.js';

figlet.parseFont('Standard', standard);
const text = document.getElementById('text');
const art = document.getElementById('art');
let frame = 0;
function draw() {
  frame = 0;
  art.textContent = figlet.textSync(text.value, { font: 'Standard' });
}
text.addEventListener('input', () => {
  frame ||= requestAnimationFrame(draw);
});
draw();
