// Font files the person picks or drops: read by the engine alone, after a size check.
import { say } from './texts.js';

const largestFileMegabytes = 50;

/** Adds a File's faces to the engine; returns them, or throws an Error whose message is for the person. */
export async function addFontFile(punctavo, file) {
  if (file.size > largestFileMegabytes * 1024 * 1024) throw new Error(say('tooLarge', file.name, largestFileMegabytes));
  const bytes = new Uint8Array(await file.arrayBuffer());
  try {
    return punctavo.addFont(bytes);
  } catch (error) {
    if (error instanceof punctavo.FontFileError) throw new Error(say('notAFont', file.name));
    throw error;
  }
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
