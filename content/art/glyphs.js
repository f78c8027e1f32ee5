import { at, picture } from './svg.js';

/**
 * A character map: one row of cells, `width` by `height` units each, for the characters from `first` to `last`.
 * `drawGlyph(character)` draws around the origin, which is the cell's centre.
 */
export function glyphAtlas({ first, last, width, height }, drawGlyph) {
  const start = first.charCodeAt(0);
  const characters = Array.from({ length: last.charCodeAt(0) - start + 1 }, (_, i) => String.fromCharCode(start + i));
  const cells = characters.map((character, i) => at((i + 0.5) * width, height / 2, drawGlyph(character)));
  return picture(characters.length * width, height, cells);
}
