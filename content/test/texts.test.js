import assert from 'node:assert/strict';
import { test } from 'node:test';
import { displayFont } from '#art';
import { withCatalogue } from '../builder/build.js';
import { defaultFolders } from '../builder/command.js';

test('the font has every character of the texts, the numbers and the four alphabets', async () => {
  const texts = await withCatalogue(defaultFolders, (catalogue) => catalogue.all('text'));
  const written = texts.flatMap(({ translations }) => Object.values(translations)).join('');
  const characters = new Set(`0123456789+,!:-.$€%/xäöüßÄÖÜéèêàçœÉñ¿¡${written}`.replaceAll('\n', ''));
  assert.deepEqual([...characters].filter((character) => displayFont().charToGlyphIndex(character) <= 0), []);
});
