// Where a page's path, level buttons, fields and crops lie. Shared by the backgrounds and the layout; y is down.
import { times } from '#art';
import { dice } from '../parts/brush.js';

export const PANEL_WIDTH = 2048;
export const FARMS = 10;
export const PAGE_WIDTH = FARMS * PANEL_WIDTH;
/** Room at both ends for the buttons that turn the page. */
export const MARGIN = 590;
const CELL = (PAGE_WIDTH - 2 * MARGIN) / FARMS;
/** The band that neither the top bar nor the bottom bar reaches on the widest screen. */
const [TOP, MIDDLE, BOTTOM] = [600, 815, 1030];
const ROWS = 4;
const ROW_GAP = 74;
const CROP_GAP = 96;

// One farm's stretch of path as [x, height], where the band runs from -1 to 1, and the span of its field.
// The field lies below the path; turned upside down, above it.
const SWITCHBACK = {
  points: [[110, 0.74], [330, 1], [680, 0.94], [1010, 0.99], [1150, 0.5], [1020, 0.02], [700, -0.03], [390, 0.04],
    [250, -0.46], [390, -0.97], [800, -1], [1150, -0.92], [1500, -1], [1810, -0.84]],
  field: [1290, 1810],
};
const MEANDER = {
  points: [[40, -0.66], [190, -1], [345, -0.66], [265, 0.6], [420, 1], [590, 0.62], [530, -0.55], [690, -1],
    [990, -0.93], [1260, -1], [1410, -0.55], [1355, 0.62], [1520, 1], [1680, 0.6], [1610, -0.6], [1750, -1],
    [1895, -0.66]],
  field: [712, 1232],
};
/** The first farms of the game have few levels, and take an easier way. */
const OPENING = [
  { points: [[190, -0.72], [520, -0.95], [850, -0.5], [1080, 0.35], [1400, 0.7], [1720, 0.45]], field: [230, 750] },
  {
    points: [[200, -0.65], [450, -0.65], [640, 0.45], [900, 0.97], [1400, 0.97], [1740, 0.7]],
    field: [930, 1450],
    above: true,
  },
  { points: [[140, -0.75], [520, -1], [930, -0.88], [1110, 0.3], [1380, 0.97], [1760, 0.75]], field: [300, 820] },
  {
    points: [[80, -0.8], [290, -1], [420, -0.5], [340, 0.65], [600, 1], [860, 0.65], [810, -0.6], [1020, -1],
      [1400, -0.94], [1780, -0.92]],
    field: [1070, 1590],
  },
];

const reversed = ({ points, field }) => ({
  points: points.map(([x, height]) => [CELL - x, height]).reverse(),
  field: field.map((x) => CELL - x).reverse(),
});
const upturned = (stretch) => ({ ...stretch, points: stretch.points.map(([x, height]) => [x, -height]), above: true });

/** The two kinds take turns, and each sets out in the direction in which the last one ended. */
function chooseStretches(scene, roll) {
  const chosen = scene === 1 ? [...OPENING] : [];
  while (chosen.length < FARMS) {
    const kind = (chosen.length + scene) % 2 ? SWITCHBACK : MEANDER;
    const next = roll.pick([kind, reversed(kind)]);
    const arrival = chosen.at(-1)?.points.at(-1)[1] ?? roll.around(1);
    chosen.push(next.points[0][1] * arrival < 0 ? next : upturned(next));
  }
  return chosen;
}

/** A smooth curve through `points`, as many short steps. */
function spline(points) {
  const point = (i) => points[Math.max(0, Math.min(points.length - 1, i))];
  return points.slice(1).flatMap((_, i) => times(20, (step) => [0, 1].map((axis) => {
    const [a, b, c, d] = [-1, 0, 1, 2].map((offset) => point(i + offset)[axis]);
    const t = step / 20;
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
  })));
}

/** `count` points at even steps along a curve. A button with its stars is taller than wide, so slopes take longer. */
function spread(curve, count) {
  const reached = [0];
  curve.slice(1).forEach(([x, y], i) =>
    reached.push(reached[i] + Math.hypot(x - curve[i][0], (y - curve[i][1]) * 0.9)));
  return times(count, (n) => {
    const goal = (reached.at(-1) * (n + 0.5)) / count;
    const i = reached.findIndex((length) => length >= goal);
    const share = (goal - reached[i - 1]) / (reached[i] - reached[i - 1]);
    const [x, y] = curve[i - 1].map((value, axis) => value + (curve[i][axis] - value) * share);
    return [Math.round(x), Math.round(Math.min(y, BOTTOM))];
  });
}

function planField(left, { field: [from, to], above }) {
  const top = above ? 580 : 784;
  const field = { left: left + from, right: left + to, top, bottom: top + ROWS * ROW_GAP, rowGap: ROW_GAP };
  const centre = (field.left + field.right) / 2;
  const row = (n) => times(5, (i) => [centre + (i - 2) * (CROP_GAP + (n - 2) * 4), top + (n + 0.56) * ROW_GAP]);
  return { ...field, rows: times(ROWS, row) };
}

export function planPage(scene) {
  const stretches = chooseStretches(scene, dice(scene));
  const leftOf = (farm) => MARGIN + farm * CELL;
  const knots = stretches.flatMap(({ points }, farm) =>
    [[0, 0], ...points].map(([x, height]) => [leftOf(farm) + x, MIDDLE + height * (MIDDLE - TOP)]));
  const ends = [[-200, 790], [250, 800], ...knots, [leftOf(FARMS), MIDDLE], [PAGE_WIDTH - 250, 800],
    [PAGE_WIDTH + 200, 790]];
  const path = spline(ends);
  const junction = (farm) => path.findIndex(([x]) => x === leftOf(farm));
  const firstScreen = path.findIndex(([x]) => x > PANEL_WIDTH - 60);
  const between = (from, to, count) => spread(path.slice(from, to + 1), count);
  const buttons = scene > 1 ? between(junction(0), junction(FARMS), 250) : [
    between(junction(0), firstScreen, 5),
    between(firstScreen, junction(2), 10),
    between(junction(2), junction(3), 15),
    between(junction(3), junction(4), 20),
    between(junction(4), junction(FARMS), 150),
  ].flat();
  const levelsOf = (farm) => (scene === 1 ? Math.min(25, 5 * (farm + 1)) : 25);
  const farm = (stretch, i) => ({ buttons: buttons.splice(0, levelsOf(i)), field: planField(leftOf(i), stretch) });
  return { path, farms: stretches.map(farm) };
}
