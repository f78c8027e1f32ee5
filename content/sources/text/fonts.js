import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { displayFontFile } from '#art';
import { file } from '#assets';
import { fontPath } from '../../builder/texts.js';

export default [
  file(fontPath, readFileSync(displayFontFile)),
  file('fonts/OFL.txt', readFileSync(join(displayFontFile, '../../LICENSE_FONT'))),
];
