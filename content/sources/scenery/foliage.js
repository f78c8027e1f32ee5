// Leaves in front of the game: the curtain that closes between screens, and the sprigs in the board's lower corners.
import { times } from '#art';
import { layout, sheet } from '#assets';
import { dice, ink, line, painting, put, repeat, scalloped, shaded, shape, sunlit } from './parts/brush.js';
import { bloom, leaf } from './parts/plants.js';

const THICKET = 860;
const SPRIG = { width: 240, height: 430 };

const veined = (length, color) => leaf(length, length * 0.4, color)
  + line(ink`M0 0V${-length * 0.85}` + repeat(3, (i) => ink`M${-length * 0.16} ${-length * (0.36 + i * 0.17)}`
    + ink`l${length * 0.16} ${length * 0.12} ${length * 0.16} ${-length * 0.12}`), sunlit(color, 0.7), length / 55,
      0.55);

/** A round mass of leaves with no gap in it, brighter toward its heart. */
function thicket(seed, color, flower) {
  const roll = dice(seed);
  const whorl = (radius, i) => {
    const count = Math.round(radius / 13) + 5;
    return repeat(count, (n) => {
      const length = roll.between(135, 165);
      const tone = shaded(sunlit(color, roll.between(0, 0.1) + i * 0.06), 0.5 - i * 0.125);
      const outward = put(3, -radius - 8, leaf(length, length * 0.44, shaded(color, 1)), 1)
        + put(0, -radius, veined(length, tone));
      return put(0, 0, outward, 1, ((n + roll.around(0.3)) * 360) / count + i * 17);
    });
  };
  const blooms = repeat(6, (i) =>
    put(0, 0, put(0, -roll.between(110, 300), bloom(flower), roll.between(2.4, 3.4)), 1, i * 61));
  const heart = shape(scalloped(roll, 0, 0, 345, 345, 22), shaded(color, 0.9));
  return painting(THICKET, THICKET,
    put(THICKET / 2, THICKET / 2, heart + [250, 185, 120, 55, 0].map(whorl).join('') + blooms
      + put(0, 0, bloom(flower), 3)));
}

/** A leafy stalk in flower, tall enough to show above the bottom edge of the widest screen. */
function sprig(color, flower) {
  const pair = (i) => put(0, -60 - i * 52, [-1, 1].map((side) =>
    put(0, side * 12, veined(124 - i * 9, shaded(color, 0.12 + side * 0.12)), 1, side * (58 - i * 4))).join(''));
  const blooms = [[-22, -352, 2.2], [24, -366, 1.9], [0, -398, 2.6]].map(([x, y, size]) =>
    put(x, y, bloom(flower), size));
  return painting(SPRIG.width, SPRIG.height, put(SPRIG.width / 2, SPRIG.height,
    line('M0 0V-390', shaded(color, 0.5), 7) + times(6, pair).reverse().join('') + blooms.join('')));
}

/** Thickets in a honeycomb that covers every screen from 4:3 to 20:9. */
const curtainPieces = [720, 240, -240, -720].flatMap((y, row) =>
  times(row % 2 ? 5 : 6, (i) => ({ x: (i - (row % 2 ? 2 : 2.5)) * 560, y })));

function curtainPanel(name, belongs) {
  const piece = ({ x, y }, i) => ({
    type: 'Image', tag: i + 1, picture: `#thicket_${1 + (i % 2)}.png`, position: [1024 + x, 768 + y], rotation: i * 47,
  });
  return { type: 'Panel', name, position: [0, 0], children: curtainPieces.filter(belongs).map(piece) };
}
const isInner = ({ x, y }) => Math.hypot(x, y) < 700;

function edgePanel(name, side) {
  const piece = ([x, y, look]) =>
    ({ type: 'Image', picture: `#sprig_${look}.png`, anchor: [0.5, 0], position: [side * x, y] });
  const children = [[-250, 0, 1], [-140, -40, 2], [-20, 0, 1], [60, -110, 2]].map(piece);
  return { type: 'Panel', name, position: [side > 0 ? 50 : 1998, 0], children };
}

const screen = (...children) => ({ type: 'Panel', size: [2048, 1536], children });

export default [
  sheet('ui/Shu/Shu', {
    'thicket_1.png': thicket(1, '#58b83a', '#ffffff'),
    'thicket_2.png': thicket(2, '#38a44c', '#ffb0d0'),
    'sprig_1.png': sprig('#3fa548', '#ffffff'),
    'sprig_2.png': sprig('#6cc03a', '#ffb0d0'),
  }),
  layout('ui/UINext.csb',
    screen(curtainPanel('Panel_Nei', isInner), curtainPanel('Panel_Wai', (piece) => !isInner(piece)))),
  layout('ui/UIZheDang.csb', screen(edgePanel('Panel_Left', 1), edgePanel('Panel_Right', -1))),
];
