// The face list: every name the font option takes, each drawn in its own face, narrowed by a search box.

export class FaceList {
  /** `onPick(name)` is called when the person picks a face. */
  constructor({ list, search, datalist, onPick }) {
    Object.assign(this, { list, search, datalist, onPick });
    search.addEventListener('input', () => this.narrow());
  }

  /** Lists the engine's families and the added faces' full names. */
  show(punctavo, added) {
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

  narrow() {
    const query = this.search.value.trim().toLowerCase();
    for (const item of this.list.children) item.hidden = !item.dataset.name.includes(query);
  }
}
