import { readFileSync } from 'node:fs';
import { displayFontFile } from '#art';
import { file } from '#assets';

export default file('fonts/display.ttf', readFileSync(displayFontFile));
