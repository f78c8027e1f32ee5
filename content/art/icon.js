import { createRequire } from 'node:module';
import { at } from './svg.js';

const require = createRequire(import.meta.url);
const iconSize = 128;

/** A Noto emoji such as 'cow' or 'sheaf-of-rice', centred on (x, y). Options: `flip`, and those of `at`. */
export function icon(name, x, y, size, { flip = false, ...options } = {}) {
  const { icons, aliases } = require('@iconify-json/noto/icons.json');
  const found = icons[name] ?? icons[aliases[name]?.parent];
  if (!found) throw new Error(`there is no icon called "${name}"`);
  const scale = size / iconSize;
  return at(x, y, at(-iconSize / 2, -iconSize / 2, found.body), { scale: [flip ? -scale : scale, scale], ...options });
}
