// The catalogue's view, "your text in every face": a card for each family and each shipped FIGlet font, grouped
// and searchable, each drawing the visitor's text in its face once it scrolls into view (the face fetched then);
// a click or Enter chooses it. The shipped faces' cards draw with an engine of their own, so that the faces the visitor has
// seen never change which face the page's engine falls back on. And the style picker: the faces the page's
// engine was given of the chosen family.
import { say } from './texts.js';

// The catalogue's groups in the order shown, by faces.tsv's group name, with their titles' text keys;
// the faces the visitor adds come last.
const groupTitles = [['pixel', 'facePixel'], ['display', 'faceDisplay'], ['sans', 'faceSans'], ['serif', 'faceSerif'],
  ['mono', 'faceMono'], ['cjk', 'faceCjk'], ['figlet', 'faceFiglet'], ['added', 'faceAdded']];
// What a card draws: the text's first line, this long at most.
const sampleLength = 12;

// How a card draws: a FIGlet font as it is; an outline face at 12 points (a pixel face at its own size), two by two
// pixels a character to fit the card.
function sampleOptions({ figlet, entry, dataset }) {
  if (figlet) return { font: dataset.name, format: 'text' };
  const size = entry?.pixelSize === undefined ? { size: 12 } : { pixelSize: entry.pixelSize };
  return { ...size, pixels: 'quadrant', font: dataset.name, format: 'text' };
}

export class FaceList {
  /**
   * `shelf` is the promise of the catalogue for the cards' own engine, `figlets` the shipped FIGlet fonts (FigletFonts),
   * `sample()` gives the visitor's text for the cards, `onPick(name, entry)` is called when the
   * visitor chooses a face or a style, `onError(message)` when a card's face cannot be fetched.
   */
  constructor({ punctavo, catalogue, shelf, figlets, list, search, datalist, styles, sample, onPick, onError }) {
    Object.assign(this, { punctavo, catalogue, shelf, figlets, list, search, datalist, styles, sample, onPick, onError });
    this.faces = [];  // every face the engine was given: { family, style, fullName }
    this.added = [];  // the visitor's own
    this.chosen = undefined;
    this.cards = [];
    this.waiting = [];  // cards in view to draw, one a frame so that scrolling stays smooth
    this.observer = new IntersectionObserver((seen) => {
      for (const { isIntersecting, target } of seen) if (isIntersecting && target.stale) this._enqueue(target);
    }, { rootMargin: '200px' });
    search.addEventListener('input', () => this.narrow());
    styles.addEventListener('change', () => onPick(styles.value));
  }

  /** Records faces the engine was given; `byVisitor` ones join the "your fonts" group. */
  addFaces(faces, byVisitor = false) {
    this.faces.push(...faces.filter((face) => !this.faces.some((known) => known.fullName === face.fullName)));
    if (byVisitor) {
      this.added.push(...faces);
      this.show();
    }
    this.showStyles(this.chosen, true);
  }

  /** Builds the cards, in groups. */
  show() {
    for (const card of this.cards) this.observer.unobserve(card);
    const sections = [];
    this.cards = [];
    for (const [group, title] of groupTitles) {
      const members = this._members(group);
      if (members.length === 0) continue;
      const section = document.createElement('section');
      section.className = 'face-group';
      const heading = document.createElement('h3');
      heading.dataset.text = title;
      heading.textContent = say(title);
      const cards = document.createElement('ul');
      cards.append(...members.map((member) => this._card(member)));
      section.append(heading, cards);
      sections.push(section);
    }
    this.list.replaceChildren(...sections);
    const names = [...this.catalogue.entries.map((entry) => entry.family), ...this.added.map((face) => face.fullName)];
    this.datalist.replaceChildren(...names.map((name) => new Option(name, name)));
    for (const card of this.cards) this.observer.observe(card);
    this.mark(this.chosen);
    this.narrow();
  }

  // A group's cards: { name, names (lower case, searched), entry (a shipped face's, fetched to draw), figlet (whether
  // a FIGlet font), origin (a shipped font's: { licence, packageName, copyright }) }. A group of faces from elsewhere
  // is one more source here and one more line in groupTitles.
  _members(group) {
    if (group === 'figlet') {
      return [...this.figlets.names].map((name) => ({ name, names: [name.toLowerCase()], figlet: true, origin: this.figlets.originOf(name) }));
    }
    if (group === 'added') return this.added.map((face) => ({ name: face.fullName, names: [face.fullName.toLowerCase(), face.family.toLowerCase()] }));
    return this.catalogue.entries.filter((entry) => entry.group === group).map((entry) => ({
      name: entry.family,
      names: entry.names,
      entry,
      origin: { licence: entry.licence, packageName: entry.packageName, copyright: new URL('copyright', new URL(entry.url, location.href)).href },
    }));
  }

  _card({ name, names, entry, figlet = false, origin }) {
    const card = document.createElement('li');
    card.className = 'card';
    card.dataset.name = name;
    card.dataset.names = names.join('\n');
    card.stale = true;
    card.entry = entry;
    card.figlet = figlet;
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('aria-pressed', 'false');
    const label = document.createElement('span');
    label.className = 'name';
    label.textContent = name;
    const sample = document.createElement('pre');
    sample.className = 'sample';
    sample.setAttribute('aria-hidden', 'true');
    button.append(label, sample);
    button.addEventListener('click', () => this.onPick(name, entry));
    card.append(button);
    if (origin) {
      const licence = document.createElement('small');
      licence.className = 'licence';
      const link = document.createElement('a');
      link.href = origin.copyright;
      link.dataset.text = 'licenceLink';
      link.textContent = say('licenceLink');
      licence.append(`${origin.licence} · ${origin.packageName} · `, link);
      card.append(licence);
    }
    this.cards.push(card);
    return card;
  }

  // Queues a card to draw, its face's file fetched meanwhile.
  async _enqueue(card) {
    card.stale = false;
    if (card.entry) (await this.shelf).prefetch(card.entry);
    this.waiting.push(card);
    if (this.waiting.length > 1) return;  // the queue is being drawn
    while (this.waiting.length > 0) {
      await new Promise(requestAnimationFrame);
      await this._draw(this.waiting[0]);
      this.waiting.shift();
    }
  }

  async _draw(card) {
    const text = this.sample();
    const shown = (text.split('\n').find((line) => line.trim() !== '') ?? '').slice(0, sampleLength) || card.dataset.name;
    const sample = card.querySelector('.sample');
    try {
      let engine = this.punctavo;  // the visitor's own faces and the FIGlet fonts are the page engine's
      if (card.entry) {
        const shelf = await this.shelf;
        await shelf.load(card.entry);
        engine = shelf.punctavo;
      }
      if (card.figlet) await this.figlets.load(card.dataset.name);
      if (card.stale) return;  // the text changed meanwhile: drawn again when next seen
      sample.textContent = engine.render(shown, sampleOptions(card));
      card.classList.remove('failed');
    } catch (error) {
      card.classList.add('failed');
      sample.textContent = '';
      this.onError(say('faceFailed', card.dataset.name, error.message));
    }
  }

  /** Draws every card again with the current text, those in view now, the others as they come into view. */
  redraw() {
    for (const card of this.cards) {
      card.stale = true;
      this.observer.unobserve(card);
      this.observer.observe(card);
    }
  }

  /** Marks the card of the face `font` names (its family's card, for a style's full name). */
  mark(font) {
    this.chosen = font;
    const family = this.faces.find((face) => face.fullName === font)?.family ?? font;
    for (const card of this.cards) {
      const chosen = card.dataset.name === font || card.dataset.name === family;
      card.classList.toggle('chosen', chosen);
      card.querySelector('button').setAttribute('aria-pressed', String(chosen));
    }
    this.showStyles(font);
  }

  /** Offers the styles of the family `font` names (a family or a face's full name), unless already offered. */
  showStyles(font, again = false) {
    if (font === this.shownStyles && !again) return;
    this.shownStyles = font;
    const family = this.faces.find((face) => face.fullName === font)?.family ?? font;
    const faces = new Map(this.faces.filter((face) => face.family === family).map((face) => [face.fullName, face]));
    const option = (face) => new Option(face.style, face.fullName, false, face.fullName === font);
    this.styles.replaceChildren(...[...faces.values()].map(option));
    this.styles.disabled = faces.size < 2;
  }

  narrow() {
    const query = this.search.value.trim().toLowerCase();
    for (const card of this.cards) card.hidden = !card.dataset.names.includes(query);
    for (const section of this.list.children) section.hidden = section.querySelector('.card:not([hidden])') === null;
  }
}
