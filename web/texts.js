// The page's own words in English and Chinese; the options' help comes from the library.
const texts = {
  en: {
    tagline: 'Text into dot-matrix art, drawn with any font, right in your browser.',
    switchLanguage: '中文',
    textLabel: 'Your text',
    mode: 'Mode',
    modeBanner: 'Banner',
    modePanel: 'Window panel',
    art: 'Art of the text: %s',
    copy: 'Copy text',
    copyAnsi: 'Copy for a terminal (ANSI)',
    download: 'Download .%s',
    share: 'Copy share link',
    fonts: 'Fonts',
    fontFile: 'Add a font file',
    faceSearch: 'Find a face',
    fontDrop: 'or drop a font file (TTF, OTF, TTC, WOFF) anywhere on the page; it stays on this computer.',
    dropHere: 'Drop the font file',
    localFonts: 'Use this computer’s fonts',
    localAdded: 'Added %s faces from this computer.',
    options: 'Options',
    points: 'Size in points',
    pixels: 'Size in pixels',
    faceStyle: 'Style of the face',
    defaultValue: '(default: %s)',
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
    fetchingCjk: 'Fetching the Chinese, Japanese and Korean face…',
    cjkFailed: 'The Chinese, Japanese and Korean face could not be fetched: %s',
    faceMissing: 'The link’s face “%s” is not on this computer: the art is drawn with the default face. '
      + 'Add its font file to draw with it.',
  },
  zh: {
    tagline: '把文字变成点阵字符画，任意字体，就在浏览器里。',
    switchLanguage: 'English',
    textLabel: '文字',
    mode: '模式',
    modeBanner: '横幅',
    modePanel: '窗口面板',
    art: '文字的字符画：%s',
    copy: '复制文字',
    copyAnsi: '复制终端彩色版（ANSI）',
    download: '下载 .%s',
    share: '复制分享链接',
    fonts: '字体',
    fontFile: '添加字体文件',
    faceSearch: '查找字体',
    fontDrop: '或把字体文件（TTF、OTF、TTC、WOFF）拖到页面任意处；文件不会离开这台电脑。',
    dropHere: '松开以添加字体',
    localFonts: '使用这台电脑的字体',
    localAdded: '已从这台电脑添加 %s 个字体。',
    options: '选项',
    points: '字号按磅',
    pixels: '字号按像素',
    faceStyle: '字形',
    defaultValue: '（默认：%s）',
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
    fetchingCjk: '正在获取中日韩字体…',
    cjkFailed: '中日韩字体获取失败：%s',
    faceMissing: '这台电脑没有链接中的字体“%s”：字符画改用默认字体。添加它的字体文件即可用它绘制。',
  },
};

// The options' help in Chinese, by the table's option name; an option missing here shows the table's English help.
const optionHelpInChinese = {
  font: '字体：字族名、monospace、sans-serif、serif、字族名加字形、字体文件，或按名称（slant）或文件指定的 FIGlet、TOIlet 字体',
  size: '字号，单位为磅，按 96 dpi 计（默认：字符高 14 像素）',
  pixel_size: '字号，即字符的像素高度，代替 size',
  bold: '粗体',
  italic: '斜体',
  underline: '下划线',
  strikeout: '删除线',
  angle: '文字逆时针旋转的角度，单位为十分之一度',
  width: '每行不超过 N 列（位图中为像素）：文字在空格处换行成块；0 表示不限；用 FIGlet 字体时即 figlet 的 -w：每行至多 N - 1 列',
  paragraph: '把文字的各行连成段落（空行结束一段），每段按 width 换行',
  align: '每块在宽度内的对齐方式',
  spacing: '字符间多加 N 个像素（负数则减少）',
  border: '在每块四周画一圈制表符边框',
  flip: '每块左右镜像',
  flop: '每块上下镜像',
  invert: '墨迹与背景互换：每块画成负像',
  pixels: '每个符号表示 1×1、1×2、2×2 或 2×4 个像素（用 ink 或 background 时为 full）',
  ink: '墨迹像素所用的符号；隐含 pixels 为 full',
  background: '其余像素所用的符号；隐含 pixels 为 full（默认：与墨迹等宽的空格）',
  ambiguous_width: '终端给东亚宽度不定的符号（半块、整块、制表线）的列数',
  format: '输出什么：ansi 是带终端颜色的文字（设了 color 或 background color 时为默认），irc 是带 mIRC 颜色码的文字',
  color: '墨迹颜色：CSS 颜色名、#rgb、#rrggbb、rainbow，或 起:止，即跨各列的渐变',
  gradient: 'color 为 rainbow 或 起:止 时的方向：横跨每块的各列，或纵贯各行',
  background_color: '背景的颜色：背景格（ansi）、网页（html）或图片（svg、png）',
  color_depth: '终端能显示多少种颜色（24：24 位色）',
  crlf: '行尾用 CR LF 而不是 LF（format 为 text、ansi 和 irc 时）',
  scale: 'format 为 svg、png 和 pbm 时，每个字符画像素占多少屏幕像素',
  rows: '窗口面板上取样的行数',
  columns: '窗口面板上取样的列数',
  max_pixels: '字符画超过 N 个像素即拒绝，每块画出时、写出前计数（format 为 png 和 pbm 时计图像的像素，含 scale）',
  max_bytes: '字符画超过 N 个字节即拒绝，在会超出的字节产生之前停下',
  layout: 'FIGlet 字体的字符如何相接：按字体的设定、全宽、靠拢到相触、按字体的规则融合，或多重叠一列、后一字符为准',
  vertical_layout: 'FIGlet 字体的各行如何相接：全高、靠拢到相触，或融合',
};

const stored = () => {
  try {
    return localStorage.getItem('language');
  } catch {
    return null;  // storage can be off
  }
};

export let language = stored() ?? (navigator.language.toLowerCase().startsWith('zh') ? 'zh' : 'en');

/** The page's text for `key` in the current language, each %s replaced by the next argument. */
export function say(key, ...values) {
  return texts[language][key].replace(/%s/g, () => String(values.shift()));
}

/** An option's help in the current language. */
export function helpOf(option) {
  return (language === 'zh' && optionHelpInChinese[option.name]) || option.help;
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
