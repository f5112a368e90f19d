// The option controls, made from the library's option table: one field per option, in the page's groups
// (by what a visitor wants to change), so a new option needs no page code: it lands in "More".
import { choiceOf, helpOf, labelOf, say } from './texts.js';

// The page's groups, by title text, each with its options' keys in order; the download settings are shown
// with the downloads, the copy's beside the Copy button. The format is the page's to choose: text on screen,
// each download its own.
const groups = [
  ['groupFace', ['font', 'size', 'pixelSize', 'bold', 'italic', 'layout', 'verticalLayout']],
  ['groupStyle', ['pixels', 'ink', 'background', 'border', 'invert', 'underline', 'strikeout', 'angle', 'spacing', 'flip', 'flop']],
  ['groupColour', ['color', 'gradient', 'backgroundColor']],
  ['groupLayout', ['width', 'align', 'paragraph', 'rows', 'columns']],
  ['groupDownload', ['scale', 'crlf', 'colorDepth', 'ambiguousWidth', 'scan', 'bitOrder', 'name']],
  ['groupCopy', ['comment']],
];
const chosenByPage = new Set(['format']);
const colourPresets = ['rainbow', '#ff5f6d:#ffc371', '#00c6ff:#0072ff', '#56ab2f:#a8e063', 'gold:crimson', 'white:#6a5acd'];

// How a flag's value may be written in a link or a field.
const flagWords = new Map([['1', true], ['yes', true], ['true', true], ['0', false], ['no', false], ['false', false]]);

/**
 * The value the library takes for an option from its text in a control or a link; undefined for "default".
 * Throws a RangeError saying what the option takes where the text is no such value.
 */
export function valueOf(option, text) {
  if (text === '') return undefined;
  if (option.type === 'integer') {
    if (!/^[+-]?[0-9]+$/.test(text.trim())) throw new RangeError(say('notWhole', labelOf(option), text));
    return Number(text);
  }
  if (option.type === 'flag') {
    const value = flagWords.get(text.trim().toLowerCase());
    if (value === undefined) throw new RangeError(say('notYesNo', labelOf(option), text));
    return value;
  }
  return text;
}

// The library's calls the page makes: an option none of them reads (the font export's) gets no field.
const pageCalls = ['runs', 'panel', 'render', 'bitmap'];

/** The options a call of the library reads, from `values` (key to value): those set, as its table names them. */
export function optionsOf(table, values, call) {
  const options = {};
  for (const option of table) {
    const value = values.get(option.key);
    if (value !== undefined && option.calls.includes(call)) options[option.key] = value;
  }
  return options;
}

function field(option, faceList) {
  const id = `option-${option.key}`;
  const wrapper = document.createElement('div');
  wrapper.className = `field ${option.type}`;
  wrapper.dataset.calls = option.calls.join(' ');
  const label = document.createElement('label');
  label.htmlFor = id;
  const help = document.createElement('small');
  help.id = `${id}-help`;

  let input;
  if (option.type === 'flag') {
    input = document.createElement('input');
    input.type = 'checkbox';
  } else if (option.type === 'choice') {
    input = document.createElement('select');
    input.append(new Option('', ''), ...option.choices.map((choice) => new Option(choice, choice)));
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
  return { option, wrapper, input, label, help };
}

// A colour picker and gradient presets beside the colour field, each filling it in.
function colourTools(input) {
  const tools = document.createElement('div');
  tools.className = 'colour-tools';
  const picker = document.createElement('input');
  picker.type = 'color';
  picker.id = 'colour-picker';
  picker.dataset.label = 'colourPicker';
  const fill = (text) => {
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };
  picker.addEventListener('input', () => fill(picker.value));
  const presets = document.createElement('div');
  presets.className = 'presets';
  presets.setAttribute('role', 'group');
  presets.dataset.label = 'presets';
  for (const colour of colourPresets) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'preset';
    button.dataset.colour = colour;
    button.title = colour;
    button.setAttribute('aria-label', colour);
    const stops = colour === 'rainbow' ? 'red, orange, yellow, green, blue, violet' : colour.replace(':', ', ');
    button.style.background = `linear-gradient(to right, ${stops})`;
    button.addEventListener('click', () => fill(colour));
    presets.append(button);
  }
  tools.append(picker, presets);
  return tools;
}

export class Controls {
  /** Fills `form` with a fieldset for each group, but for those `places` puts elsewhere (by group title). */
  constructor(form, places, options, faceList) {
    this.fields = new Map();
    this.groups = [];
    const placed = new Map(groups.flatMap(([title, keys]) => keys.map((key) => [key, title])));
    const sets = new Map();
    const setFor = (title) => {
      if (!sets.has(title)) {
        const set = document.createElement('fieldset');
        set.dataset.group = title;
        const legend = document.createElement('legend');
        legend.dataset.text = title;
        legend.textContent = say(title);
        set.append(legend);
        sets.set(title, set);
      }
      return sets.get(title);
    };
    for (const [title] of groups) setFor(title);
    for (const option of options) {
      if (chosenByPage.has(option.key) || !option.calls.some((call) => pageCalls.includes(call))) continue;
      const made = { ...field(option, faceList), group: placed.get(option.key) ?? 'groupMore' };
      this.fields.set(option.key, made);
      setFor(made.group);
    }
    // Each group's fields in the group's order, then any option no group names.
    for (const [title, keys] of groups) for (const key of keys) if (this.fields.has(key)) sets.get(title).append(this.fields.get(key).wrapper);
    for (const [key, made] of this.fields) if (!placed.has(key)) sets.get('groupMore').append(made.wrapper);
    for (const [title, set] of sets) {
      if (set.querySelector('.field') === null) continue;
      (places[title] ?? form).append(set);
      this.groups.push(set);
    }
    if (this.fields.has('color')) this.fields.get('color').wrapper.append(colourTools(this.fields.get('color').input));
    if (this.fields.has('size') && this.fields.has('pixelSize')) this._addSizeUnit();
    this.showWords();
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

  /** The control's value as text: '' for the default, '1' for a ticked flag. */
  text(key) {
    const { option, input } = this.fields.get(key);
    if (option.type === 'flag') return input.checked ? '1' : '';
    return input.value;
  }

  set(key, text) {
    const { option, input } = this.fields.get(key);
    if (option.type === 'flag') input.checked = flagWords.get(text.toLowerCase()) === true;
    else input.value = text;
    if (this.sizeSwitch && (key === 'size' || key === 'pixelSize') && text !== '' && key !== this.sizeUnit) {
      this.sizeSwitch.querySelector(`input[value="${key}"]`).checked = true;
      this.sizeUnit = key;
      if (this.call) this.showFor(this.call);
    }
  }

  /** Every control back to its default. */
  reset() {
    for (const key of this.fields.keys()) this.set(key, '');
  }

  has(key) {
    return this.fields.has(key);
  }

  /** Each set control's value for the library, by key; throws the RangeError of a value that is none. */
  values() {
    return new Map([...this.fields].map(([key, { option }]) => [key, valueOf(option, this.text(key))]));
  }

  /** Every setting away from its default, as [key, text]. */
  changed() {
    return [...this.fields.keys()].map((key) => [key, this.text(key)]).filter(([, text]) => text !== '');
  }

  /** Puts each option's label and help in the current language; the font's help names `defaultFace`. */
  showWords(defaultFace = '') {
    for (const { option, input, label, help } of this.fields.values()) {
      label.textContent = labelOf(option);
      if (option.type === 'choice') {
        for (const choice of input.options) {
          const byDefault = option.default === '' ? say('defaultUnnamed') : say('defaultValue', choiceOf(option, option.default));
          choice.textContent = choice.value === '' ? byDefault : choiceOf(option, choice.value);
        }
      }
      help.textContent = helpOf(option, defaultFace);
      help.hidden = help.textContent === '';
    }
    for (const element of document.querySelectorAll('[data-label]')) element.setAttribute('aria-label', say(element.dataset.label));
  }

  /** Shows only the fields the call reads, and of those only the ones `wanted(option, group)` (by group title) asks for. */
  showFor(call, wanted = this.wanted ?? (() => true)) {
    Object.assign(this, { call, wanted });
    const unused = this.sizeUnit === 'size' ? 'pixelSize' : 'size';
    for (const [key, { option, wrapper, group }] of this.fields) {
      wrapper.hidden = !wrapper.dataset.calls.split(' ').includes(call) || key === unused || !wanted(option, group);
    }
    if (this.sizeSwitch) {
      const { option, group } = this.fields.get('size');
      this.sizeSwitch.hidden = !this.sizeSwitch.dataset.calls.split(' ').includes(call) || !wanted(option, group);
    }
    for (const set of this.groups) set.hidden = !set.querySelector('.field:not([hidden])');
  }
}
