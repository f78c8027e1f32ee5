// Paints a whole map page around its plan.
import { mix } from '#art';
import { HEIGHT, paintBackdrop, paintGrass } from '../parts/backdrop.js';
import { downward, ink, line, oval, put, repeat, shaded, shape, sunlit } from '../parts/brush.js';
import { fence, scarecrow } from '../parts/buildings.js';
import { Canvas } from '../parts/Canvas.js';
import { tuft } from '../parts/plants.js';
import { paintWeather, props, standProp } from '../parts/props.js';
import { PAGE_WIDTH } from './plan.js';

const HORIZON = 478;
const PATH_HALF = 54;
/** One screen should not show these twice. */
const REPEAT_GAPS = { barn: 1900, pond: 1900, windmill: 1900, lighthouse: 1900 };

function paintPath(canvas, path) {
  const { season, roll } = canvas;
  canvas.paintAcross((left, right) => {
    const near = path.map(([x], i) => (x > left - 120 && x < right + 120 ? i : -1)).filter((i) => i >= 0);
    const d = ink`M${path.slice(near[0], near.at(-1) + 1)}`;
    return canvas.lit(line(d, shaded(season.ground[2], 0.2), 2 * PATH_HALF + 22, 0.25)
      + put(0, -4, line(d, shaded(mix(season.path, season.soil, 0.45), 0.1), 2 * PATH_HALF + 4))
      + put(0, 2, line(d, mix(season.path, season.soil, 0.1), 2 * PATH_HALF)) + line(d, season.path, 1.5 * PATH_HALF)
      + line(d, sunlit(season.path, 0.35), 0.8 * PATH_HALF, 0.6));
  });
  path.slice(1).forEach(([x, y], i) => {
    const angle = Math.atan2(y - path[i][1], x - path[i][0]) + Math.PI / 2;
    const aside = (distance) => [x + Math.cos(angle) * distance, y + Math.sin(angle) * distance];
    if (roll.chance(0.35)) {
      const pebble = oval(...aside(roll.around(40)), roll.between(3, 7), 3, mix(season.path, season.soil, 0.4), 0.7);
      canvas.paint(x, 70, canvas.lit(pebble));
    }
    if (!season.snowy && roll.chance(0.3)) {
      const grass = put(...aside(roll.pick([-1, 1]) * (PATH_HALF + 7)), tuft(roll.pick(season.ground.slice(1))), 0.8);
      canvas.paint(x, 90, canvas.lit(grass));
    }
  });
}

function paintField(canvas, { left, right, top, bottom, rows, rowGap }) {
  const { season, roll } = canvas;
  const { soil } = season;
  const plot = (grow) => ink`M${left + 50} ${top - grow}H${right - 50}q${26 + grow} 0 ${28 + grow} ${26 + grow}`
    + ink`L${right + grow} ${bottom - 26}q2 ${26 + grow} ${-26 - grow} ${26 + grow}H${left + 26}`
    + ink`q${-28 - grow} 0 ${-26 - grow} ${-26 - grow}`
    + ink`L${left + 22 - grow} ${top + 26}q2 ${-26 - grow} ${28 + grow} ${-26 - grow}Z`;
  const furrow = (row) => {
    const [[from, y], [to]] = [row[0], row.at(-1)];
    const ridge = (lift, color, width, opacity) =>
      line(ink`M${from - 26} ${y - lift}H${to + 26}`, color, width, opacity);
    const clod = () => oval(roll.between(from - 30, to + 30), y + roll.around(17), roll.between(3, 6), 2.6,
      roll.pick([shaded(soil, 0.5), sunlit(soil, 0.4)]), 0.7);
    return ridge(-7, shaded(soil, 0.6), rowGap * 0.72) + ridge(3, soil, rowGap * 0.7)
      + ridge(11, season.snowy ? '#f4f9ff' : sunlit(soil, 0.2), rowGap * 0.34, 0.8) + repeat(26, clod);
  };
  const centre = (left + right) / 2;
  canvas.paint(centre, right - centre + 40, canvas.lit(shape(plot(20), shaded(season.ground[2], 0.2), 0.3)
    + put(0, 8, shape(plot(8), shaded(soil, 0.6))) + shape(plot(8), sunlit(soil, 0.3))
    + shape(plot(0), downward(shaded(soil, 0.4), shaded(soil, 0.25))) + rows.map(furrow).join('')));
  canvas.stand(centre, top - 10, 340, fence([left + 24 - centre, 0], [right - 24 - centre, 0], season));
  if (roll.chance(0.6)) canvas.stand(roll.pick([left + 4, right - 4]), bottom + 14, 90, scarecrow(), 0.9);
}

/** Things shrink toward the horizon. */
function extentOf(name, y, size) {
  const scale = size * (0.72 + (y / HEIGHT) * 0.42);
  return { scale, half: props[name].half * scale, height: props[name].height * scale };
}

/** Knows which ground is taken, so that nothing hides the path or a field, or stands in something else. */
class Ground {
  #taken;

  constructor(canvas, { path, farms }) {
    this.canvas = canvas;
    this.#taken = [
      ...path.map(([x, y]) => ({ x, half: PATH_HALF + 6, top: y - PATH_HALF - 4, foot: y + PATH_HALF, open: true })),
      ...farms.map(({ field: { left, right, top, bottom } }) =>
        ({ x: (left + right) / 2, half: (right - left) / 2 + 14, top: top - 34, foot: bottom + 16, open: true })),
    ];
  }

  /** Keeps the ground clear behind the arrow and the sign that turn the page. */
  reserveSignpost(x) {
    this.#taken.push({ x, half: 190, top: 590, foot: 950, open: true });
  }

  /** Stands a prop at (x, y) if there is room. Trees and shrubs may cover part of each other, but nothing else. */
  tryAt(name, x, y, size = 1, { leafy = false } = {}) {
    const { half, height } = extentOf(name, y, size);
    if (!leafy && (x < half || x > PAGE_WIDTH - half)) return false;
    const clashes = (other) => {
      const apart = Math.abs(other.x - x);
      if (apart > other.half + half) return false;
      if (leafy && other.leafy) return apart < (other.half + half) * 0.6 && Math.abs(other.foot - y) < 44;
      if (leafy && !other.open && y < other.foot - 24 && other.tall) return apart < other.half * 0.8;
      return y > other.top && y - height < other.foot;
    };
    const repeats = (other) => !leafy && other.name === name && Math.abs(other.x - x) < (REPEAT_GAPS[name] ?? 1100);
    if (this.#taken.some((other) => clashes(other) || repeats(other))) return false;
    this.claim(name, x, y, size, leafy);
    return true;
  }

  claim(name, x, y, size, leafy = false) {
    const { half, height, scale } = extentOf(name, y, size);
    this.#taken.push({ name, x, half, top: y - height, foot: y, leafy, tall: props[name].height > 150 });
    standProp(this.canvas, name, x, y, scale);
  }

  /** About every `step`, looks for room for one of `names` between two heights. */
  scatter(step, names, [top, foot], { size = 1, tries = 12, inTurn = false, leafy } = {}) {
    const { roll } = this.canvas;
    let turn = 0;
    this.canvas.along(step, (x) => {
      const name = inTurn ? names[turn++ % names.length] : roll.pick(names);
      for (let n = 0; n < tries; n++) {
        const spot = [x + roll.around(step * 0.45), roll.between(top, foot)];
        if (this.tryAt(name, ...spot, size * roll.between(0.9, 1.1), { leafy })) return;
      }
    });
  }
}

/** The home farm, which fills the first screen of the game. */
function settleHome(ground) {
  [['barn', 320, 690, 1.45], ['windmill', 1570, 630, 1.3], ['cottage', 1860, 770, 1.25], ['hayBales', 660, 590, 1],
    ['pond', 300, 1110, 1.1], ['cow', 660, 990, 1.15], ['rooster', 575, 680, 0.9], ['tractor', 1340, 560, 0.85],
    ['ewe', 1470, 1020, 1], ['pig', 1600, 1100, 1], ['beehives', 700, 1150, 1]]
    .forEach(([name, x, y, size]) => ground.claim(name, x, y, size));
}

function populate(ground, season) {
  const leafy = true;
  const skyline = [HORIZON + 24, HORIZON + 76];
  ground.scatter(820, season.landmarks, [HORIZON + 50, 760], { size: 1.15, tries: 60, inTurn: true });
  ground.scatter(720, ['paddock', 'pond', 'garden', 'paddock', 'garden'], [1060, 1300], { tries: 30, inTurn: true });
  ground.scatter(700, season.things, [560, 1280], { tries: 30 });
  ground.scatter(520, season.animals, [560, 1260], { tries: 30 });
  ground.scatter(170 / season.wooded, season.trees, skyline, { size: 0.78, tries: 2, leafy });
  ground.scatter(420 / season.wooded, season.trees, [640, 1380], { leafy });
  ground.scatter(260 / season.wooded, season.trees, [1450, 1600], { size: 1.15, tries: 4, leafy });
  ground.scatter(130, season.undergrowth, [HORIZON + 30, 1040], { size: 0.8, tries: 14, leafy });
  ground.scatter(100, season.undergrowth, [1040, 1400], { size: 0.9, tries: 4, leafy });
  ground.scatter(150, season.undergrowth, [1340, 1560], { size: 1.3, tries: 3, leafy });
}

export function paintCountryside(season, plan) {
  const canvas = new Canvas(season, PAGE_WIDTH, 100 + season.number);
  paintBackdrop(canvas, HORIZON);
  paintGrass(canvas, HORIZON, 7);
  paintPath(canvas, plan.path);
  plan.farms.forEach(({ field }) => paintField(canvas, field));
  const ground = new Ground(canvas, plan);
  if (season.number === 1) settleHome(ground);
  else ground.reserveSignpost(300);
  ground.reserveSignpost(PAGE_WIDTH - 260);
  populate(ground, season);
  paintWeather(canvas, HEIGHT, 30);
  return canvas;
}
