// The lightning counter's crackling border and corner plates, and the bolt that it throws at the stock.
import { at, blurred, lit, palette, path, picture, polygon, rect, seededRandom, stroke, times } from '#art';
import { sheet } from '#assets';
import { card } from './parts/blank.js';
import { series } from './parts/frames.js';

const { gold, blue, sky } = palette;

/** A line from one point to another that strays by up to `reach` on its way. */
function jagged([x0, y0], [x1, y1], kinks, reach, random) {
  const stray = (i) => (i % kinks ? random.between(-reach, reach) : 0);
  const along = (from, to, i) => (from + (to - from) * i / kinks + stray(i)).toFixed(1);
  return `M${times(kinks + 1, (i) => [along(x0, x1, i), along(y0, y1, i)]).join('L')}`;
}

const arc = (line, width) => [
  blurred(path(line, stroke(blue.base, width * 3.4)), width),
  path(line, stroke(sky.base, width * 1.7)), path(line, stroke('#ffffff', width * 0.8)),
];

function cracklingBorder(frame) {
  const random = seededRandom(frame);
  const [x, y] = [card.x - 2, card.y - 2];
  const corners = [[-x, -y], [x, -y], [x, y], [-x, y]];
  const line = corners.map((corner, i) => jagged(corner, corners[(i + 1) % 4], i % 2 ? 13 : 9, 6, random)).join('');
  return picture(card.width + 40, card.height + 40, at(card.x + 20, card.y + 19, arc(line, 3.2)));
}

// The plate lies behind the corner rank and, turned round, behind the counter.
const cornerPlate = picture(80, 56,
  rect(1, 1, 42, 51, 11, stroke(gold.dark, 2, lit({ light: '#fffbd0', base: gold.light, dark: '#ffdf5c' }))),
  polygon([[66, 2], [48, 29], [59, 29], [55, 52], [76, 22], [64, 22]], stroke(blue.edge, 2.4, lit(blue))));

function bolt() {
  const random = seededRandom(4);
  const forks = [[170, -34], [330, 36], [480, -32], [600, 30]].map(([x, dy]) => (
    jagged([x, 64], [x + 90, 64 + dy], 4, 8, random)));
  return picture(800, 128, arc(forks.join(''), 3), arc(jagged([14, 64], [786, 64], 17, 19, random), 8));
}

export default sheet('ui/card/light', {
  ...series('light_#.png', 1, 10, cracklingBorder),
  'light_sz.png': cornerPlate,
  'lightning.png': bolt(),
});
