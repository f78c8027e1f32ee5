import { readFileSync } from 'node:fs';
import { displayFontFile } from '#art';
import { file } from '#assets';
import { fontPath } from '../../builder/texts.js';

export default file(fontPath, readFileSync(displayFontFile));
