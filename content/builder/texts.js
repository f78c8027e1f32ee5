// The languages, and the files that their texts are gathered into.
import { file, table } from './assets.js';

export const languages = ['en', 'de', 'fr', 'es'];
export const fontPath = 'fonts/display.ttf';

/** How far above a button's middle its title sits: the face is off centre by half the lip below it. */
export const titleLift = 6;

const typography = {
  font_name: fontPath,
  num_font_name: fontPath,
  slim_font_name: fontPath,
  slim_num_font_name: fontPath,
  revise_height: titleLift,
};

function document(path, entries) {
  return file(path, `${JSON.stringify({ ...typography, ...Object.fromEntries(entries) }, null, 1)}\n`);
}

export const books = {
  game: { prefix: 'lan', write: document },
  settings: { prefix: 'set', write: document },
  tasks: { prefix: 'taskdes', write: (path, entries) => table(path, ['id', 'des'], entries) },
};

function languageTable() {
  const rows = languages.map((id) => [id, id, `${books.game.prefix}_${id}`, `${books.settings.prefix}_${id}`]);
  return table('text/lan.txt', ['id', 'lan_code', 'text', 'set_text'], rows, ',');
}

export function textFiles(texts) {
  const bookFiles = Object.entries(books).flatMap(([name, { prefix, write }]) => languages.map((language) => {
    const entries = texts.filter(({ book }) => book === name).map((text) => [text.key, text.translations[language]]);
    return write(`text/${prefix}_${language}.txt`, entries);
  }));
  return [languageTable(), ...bookFiles];
}
