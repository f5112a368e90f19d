// The option controls, made from the library's option table: one field per
// option, one fieldset per group, so a new option needs no page code.
import { helpOf, say } from './texts.js';

// The page picks the format itself: the art shown is text, each download its own format.
const chosenByPage = new Set(['format']);

/** The value the library takes for an option from its text in a control or a link; undefined for "default". */
export function valueOf(option, text) {
  if (text === '') return undefined;
  if (option.type === 'integer') return Number(text);
  if (option.type === 'flag') return text === '1' ? true : text === '0' ? false : text;
  return text;
}

function field(option, faceList) {
  const id = `option-${option.key}`;
  const wrapper = document.createElement('div');
  wrapper.className = `field ${option.type}`;
  wrapper.dataset.calls = option.calls.join(' ');
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = option.name.replace(/_/g, ' ');
  const help = document.createElement('small');
  help.id = `${id}-help`;
  help.textContent = helpOf(option);

  let input;
  if (option.type === 'flag') {
    input = document.createElement('input');
    input.type = 'checkbox';
  } else if (option.type === 'choice') {
    input = document.createElement('select');
    const unset = new Option(say('defaultValue', option.default), '');
    Object.assign(unset.dataset, { text: 'defaultValue', value: option.default });
    input.append(unset, ...option.choices.map((choice) => new Option(choice, choice)));
  } else {
    input = document.createElement('input');
    if (option.type === 'integer') {
      input.type = 'number';
      input.step = '1';
      if (option.lowest !== undefined) [input.min, input.max] = [option.lowest, option.highest];
    } else {
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
    }
    input.placeholder = option.default;
    if (option.key === 'font') input.setAttribute('list', faceList);
    else if (option.choices.length > 0) {
      const list = document.createElement('datalist');
      list.id = `${id}-choices`;
      list.append(...option.choices.map((choice) => new Option(choice, choice)));
      wrapper.append(list);
      input.setAttribute('list', list.id);
    }
  }
  input.id = id;
  input.name = option.key;
  input.setAttribute('aria-describedby', help.id);
  if (option.type === 'flag') wrapper.append(input, label, help);
  else wrapper.append(label, input, help);
  return { option, wrapper, input, help };
}

export class Controls {
  /** Fills `form` with a field for each option the page does not choose itself. */
  constructor(form, options, faceList) {
    this.fields = new Map();
    const groups = new Map();
    for (const option of options) {
      if (chosenByPage.has(option.key)) continue;
      if (!groups.has(option.group)) {
        const set = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.textContent = option.group;
        set.append(legend);
        groups.set(option.group, set);
        form.append(set);
      }
      const made = field(option, faceList);
      groups.get(option.group).append(made.wrapper);
      this.fields.set(option.key, made);
    }
    this.groups = [...groups.values()];
    if (this.fields.has('size') && this.fields.has('pixelSize')) this._addSizeUnit();
  }

  // The size in points or in pixels: a switch shows one of the two fields, and choosing one empties the other.
  _addSizeUnit() {
    this.sizeUnit = 'size';
    const switcher = document.createElement('div');
    switcher.className = 'field size-unit';
    switcher.dataset.calls = this.fields.get('size').wrapper.dataset.calls;
    for (const [key, text] of [['size', 'points'], ['pixelSize', 'pixels']]) {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      Object.assign(radio, { type: 'radio', name: 'size-unit', value: key, id: `size-unit-${key}` });
      radio.checked = key === this.sizeUnit;
      const words = document.createElement('span');
      words.dataset.text = text;
      words.textContent = say(text);
      label.append(radio, ' ', words);
      switcher.append(label);
    }
    switcher.addEventListener('change', (event) => {
      const other = this.sizeUnit;
      this.sizeUnit = event.target.value;
      this.set(other, '');
      this.showFor(this.call);
    });
    this.fields.get('size').wrapper.before(switcher);
    this.sizeSwitch = switcher;
  }

  /** The control's value as text: '' for the default, '1' or '0' for a flag. */
  text(key) {
    const { option, input } = this.fields.get(key);
    if (option.type === 'flag') return input.checked ? '1' : '';
    return input.value;
  }

  set(key, text) {
    const { option, input } = this.fields.get(key);
    if (option.type === 'flag') input.checked = text === '1';
    else input.value = text;
    if (this.sizeSwitch && (key === 'size' || key === 'pixelSize') && text !== '' && key !== this.sizeUnit) {
      this.sizeSwitch.querySelector(`input[value="${key}"]`).checked = true;
      this.sizeUnit = key;
      if (this.call) this.showFor(this.call);
    }
  }

  has(key) {
    return this.fields.has(key);
  }

  /** The options for a call of the library, as its table names them; `except` leaves a group out. */
  optionsFor(call, except) {
    const options = {};
    for (const [key, { option }] of this.fields) {
      if (!option.calls.includes(call) || option.group === except) continue;
      const value = valueOf(option, this.text(key));
      if (value !== undefined) options[key] = value;
    }
    return options;
  }

  /** Every setting away from its default, as [key, text]. */
  changed() {
    return [...this.fields.keys()].map((key) => [key, this.text(key)]).filter(([, text]) => text !== '');
  }

  /** Puts each option's help in the current language. */
  showHelp() {
    for (const { option, help } of this.fields.values()) help.textContent = helpOf(option);
  }

  /** Shows only the fields the call reads. */
  showFor(call) {
    this.call = call;
    const unused = this.sizeUnit === 'size' ? 'pixelSize' : 'size';
    for (const [key, { wrapper }] of this.fields) {
      wrapper.hidden = !wrapper.dataset.calls.split(' ').includes(call) || key === unused;
    }
    if (this.sizeSwitch) this.sizeSwitch.hidden = !this.sizeSwitch.dataset.calls.split(' ').includes(call);
    for (const set of this.groups) set.hidden = !set.querySelector('.field:not([hidden])');
  }
}
