// Font files the person picks or drops: read by the engine alone, after a size check.
import { say } from './texts.js';

const largestFileMegabytes = 50;

/** Adds a File's faces to the engine; returns them, or throws an Error whose message is for the person. */
export async function addFontFile(punctavo, file) {
  if (file.size > largestFileMegabytes * 1024 * 1024) throw new Error(say('tooLarge', file.name, largestFileMegabytes));
  const bytes = new Uint8Array(await file.arrayBuffer());
  try {
    // A FIGlet or TOIlet font is called by its file's name, as figlet calls it.
    return punctavo.addFont(bytes, file.name.replace(/\.[^.]*$/, ''));
  } catch (error) {
    if (error instanceof punctavo.FontFileError) throw new Error(say('notAFont', file.name));
    throw error;
  }
}

/**
 * Adds the computer's installed faces (Local Font Access, once the person allows it) and returns
 * them; each file is read once, though a collection's faces all hand it over.
 */
export async function addLocalFonts(punctavo) {
  const seen = new Set();
  const added = [];
  for (const font of await window.queryLocalFonts()) {
    const blob = await font.blob();
    if (blob.size > largestFileMegabytes * 1024 * 1024) continue;
    const bytes = new Uint8Array(await blob.arrayBuffer());
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)).join();
    if (seen.has(digest)) continue;
    seen.add(digest);
    try {
      added.push(...punctavo.addFont(bytes));
    } catch (error) {
      if (!(error instanceof punctavo.FontFileError)) throw error;  // a format the engine cannot read is left out
    }
  }
  return added;
}

/** Calls `onFile` with each file dropped on the page, showing `overlay` while one is dragged over it. */
export function takeDrops(overlay, onFile) {
  const dragsFiles = (event) => event.dataTransfer?.types.includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!dragsFiles(event)) return;
    event.preventDefault();
    overlay.hidden = false;
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) overlay.hidden = true;
  });
  document.addEventListener('drop', (event) => {
    if (!dragsFiles(event)) return;
    event.preventDefault();
    overlay.hidden = true;
    for (const file of event.dataTransfer.files) onFile(file);
  });
}
