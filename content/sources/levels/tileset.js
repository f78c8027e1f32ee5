// What a level's cards look like in the Tiled editor: a named tile for each type. The game does not read it.
import { at, picture, rect, stroke, text } from '#art';
import { file, image } from '#assets';
import { cardSize } from './design/table.js';
import { pokerTypes, tilesetName } from './design/tmx.js';

const { width, height } = cardSize;
const names = Object.values(Object.fromEntries(Object.entries(pokerTypes).map(([kind, type]) => [type, kind])));

const tile = (name, i) => at(i * width, 0, [
  rect(2, 2, width - 4, height - 4, 14, stroke('#94734c', 3, name === 'plain' ? '#fffaee' : '#ffd76a')),
  text(name.replace('rightCloud', 'cloud'), width / 2, height / 2, 26, { fill: '#5a3a1a' }),
]);

export default [
  image('scene/levels/cards.png', picture(names.length * width, height, names.map(tile))),
  file(`scene/levels/${tilesetName}`, `<?xml version="1.0" encoding="UTF-8"?>
<tileset name="cards" tilewidth="${width}" tileheight="${height}" tilecount="${names.length}" columns="${names.length}">
 <image source="cards.png" width="${names.length * width}" height="${height}"/>
</tileset>
`),
];
