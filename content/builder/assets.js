// What a source module can contribute. Paths are relative to the game's content folder.

/** Adds frames, `{'coin.png': picture}`, to a sheet named without its ending. The lowest density asked for wins. */
export function sheet(path, frames, { density = 2 } = {}) {
  return Object.entries(frames).map(([name, picture]) => ({ kind: 'frame', sheet: path, name, picture, density }));
}

/** A loose image: JPEG if the path ends in ".jpg", else PNG. */
export function image(path, picture, { density = 2, quality = 88 } = {}) {
  return { kind: 'image', path, picture, density, quality };
}

/** A file with exactly these contents, a string or bytes. */
export function file(path, data) {
  return { kind: 'file', path, data };
}

/** A tree of nodes. The sheets that its frames need are listed in the root by the builder. */
export function layout(path, root) {
  return { kind: 'layout', path, root };
}

/** A particle system; pairs may be given as arrays. */
export function particles(path, settings) {
  const attributes = Object.entries(settings).map(([key, value]) => `${key}="${[value].flat().join(' ')}"`);
  const needs = [path.replace(/[^/]*$/, settings.image)];
  return { ...file(path, `<particles ${attributes.join(' ')}/>\n`), needs };
}

/** A table with a header line. Rows are arrays, or objects keyed by column. */
export function table(path, columns, rows, separator = '\t') {
  const cellsOf = (row) => (Array.isArray(row) ? row : columns.map((column) => row[column]));
  return file(path, [columns, ...rows].map((row) => `${cellsOf(row).join(separator)}\n`).join(''));
}

/** Adds texts, `{key: {en, de, fr, es}}`, to the book 'game', 'settings' or 'tasks'. */
export function texts(book, entries) {
  return Object.entries(entries).map(([key, translations]) => ({ kind: 'text', book, key, translations }));
}
