// What the game puts on a map page: level buttons and their numbers, the gift, the marker and the signposts.
import {
  circle, ellipse, glyphAtlas, lit, palette, path, picture, radial, rect, shadowed, stroke, text, vertical,
} from '#art';
import { image, sheet, texts } from '#assets';
import { plankArt } from '#kit';
import { painting, put } from '../parts/brush.js';
import { crops } from '../parts/crops.js';

/** A thick token. The game writes the level 25 above the picture's centre, so that is where its face is. */
function token({ light, base, dark, edge }, rim) {
  const side = (x, y, rx, ry, depth) => `M${x - rx} ${y}v${depth}a${rx} ${ry} 0 0 0 ${2 * rx} 0v${-depth}Z`;
  return picture(144, 148,
    ellipse(74, 78, 66, 44, radial([0.7, '#2d140566'], [1, '#2d140500'])),
    path(side(72, 51, 59, 41, 15), stroke(rim.edge, 3, vertical(rim.base, rim.dark))),
    ellipse(72, 51, 59, 41, stroke(rim.edge, 3, vertical(rim.light, rim.base))),
    ellipse(72, 50, 53, 35, stroke(edge, 2, vertical(light, base, dark))),
    path('M28 42C36 15 108 15 116 42C96 31 48 31 28 42Z', '#ffffff55'),
    circle(40, 30, 3.5, '#ffffffcc'));
}

const stone = { light: '#d9dde2', base: '#b2b9c4', dark: '#8d95a5', edge: '#666c7c' };
const paleStone = { light: '#fbf8f0', base: '#d8d2c6', dark: '#9c9488', edge: '#6e665c' };
const digit = (character) => text(character, 0, 0, 50, { outline: '#3a2c48', outlineWidth: 3.5, maxWidth: 27 });

const solid = (material) => stroke(material.edge, 2.5, lit(material));

// The box and its lid are two pictures of one size, laid over each other.
const giftBox = picture(124, 140, ellipse(64, 104, 50, 14, radial('#2d140588', '#2d140500')),
  rect(26, 54, 72, 52, 7, solid(palette.purple)), rect(54, 54, 16, 52, 0, solid(palette.gold)),
  rect(27, 55, 70, 11, 0, '#2d140533'));
const giftLid = picture(124, 140, path('M62 42C30 6 20 46 62 42C94 6 104 46 62 42Z', solid(palette.gold)),
  rect(20, 41, 84, 20, 6, solid(palette.purple)), rect(53, 41, 18, 20, 0, solid(palette.gold)),
  circle(62, 39, 6, solid(palette.gold)));

/** A pin that points at a level. The game lays the player's head, 100 across, on it at (70, 115) from below. */
const marker = picture(140, 186, shadowed([
  path('M70 166 40 130A66 66 0 1 1 100 130Z', stroke(palette.gold.edge, 4, lit(palette.gold))),
  circle(70, 71, 55, stroke(palette.gold.edge, 2, palette.white)),
], { dy: 2, blur: 1 }));

const fallingCrop = (kind) => image(`ui/scene/${kind}.png`, painting(64, 64, put(32, 32, crops[kind].produce(60))));

export default [
  sheet('ui/UI/UI', {
    'level_btn_a.png': token(palette.red, palette.gold),
    'level_btn_b.png': token(stone, paleStone),
    'gift_box_1.png': giftBox,
    'gift_box_2.png': giftLid,
    'map_avatar.png': marker,
    'button_000.png': plankArt(400, 130),
  }),
  ['wheat', 'lavender', 'tulip'].map(fallingCrop),
  texts('game', {
    scene_before: { en: 'Previous land', de: 'Voriges Land', fr: 'Pays précédent', es: 'Tierra anterior' },
    scene_after: { en: 'Next land', de: 'Nächstes Land', fr: 'Pays suivant', es: 'Tierra siguiente' },
    coming_soon: { en: 'Coming soon', de: 'Demnächst', fr: 'Bientôt', es: 'Próximamente' },
  }),
  image('ui/UI/map_0_9.png', glyphAtlas({ first: '0', last: '9', width: 34, height: 45 }, digit)),
];
