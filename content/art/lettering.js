// Text as outlines in the display font, so that no picture depends on the fonts of the machine.
import { createRequire } from 'node:module';
import { path, stroke } from './shapes.js';

const require = createRequire(import.meta.url);
const capHeight = 0.7;
let loadedFont;

export const displayFontFile = require.resolve('@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf');
export const displayFont = () => (loadedFont ??= require('opentype.js').loadSync(displayFontFile));
export const textWidth = (words, size) => displayFont().getAdvanceWidth(String(words), size);

/**
 * One line with its capitals centred on y. `align` says where x is; `outline` is a colour, `outlineWidth` thick;
 * `drop` extrudes the outline downward; a line wider than `maxWidth` is drawn smaller.
 */
export function text(words, x, y, size, options = {}) {
  const { fill = '#ffffff', outline, outlineWidth = size / 12, drop = 0, align = 'center', maxWidth } = options;
  const fitted = Math.min(size, size * (maxWidth ?? Infinity) / textWidth(words, size));
  const left = x - textWidth(words, fitted) * { left: 0, center: 0.5, right: 1 }[align];
  const contour = (dy) => displayFont().getPath(String(words), left, y + dy + fitted * capHeight / 2, fitted)
    .toPathData(2).replace(/Z?M/g, 'ZM').slice(1);
  const border = (dy) => path(contour(dy), stroke(outline, 2 * outlineWidth, outline));
  return [outline && drop && border(drop), outline && border(0), path(contour(0), fill)].filter(Boolean).join('');
}
