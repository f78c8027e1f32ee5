// The faces of the wild, remove, bone and dog cards, and the emblems that the game lays on them.
import {
  at, circle, ellipse, icon, lit, outlined, palette, path, picture, radial, shadowed, sparkle, star, stroke, text,
} from '#art';
import { sheet } from '#assets';
import { card, cardPicture, coal, medallion, sunburstCard } from './parts/blank.js';
import { series } from './parts/frames.js';
import { club, diamond, heart, pip, spade, suitPair, suits } from './parts/suits.js';

const { gold, red, blue, grey, purple, teal, green, orange, sky } = palette;
const emblemRadius = 54;

const centred = (...drawing) => at(card.x, card.y, drawing);
const emblem = (...drawing) => picture(116, 116, at(58, 58, [medallion(emblemRadius), drawing]));
const sticker = (drawing) => shadowed(outlined(drawing, '#ffffff', 3.5), { dy: 3, blur: 2 });
export const colourCard = (material, colour) => (
  cardPicture(sunburstCard(material), centred(medallion(emblemRadius), suitPair(colour, 0, 0, 78))));

const smilingStar = [
  star(0, 4, 52, 28, stroke('#ffffff', 15, '#ffffff')),
  star(0, 4, 52, 28, stroke(gold.edge, 7, gold.edge)),
  star(0, 4, 51, 27.5, stroke(gold.base, 3, radial('#fffbd6', [0.5, '#ffe45c'], '#ffb81f'))),
  [-1, 1].map((side) => [
    ellipse(side * 10, -1, 3.6, 5.4, palette.ink), circle(side * 10 - 1, -3, 1.4, '#ffffff'),
    ellipse(side * 19, 9, 5, 3.4, '#ff7d6699')]),
  path('M-8 10Q0 20 8 10', stroke(palette.ink, 3)),
];

export const everyCard = cardPicture(
  sunburstCard({ light: '#ffe97a', base: '#ffb81f', dark: '#ee8410', edge: gold.edge }),
  at(card.x, 88, shadowed(smilingStar, { dy: 3, blur: 2 }), { scale: 0.95 }),
  text('WILD', card.x, 168, 46, { outline: red.dark, outlineWidth: 4.5, drop: 2.5 }));

export const volcano = cardPicture(sunburstCard({ ...orange, base: '#f2682a', dark: '#a82418', edge: red.edge }),
  centred(medallion(emblemRadius + 4, radial(sky.light, sky.base)), sticker(icon('volcano', 0, -8, 100))));

const suitButton = (suit, x, y) => [circle(x, y, 16, stroke(gold.edge, 1.6, '#fffaee')), pip(suit, x, y, 21)];

export function magnet(material, colour) {
  const horseshoe = 'M-21 10V-8A21 21 0 0 1 21-8V10';
  const bar = (outline, fill, width) => path(outline, { ...stroke(fill, width), strokeLinecap: 'butt' });
  const tool = [
    bar('M-21 22V-8A21 21 0 0 1 21-8V22', material.edge, 21), bar(horseshoe, material.base, 16.5),
    bar('M-21 7V20M21 7V20', grey.light, 16.5), path('M-24-8A24 24 0 0 1-4-32', stroke('#ffffff99', 3.4)),
  ];
  const [left, right] = colour === 'red' ? [heart, diamond] : [spade, club];
  return picture(124, 190, at(62, 95, [
    medallion(emblemRadius), at(0, 2, tool, { scale: 1.08 }),
    [-1, 1].map((side) => at(0, 0, path('M20 31L26 36L19 40L26 46', stroke(orange.dark, 3)), { scale: [side, 1] })),
    suitButton(left, -25, 68), suitButton(right, 25, 68)]));
}

const pictureCard = (material, name, options) => cardPicture(sunburstCard(material),
  centred(sticker(icon(name, 0, 0, 108, options)), sparkle(38, -56, 8), sparkle(-36, 58, 6)));

export default [
  sheet('ui/card/card', {
    'play_poker_gold.png': everyCard,
    'poker_red.png': colourCard(red, 'red'),
    'poker_black.png': colourCard(coal, 'black'),
    'poker_purple.png': cardPicture(sunburstCard(purple)),
    'poker_big_0.png': emblem(star(0, 3, 38, 18, stroke(gold.edge, 3, lit(gold)))),
    ...series('poker_big_#.png', 1, 4, (number) => emblem(pip(suits[number - 1], 0, number === 2 ? 3 : -1, 68))),
    'poker_bone.png': pictureCard(teal, 'bone'),
    'poker_dog.png': pictureCard(green, 'dog-face'),
  }),
  sheet('ui/card/tornado', {
    'play_poker_shell.png': volcano,
    'magnet_1.png': magnet(red, 'red'),
    'magnet_2.png': magnet(blue, 'black'),
  }),
];
