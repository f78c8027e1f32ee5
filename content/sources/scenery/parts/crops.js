// What grows on the fields. A crop is drawn on the origin at growth 1 (seedling), 2 (green) or 3 (ripe).
import { icon, mix } from '#art';
import {
  ball, column, dot, glow, groundShadow, ink, line, multiply, oval, put, repeat, shaded, shape, sunlit,
} from './brush.js';
import { crown, fan, leaf, pumpkin, sprinkle } from './plants.js';

const GREEN = '#58b83a';
const emoji = (name) => (size) => icon(name, 0, 0, size);
const stem = (height, color = GREEN) => line(ink`M0 0V${-height}`, shaded(color, 0.25), 3.5);
const berries = (color) => (size) => put(0, 0, [[-9, 5], [9, 6], [0, -9]]
  .map(([x, y]) => dot(x, y, 11, ball(color)) + dot(x - 4, y - 4, 2.5, '#ffffff', 0.7)).join(''), size / 48);

/** Grains or florets in pairs along the top of a stalk. */
const ear = (color) => line('M0 1V-30', shaded(multiply(color, color), 0.3), 15, 0.5)
  + repeat(5, (i) => put(-4, -i * 7, oval(0, 0, 3.8, 6.5, sunlit(color, 0.3)), 1 - i * 0.06, -28)
  + put(4, -i * 7, oval(0, 0, 3.8, 6.5, mix(color, multiply(color, color), 0.8)), 1 - i * 0.06, 28))
  + oval(0, -36, 3, 7, sunlit(color, 0.4));

const tulipHead = (color) => shape('M-13 -24-5 -16 0 -27 5 -16 13 -24C18 8 -18 8 -13 -24Z', ball(color))
  + shape('M-13 -24Q4 -14 2 0Q-17 0 -13 -24Z', sunlit(color, 0.4), 0.7);

function sunflowerHead(size) {
  const petals = repeat(14, (i) => put(0, 0, oval(0, -19, 5.5, 11, i % 2 ? '#ffd82c' : '#fbb81c'), 1, i * 25.7));
  return put(0, 0, petals + dot(0, 0, 13, ball('#7c4820')), size / 60);
}

const sheaf = (count, height, spread, draw) => repeat(count, (i) => {
  const side = i - (count - 1) / 2;
  return put(side * 5, 0, draw(height - (i % 2) * 14 - Math.abs(side) * 2, i), 1, side * spread);
});

function spikes(color, stalk) {
  const bunch = (ripe) => sheaf(7, ripe ? 66 : 46, 7.5, (height) => stem(height, ripe ? stalk : GREEN)
    + put(0, -height, ear(ripe ? color : mix(GREEN, color, 0.35)), ripe ? 1.1 : 0.8));
  return {
    grown: (roll, ripe) => bunch(ripe) + fan(6, 44, 6, ripe ? stalk : GREEN, 50),
    produce: (size) => put(0, size * 0.46, bunch(true) + line('M-17 -20h34', '#e8483e', 8), size / 120),
  };
}

const tulips = (colors) => ({
  grown: (roll, ripe) => sheaf(5, ripe ? 68 : 52, 11, (height, i) => stem(height)
    + put(0, -height, tulipHead(colors[i % colors.length]), ripe ? 1.05 : 0.55)) + fan(6, 52, 10, GREEN, 52),
  produce: (size) => put(0, size * 0.45, stem(42) + fan(2, 50, 9, GREEN, 32)
    + put(0, -40, tulipHead(colors[0]), 1.5), size / 90),
});

const tall = (produce) => ({
  produce,
  grown: (roll, ripe) =>
    sheaf(2, ripe ? 88 : 68, 24, (height) => stem(height) + put(0, -height * 0.3, fan(2, 42, 15, GREEN, 66))
    + put(0, -height, produce(ripe ? 52 : 26))) + fan(4, 38, 12, GREEN, 70),
});

const shrub = (produce, color = '#46a83c') => ({
  produce,
  grown: (roll, ripe) => crown(roll, 0, -32, 43, 33, color)
    + sprinkle(roll, 4, 0, -34, 32, 22, (x, y) => put(x, y, produce(ripe ? 32 : 15))),
});

const sapling = (produce) => ({
  produce,
  grown: (roll, ripe) => shape('M-8 0-4 -44H4L8 0Z', column('#94603a')) + crown(roll, 0, -58, 39, 35, '#3c9c44')
    + sprinkle(roll, 3, 0, -56, 26, 22, (x, y) => put(x, y, produce(ripe ? 33 : 14))),
});

const trailing = (produce) => ({
  produce,
  grown: (roll, ripe) => fan(7, 62, 21, '#46a83c', 80) + put(2, ripe ? -25 : -13, produce(ripe ? 70 : 36)),
});

function root(produce, color) {
  const one = (ripe) => put(0, ripe ? -26 : -10, fan(5, ripe ? 58 : 48, 10, GREEN, 36))
    + (ripe ? shape('M-11 0C-30 -42 30 -42 11 0Z', ball(color)) : oval(0, -5, 9, 8, ball(color)))
    + oval(0, 1, 15, 4, '#5c3820');
  return { produce, grown: (roll, ripe) => put(-18, 0, one(ripe), 1, -9) + put(18, 0, one(ripe), 1, 9) };
}

const maize = {
  produce: emoji('ear-of-corn'),
  grown(roll, ripe) {
    const stalk = stem(100) + repeat(3, (i) => put(0, -i * 26, fan(2, 72 - i * 8, 10, GREEN, 54 - i * 9)))
      + put(0, -94, ear('#f2d060'), 0.8);
    const cobs = icon('ear-of-corn', 18, -58, 50) + icon('ear-of-corn', -18, -42, 46, { flip: true });
    return ripe ? stalk + cobs : put(0, 0, stalk, 0.8);
  },
};

function cabbageHead(size) {
  const wrap = (side) => shape(ink`M0 26Q${side * 40} 22 ${side * 28} -16Q${side * 4} -8 0 26Z`, ball('#6cc060'));
  return put(0, 0, dot(0, 0, 25, ball('#b8e488')) + wrap(-1) + wrap(1), size / 62);
}

function wholeWatermelon(size) {
  const stripes = line('M-31 0H31M-30 -4Q0 -26 30 -4M-30 4Q0 26 30 4', '#1c6c34', 5, 0.85);
  return put(0, 0, oval(0, 0, 35, 26, '#1c6c34') + oval(0, 0, 33, 24, ball('#98dc58')) + stripes, size / 70, -10);
}

export const crops = {
  wheat: spikes('#f6c63c', '#dcb040'),
  rice: spikes('#f4e8a0', '#9cc448'),
  lavender: spikes('#9a64ec', '#6ca870'),
  hyacinth: spikes('#6c8cf8', GREEN),
  tulip: tulips(['#f4404c', '#ffc82c', '#ff7cb0']),
  sunflower: tall(sunflowerHead),
  daisy: tall(emoji('blossom')),
  corn: maize,
  rose: shrub(emoji('rose')),
  hibiscus: shrub(emoji('hibiscus')),
  strawberry: shrub(emoji('strawberry')),
  tomato: shrub(emoji('tomato')),
  eggplant: shrub(emoji('eggplant'), '#6cbc48'),
  chilli: shrub(emoji('hot-pepper')),
  pea: shrub(emoji('pea-pod'), '#2c8448'),
  tea: shrub((size) => put(0, size * 0.4, fan(3, size * 0.85, size * 0.24, '#a4dc50', 42)), '#2c9058'),
  blueberry: shrub(berries('#5068dc')),
  cranberry: shrub(berries('#e82c48'), '#38846c'),
  grape: sapling(emoji('grapes')),
  olive: sapling(emoji('olive')),
  apple: sapling(emoji('red-apple')),
  pear: sapling(emoji('pear')),
  peach: sapling(emoji('peach')),
  cherry: sapling(emoji('cherries')),
  lemon: sapling(emoji('lemon')),
  orange: sapling(emoji('tangerine')),
  mango: sapling(emoji('mango')),
  banana: sapling(emoji('banana')),
  pumpkin: trailing((size) => put(0, size * 0.36, pumpkin(), size / 60)),
  melon: trailing(emoji('melon')),
  watermelon: trailing(wholeWatermelon),
  pineapple: trailing(emoji('pineapple')),
  cabbage: trailing(cabbageHead),
  carrot: root(emoji('carrot'), '#fb8420'),
  beet: root(emoji('root-vegetable'), '#c02c68'),
  onion: root(emoji('onion'), '#e4a850'),
  garlic: root(emoji('garlic'), '#f8f0e4'),
  potato: root(emoji('potato'), '#cc9858'),
};

const seedling = (roll) => put(0, 0, stem(16) + put(0, -12, leaf(36, 11, '#7cd040') + fan(2, 46, 15, '#7cd040', 56)), 1,
  roll.around(7));

export function plant(kind, growth, roll) {
  const shadow = oval(6, 0, growth === 1 ? 34 : 50, 13, glow('#2c1408'), 0.7);
  return shadow + (growth === 1 ? seedling(roll) : crops[kind].grown(roll, growth === 3));
}

/** A few ripe plants growing wild. */
const bed = (draw) => (roll) =>
  groundShadow(50) + [[-26, -6], [28, -4], [0, 6]].map(([x, y]) =>
    put(x, y, draw(roll).grown(roll, true), 0.55)).join('');
export const lavenderBed = bed(() => crops.lavender);
export const tulipBed = bed((roll) => tulips([roll.pick(['#f4404c', '#ffc82c', '#ff7cb0', '#b070e0'])]));
