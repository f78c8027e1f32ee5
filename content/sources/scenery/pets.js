// The forty pets, in ten groups of four that grow rarer, and the cards on which they are found.
import {
  circle, clipped, ellipse, icon, lighten, lit, palette, path, picture, radial, rect, shadowed, sparkle, stroke,
  vertical,
} from '#art';
import { sheet } from '#assets';

const SIZE = 224;
const MIDDLE = SIZE / 2;

const groups = [
  { sky: '#ffd9a0', ground: '#e8a868', pets: ['dog-face', 'cat-face', 'rabbit-face', 'hamster'] },
  { sky: '#9fdcfb', ground: '#88c640', pets: ['cow-face', 'pig-face', 'horse-face', 'ewe'] },
  { sky: '#ffeea0', ground: '#d8b048', pets: ['front-facing-baby-chick', 'rooster', 'duck', 'turkey'] },
  { sky: '#d0f0b0', ground: '#68b848', pets: ['lady-beetle', 'honeybee', 'snail', 'butterfly'] },
  { sky: '#a8e0b8', ground: '#4c9858', pets: ['fox', 'hedgehog', 'chipmunk', 'owl'] },
  { sky: '#b8f0e8', ground: '#48b8d0', pets: ['frog', 'otter', 'beaver', 'swan'] },
  { sky: '#a0d8ff', ground: '#3888e0', pets: ['dolphin', 'octopus', 'tropical-fish', 'spouting-whale'] },
  { sky: '#ffc890', ground: '#e0b050', pets: ['lion', 'giraffe', 'zebra', 'elephant'] },
  { sky: '#c0ec98', ground: '#289860', pets: ['panda', 'koala', 'parrot', 'tiger-face'] },
  { sky: '#e0c0ff', ground: '#9868e0', pets: ['unicorn', 'dragon-face', 'phoenix', 'sauropod'] },
];
const rarities = [palette.green, palette.blue, palette.purple, palette.red, palette.gold];

function portrait(pet, { sky, ground }) {
  const disc = (style) => circle(MIDDLE, MIDDLE, 94, style);
  return picture(SIZE, SIZE,
    clipped(disc('#000000'), disc(radial(lighten(sky, 0.75), sky)),
      ellipse(MIDDLE, 214, 140, 66, vertical(lighten(ground, 0.3), ground))),
    disc(stroke(palette.white, 6)),
    shadowed(icon(pet, MIDDLE, MIDDLE, 148), { dy: 4, blur: 3 }));
}

function card(material) {
  const corners = [[30, 30], [194, 30], [30, 194], [194, 194]];
  return picture(SIZE, SIZE,
    rect(4, 4, 216, 216, 36, stroke(material.edge, 6, lit(material))),
    rect(13, 13, 198, 198, 28, stroke('#ffffff88', 3)),
    corners.map(([x, y]) => sparkle(x, y, 13)));
}

const notebook = picture(170, 170, shadowed([
  rect(26, 22, 122, 130, 12, stroke(palette.wood.edge, 4, lit(palette.parchment))),
  rect(20, 12, 122, 128, 12, stroke(palette.red.edge, 4, lit(palette.red))),
  path('M42 14V138', stroke(palette.red.edge, 4)),
  circle(91, 76, 38, stroke(palette.gold.edge, 3, lit(palette.gold))),
  icon('paw-prints', 91, 76, 52),
]));

const portraits = groups.flatMap((group) => group.pets.map((pet) => portrait(pet, group)));
const numbered = (prefix, pictures) => Object.fromEntries(pictures.map((art, i) => [`${prefix}_${i + 1}.png`, art]));

export default sheet('ui/Pets/Pets', {
  ...numbered('pets', portraits),
  ...numbered('card', rarities.map(card)),
  'notebook_small.png': notebook,
});
