// The page's own words in English and Chinese: its texts, and each option's label and help (help only where
// it tells more than the label).
const texts = {
  en: {
    tagline: 'Text into dot-matrix art, drawn with any font, right in your browser.',
    switchLanguage: '中文',
    textLabel: 'Your text',
    mode: 'Draw as',
    modeBanner: 'Banner',
    modePanel: 'Window panel',
    art: 'Art of the text: %s',
    copy: 'Copy',
    copyAnsi: 'Copy for a terminal (ANSI colours)',
    download: 'Download',
    downloadAs: 'Save as',
    commentNoColour: 'A comment holds plain text: copied without the colours.',
    share: 'Copy share link',
    more: 'Share and download',
    fullSize: 'Full size',
    fitted: 'Fit to width',
    groupText: 'Text',
    groupFace: 'Face and size',
    groupStyle: 'Style',
    groupColour: 'Colour',
    groupLayout: 'Layout',
    groupDownload: 'Download settings',
    groupCopy: 'Copy settings',
    groupMore: 'More',
    faces: 'Faces',
    facesHelp: 'Each card draws your text in its face. Click or press Enter to choose one.',
    browseFaces: 'Browse the faces',
    fontFile: 'Add a font file…',
    faceSearch: 'Find a face',
    fontDrop: 'or drop a font file (TTF, OTF, TTC, WOFF) anywhere on the page; it stays on this computer.',
    dropHere: 'Drop the font file',
    localFonts: 'Use this computer’s fonts',
    localAdded: 'Added %s faces from this computer.',
    facePixel: 'Pixel faces: crisp at their own size',
    faceDisplay: 'Display',
    faceSans: 'Sans serif',
    faceSerif: 'Serif',
    faceMono: 'Monospaced',
    faceCjk: 'Chinese, Japanese and Korean',
    faceFiglet: 'FIGlet and TOIlet fonts: letters made of characters',
    figletNote: 'A FIGlet font makes its letters of its own characters: the size, style and dot settings of the other faces do not apply.',
    faceAdded: 'Your fonts',
    licenceLink: 'licence',
    points: 'Size in points',
    pixels: 'Size in pixels',
    faceStyle: 'Style of the face',
    defaultValue: 'Default (%s)',
    defaultUnnamed: 'Default',
    colourPicker: 'Pick a colour',
    presets: 'Gradients',
    loading: 'Loading the engine…',
    loadFailed: 'The engine could not load: %s',
    copied: 'Copied.',
    linkCopied: 'Share link copied.',
    copyFailed: 'Could not copy: %s',
    fontsAdded: 'Added: %s',
    notAFont: '%s is no font file this engine can read.',
    tooLarge: '%s is larger than %s MB.',
    badSetting: 'Skipped the link’s %s: %s',
    unknownSetting: 'Skipped the link’s unknown setting %s.',
    notYesNo: '%s takes yes or no, not “%s”.',
    notWhole: '%s takes a whole number, not “%s”.',
    fetchingFace: 'Fetching the face %s…',
    faceFailed: 'The face %s could not be fetched: %s',
    faceMissing: 'The link’s face “%s” is none of this page’s: the art is drawn with the default face. '
      + 'Add its font file to draw with it.',
    bounded: 'Drew the first %s of the text’s %s characters; the whole text is kept in the box.',
    lacking: '%s has no %s: drawn as empty boxes. Choose a face that has them.',
  },
  zh: {
    tagline: '把文字变成点阵字符画，任意字体，就在浏览器里。',
    switchLanguage: 'English',
    textLabel: '文字',
    mode: '绘制为',
    modeBanner: '横幅',
    modePanel: '窗口面板',
    art: '文字的字符画：%s',
    copy: '复制',
    copyAnsi: '复制终端彩色版（ANSI）',
    download: '下载',
    downloadAs: '保存为',
    commentNoColour: '注释只能放纯文字：复制时不带颜色。',
    share: '复制分享链接',
    more: '分享和下载',
    fullSize: '原始大小',
    fitted: '适应宽度',
    groupText: '文字',
    groupFace: '字体和字号',
    groupStyle: '样式',
    groupColour: '颜色',
    groupLayout: '排版',
    groupDownload: '下载设置',
    groupCopy: '复制设置',
    groupMore: '其他',
    faces: '字体',
    facesHelp: '每张卡片用它的字体画出你的文字。点击或按回车即可选用。',
    browseFaces: '浏览字体',
    fontFile: '添加字体文件…',
    faceSearch: '查找字体',
    fontDrop: '或把字体文件（TTF、OTF、TTC、WOFF）拖到页面任意处；文件不会离开这台电脑。',
    dropHere: '松开以添加字体',
    localFonts: '使用这台电脑的字体',
    localAdded: '已从这台电脑添加 %s 个字体。',
    facePixel: '像素字体：在自身字号下清晰',
    faceDisplay: '标题字体',
    faceSans: '无衬线',
    faceSerif: '衬线',
    faceMono: '等宽',
    faceCjk: '中日韩',
    faceFiglet: 'FIGlet 和 TOIlet 字体：用字符拼成的字母',
    figletNote: 'FIGlet 字体用它自己的字符拼出字母：其他字体的字号、样式和点阵设置不适用。',
    faceAdded: '你的字体',
    licenceLink: '许可',
    points: '字号按磅',
    pixels: '字号按像素',
    faceStyle: '字形',
    defaultValue: '默认（%s）',
    defaultUnnamed: '默认',
    colourPicker: '选取颜色',
    presets: '渐变',
    loading: '正在加载引擎…',
    loadFailed: '引擎加载失败：%s',
    copied: '已复制。',
    linkCopied: '分享链接已复制。',
    copyFailed: '无法复制：%s',
    fontsAdded: '已添加：%s',
    notAFont: '%s 不是本引擎能读取的字体文件。',
    tooLarge: '%s 超过 %s MB。',
    badSetting: '已跳过链接中的 %s：%s',
    unknownSetting: '已跳过链接中未知的设置 %s。',
    notYesNo: '%s 只能是 yes 或 no，不能是“%s”。',
    notWhole: '%s 须为整数，不能是“%s”。',
    fetchingFace: '正在获取字体 %s…',
    faceFailed: '字体 %s 获取失败：%s',
    faceMissing: '链接中的字体“%s”不是本页的字体：字符画改用默认字体。添加它的字体文件即可用它绘制。',
    bounded: '只画了前 %s 个字符（共 %s 个）；完整的文字仍在文本框里。',
    lacking: '%s 没有 %s：画成了空框。请选一个有这些字符的字体。',
  },
};

// Each option's [label, help] in each language, by the table's option name; the help may be left out.
// An option missing here is labelled by its name.
const optionWords = {
  font: {
    en: ['Face', 'One of the faces below, or of a font file you add (default: %s).'],
    zh: ['字体', '从下方的字体中选，或添加字体文件（默认：%s）。'],
  },
  size: { en: ['Size in points'], zh: ['字号（磅）'] },
  pixel_size: {
    en: ['Size in pixels', 'How many pixels tall the letters are: a pixel face is crisp at its own size.'],
    zh: ['字号（像素）', '字母高多少像素：像素字体在自身字号下最清晰。'],
  },
  bold: { en: ['Bold'], zh: ['粗体'] },
  italic: { en: ['Italic'], zh: ['斜体'] },
  underline: { en: ['Underline'], zh: ['下划线'] },
  strikeout: { en: ['Strike through'], zh: ['删除线'] },
  angle: {
    en: ['Rotation', 'Counter-clockwise, in tenths of a degree: 450 is 45°.'],
    zh: ['旋转', '逆时针，单位为十分之一度：450 即 45°。'],
  },
  width: {
    en: ['Wrap at', 'The longest line, in characters (in pixels for images); 0 never wraps.'],
    zh: ['换行宽度', '最长一行的字符数（图片按像素）；0 表示不换行。'],
  },
  paragraph: {
    en: ['Join lines into paragraphs', 'A blank line ends a paragraph; each is wrapped at the width.'],
    zh: ['把各行连成段落', '空行结束一段；每段按换行宽度换行。'],
  },
  align: { en: ['Alignment'], zh: ['对齐'] },
  spacing: {
    en: ['Letter spacing', 'Pixels added between letters; fewer than 0 draws them closer.'],
    zh: ['字距', '字母之间多加的像素；负数让字母更紧。'],
  },
  border: { en: ['Frame'], zh: ['边框'] },
  flip: { en: ['Mirror left to right'], zh: ['左右镜像'] },
  flop: { en: ['Upside down'], zh: ['上下翻转'] },
  invert: { en: ['Negative'], zh: ['负像'] },
  pixels: { en: ['Dots per character'], zh: ['每个字符的点数'] },
  ink: {
    en: ['Ink character', 'Draws every pixel with it (# or █, say), one pixel a character.'],
    zh: ['墨迹字符', '用它画每个墨迹像素（如 # 或 █），一个像素一个字符。'],
  },
  background: {
    en: ['Background character', 'For the other pixels; spaces unless set.'],
    zh: ['背景字符', '用于其余像素；不设则为空格。'],
  },
  ambiguous_width: {
    en: ['Width of block characters', 'Columns your terminal gives ▀ and ─: 2 in some East Asian terminals.'],
    zh: ['块字符宽度', '终端给 ▀、─ 等字符的列数：部分东亚终端为 2。'],
  },
  color: {
    en: ['Colour', 'A name, #rrggbb, rainbow, or from:to for a gradient.'],
    zh: ['颜色', '颜色名、#rrggbb、rainbow，或 起:止 表示渐变。'],
  },
  gradient: { en: ['Gradient runs'], zh: ['渐变方向'] },
  background_color: { en: ['Background colour'], zh: ['背景颜色'] },
  color_depth: {
    en: ['Terminal colours', 'How many colours the terminal you copy to shows.'],
    zh: ['终端颜色数', '你要粘贴到的终端能显示多少种颜色。'],
  },
  crlf: { en: ['Windows line ends (CR LF)'], zh: ['Windows 行尾（CR LF）'] },
  scale: {
    en: ['Image scale', 'Screen pixels for each dot of an SVG or PNG.'],
    zh: ['图片缩放', 'SVG 或 PNG 中每个点占多少屏幕像素。'],
  },
  rows: { en: ['Panel rows'], zh: ['面板行数'] },
  columns: { en: ['Panel columns'], zh: ['面板列数'] },
  comment: {
    en: ['Source-code comment', 'Wraps the text in the comment of a language, for the top of a file.'],
    zh: ['源代码注释', '把文字包在某种语言的注释里，放在文件开头。'],
  },
  scan: {
    en: ['Byte order of the pixels', 'For C and JSON: row by row, column by column (LED modules) or in bands of 8 rows (OLED pages).'],
    zh: ['像素的字节顺序', 'C 和 JSON 用：逐行、逐列（LED 模块）或每 8 行一带（OLED 页）。'],
  },
  bit_order: {
    en: ['First pixel in', 'For C and JSON: the top bit (msb) or bit 0 (lsb) of each byte.'],
    zh: ['首个像素所在位', 'C 和 JSON 用：每个字节的最高位（msb）或第 0 位（lsb）。'],
  },
  name: {
    en: ['Array name', 'For C and XBM: a C name, letters, digits and _.'],
    zh: ['数组名', 'C 和 XBM 用：C 的名字，由字母、数字和 _ 组成。'],
  },
  max_pixels: {
    en: ['Most pixels', 'Art of more pixels is refused before it is drawn.'],
    zh: ['最多像素数', '超过这么多像素的字符画在画出前即被拒绝。'],
  },
  max_bytes: {
    en: ['Most bytes', 'Art of more bytes is refused before they are made.'],
    zh: ['最多字节数', '超过这么多字节的字符画在产生前即被拒绝。'],
  },
  layout: {
    en: ['FIGlet letters meet', 'As the font says, full width, fitted until they touch, smushed by the font\'s rules, or overlapped.'],
    zh: ['FIGlet 字符相接', '按字体的设定、全宽、靠拢到相触、按字体的规则融合，或重叠。'],
  },
  vertical_layout: {
    en: ['FIGlet lines meet', 'Full height, fitted until they touch, or smushed.'],
    zh: ['FIGlet 各行相接', '全高、靠拢到相触，或融合。'],
  },
};

// Each choice's words in each language, by option name and choice; a choice missing here shows as the
// library names it.
const choiceWords = {
  align: { left: ['Left', '左对齐'], center: ['Centre', '居中'], right: ['Right', '右对齐'] },
  gradient: { horizontal: ['Across', '横向'], vertical: ['Down', '纵向'] },
  layout: {
    font: ['As the font says', '按字体的设定'],
    full: ['Full width', '全宽'],
    fitted: ['Fitted until they touch', '靠拢到相触'],
    smushed: ['Smushed', '融合'],
    overlapped: ['Overlapped', '重叠'],
  },
  vertical_layout: { full: ['Full height', '全高'], fitted: ['Fitted until they touch', '靠拢到相触'], smushed: ['Smushed', '融合'] },
  scan: {
    rows: ['Row by row', '逐行'],
    columns: ['Column by column (LED modules)', '逐列（LED 模块）'],
    pages: ['Bands of 8 rows (OLED pages)', '每 8 行一带（OLED 页）'],
  },
  pixels: {
    full: ['Full blocks, 1 × 1', '整块，1×1'],
    half: ['Half blocks, 1 × 2', '半块，1×2'],
    quadrant: ['Quadrants, 2 × 2', '四分块，2×2'],
    braille: ['Braille, 2 × 4', '盲文点，2×4'],
  },
};

const stored = () => {
  try {
    return localStorage.getItem('language');
  } catch {
    return null;  // storage can be off
  }
};

export let language = stored() ?? (navigator.language.toLowerCase().startsWith('zh') ? 'zh' : 'en');

const filled = (text, values) => text.replace(/%s/g, () => String(values.shift()));

/** The page's text for `key` in the current language, each %s replaced by the next argument. */
export function say(key, ...values) {
  return filled(texts[language][key], values);
}

/** An option's label in the current language. */
export function labelOf(option) {
  return optionWords[option.name]?.[language][0] ?? option.name.replace(/_/g, ' ');
}

/** A choice's words in the current language. */
export function choiceOf(option, choice) {
  return choiceWords[option.name]?.[choice]?.[language === 'zh' ? 1 : 0] ?? choice;
}

/** An option's help in the current language, its %s replaced by `values`; '' where the label says enough. */
export function helpOf(option, ...values) {
  return filled(optionWords[option.name]?.[language][1] ?? '', values);
}

/** Puts the current language's words into every element that names one with data-text (and its %s with data-value). */
export function showTexts() {
  document.documentElement.lang = language === 'zh' ? 'zh-CN' : 'en';
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = say(element.dataset.text, element.dataset.value);
}

export function switchLanguage() {
  language = language === 'zh' ? 'en' : 'zh';
  try {
    localStorage.setItem('language', language);
  } catch {
    // the choice lasts for this visit only
  }
  showTexts();
}
