// The ids are those of src/framework/sound/Sound.h.
import { table } from '#assets';
import { sounds as cards } from './effects/cards.js';
import { sounds as menus } from './effects/menus.js';
import { sounds as rewards } from './effects/rewards.js';
import { sounds as specials } from './effects/specials.js';
import { sounds as boardMusic } from './music/board.js';
import { sounds as mapMusic } from './music/map.js';
import { sounds as slotMusic } from './music/slotMachine.js';

export const allSounds = [cards, menus, rewards, specials, boardMusic, mapMusic, slotMusic].flat();

const rows = allSounds.map(({ id, fileName }) => [id, fileName]).sort(([a], [b]) => a - b);

export default table('text/music.txt', ['id', 'res'], rows);
