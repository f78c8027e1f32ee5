// The languages, and the files that their texts are gathered into.
import { file } from './assets.js';

export const languages = ['en', 'de', 'fr', 'es'];

const asJson = (entries) => `${JSON.stringify(Object.fromEntries(entries), null, 1)}\n`;

export const books = {
  game: { path: (language) => `text/game_${language}.txt`, format: asJson },
  settings: { path: (language) => `text/settings_${language}.txt`, format: asJson },
  tasks: { path: (language) => `text/tasks_${language}.txt`, format: asJson },
};

export function textFiles(texts) {
  return Object.entries(books).flatMap(([name, { path, format }]) => languages.map((language) => {
    const entries = texts.filter(({ book }) => book === name).map((text) => [text.key, text.translations[language]]);
    return file(path(language), format(entries));
  }));
}
