// The mistakes that would otherwise show only when a player reaches the screen.
import { referencesOf } from './Catalogue.js';
import { failOn } from './Jobs.js';
import { books, languages } from './texts.js';

function labelOf(asset) {
  if (asset.kind === 'frame') return `frame "${asset.name}"`;
  return asset.kind === 'text' ? `${asset.book} text "${asset.key}"` : `file "${asset.path}"`;
}

function* duplicates({ assets }) {
  const sources = new Map();
  for (const asset of assets) {
    const label = labelOf(asset);
    if (sources.has(label)) yield `${asset.source}: ${label} is already defined in ${sources.get(label)}`;
    sources.set(label, asset.source);
  }
}

function* danglingReferences({ assets, pictures }) {
  const known = new Set([...pictures.keys(), ...assets.map((asset) => asset.path)]);
  for (const asset of assets) {
    for (const name of asset.root ? referencesOf(asset.root) : asset.needs ?? []) {
      if (!known.has(name)) yield `${asset.source}: ${labelOf(asset)} names "${name}", which does not exist`;
    }
  }
}

function* faultyTexts(catalogue) {
  const placeholdersOf = (text) => String(text.match(/%\d*l*[dsf]/g));
  for (const asset of catalogue.all('text')) {
    const { source, book, translations } = asset;
    if (!books[book]) yield `${source}: there is no book of texts called "${book}"`;
    for (const language of languages) {
      const text = translations[language];
      if (typeof text !== 'string') yield `${source}: ${labelOf(asset)} is missing in "${language}"`;
      else if (placeholdersOf(text) !== placeholdersOf(translations.en ?? text)) {
        yield `${source}: ${labelOf(asset)} has other placeholders in "${language}" than in "en"`;
      }
    }
  }
}

export function validate(catalogue) {
  failOn([duplicates, danglingReferences, faultyTexts].flatMap((check) => [...check(catalogue)]));
}
