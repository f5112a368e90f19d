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
    downloadText: 'Download .txt',
    downloadHtml: 'Download .html',
    downloadSvg: 'Download .svg',
    downloadPng: 'Download .png',
    share: 'Copy share link',
    fonts: 'Fonts',
    fontFile: 'Add a font file',
    faceSearch: 'Find a face',
    fontDrop: 'or drop a font file (TTF, OTF, TTC, WOFF) anywhere on the page; it stays on this computer.',
    dropHere: 'Drop the font file',
    localFonts: 'Use this computer’s fonts',
    localAdded: 'Added %s faces from this computer.',
    options: 'Options',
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
    faceMissing: 'The link’s face “%s” is not on this computer: the art is drawn with the default face. Add its font file to draw with it.',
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
    downloadText: '下载 .txt',
    downloadHtml: '下载 .html',
    downloadSvg: '下载 .svg',
    downloadPng: '下载 .png',
    share: '复制分享链接',
    fonts: '字体',
    fontFile: '添加字体文件',
    faceSearch: '查找字体',
    fontDrop: '或把字体文件（TTF、OTF、TTC、WOFF）拖到页面任意处；文件不会离开这台电脑。',
    dropHere: '松开以添加字体',
    localFonts: '使用这台电脑的字体',
    localAdded: '已从这台电脑添加 %s 个字体。',
    options: '选项',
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
    faceMissing: '这台电脑没有链接中的字体“%s”：字符画改用默认字体。添加它的字体文件即可用它绘制。',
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

/** The page's text for `key` in the current language, each %s replaced by the next argument. */
export function say(key, ...values) {
  return texts[language][key].replace(/%s/g, () => String(values.shift()));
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
