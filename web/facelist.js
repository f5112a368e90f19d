// The face list: every name the font option takes, each drawn in its own face, narrowed by a search box;
// and the style picker: the faces the engine was given of the chosen family.

export class FaceList {
  /** `onPick(name)` is called when the person picks a face or a style. */
  constructor({ list, search, datalist, styles, onPick }) {
    Object.assign(this, { list, search, datalist, styles, onPick, added: [], font: undefined });
    search.addEventListener('input', () => this.narrow());
    styles.addEventListener('change', () => onPick(styles.value));
  }

  /** Lists the engine's families and the added faces' full names. */
  show(punctavo, added) {
    this.added = added;
    this.showStyles(this.font, true);
    const names = new Set(added.map((face) => face.fullName));
    for (const { family, names: others } of punctavo.fonts()) {
      names.add(family);
      for (const { name } of others) names.add(name);
    }
    const sorted = [...names].sort((a, b) => a.localeCompare(b));
    this.datalist.replaceChildren(...sorted.map((name) => new Option(name, name)));
    this.list.replaceChildren(...sorted.map((name) => this._item(punctavo, name)));
    this.narrow();
  }

  _item(punctavo, name) {
    const item = document.createElement('li');
    item.dataset.name = name.toLowerCase();
    const button = document.createElement('button');
    button.type = 'button';
    const label = document.createElement('span');
    label.textContent = name;
    const sample = document.createElement('pre');
    sample.setAttribute('aria-hidden', 'true');
    try {
      sample.textContent = punctavo.render(name, { font: name, pixelSize: 12, pixels: 'quadrant', format: 'text' });
    } catch {
      sample.hidden = true;  // a face that cannot draw its own name is still listed by it
    }
    button.append(label, sample);
    button.addEventListener('click', () => this.onPick(name));
    item.append(button);
    return item;
  }

  /** Offers the styles of the family `font` names (a family or a face's full name), unless already offered. */
  showStyles(font, again = false) {
    if (font === this.font && !again) return;
    this.font = font;
    const family = this.added.find((face) => face.fullName === font)?.family ?? font;
    const faces = new Map(this.added.filter((face) => face.family === family).map((face) => [face.fullName, face]));
    const option = (face) => new Option(face.style, face.fullName, false, face.fullName === font);
    this.styles.replaceChildren(...[...faces.values()].map(option));
    this.styles.disabled = faces.size === 0;
  }

  narrow() {
    const query = this.search.value.trim().toLowerCase();
    for (const item of this.list.children) item.hidden = !item.dataset.name.includes(query);
  }
}
