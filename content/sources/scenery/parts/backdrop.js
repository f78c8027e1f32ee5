// Everything behind the farm, from the sky to the meadow it stands on.
import { icon, mix, times } from '#art';
import {
  ball, box, dot, downward, fading, glow, ink, line, oval, polygon, put, repeat, scalloped, shaded, shape, sunlit,
} from './brush.js';
import { balloon, cottage, windmill } from './buildings.js';
import { tuft } from './plants.js';

export const HEIGHT = 1536;
const SKY_TOP = 150;
const STEP = 32;

/** A rolling line across the landscape, as a function from x to y. */
function ridge(roll, y, swell, length) {
  const [first, second] = [roll.between(0, 7), roll.between(0, 7)];
  return (x) => y + swell * (0.68 * Math.sin(x / length + first) + 0.32 * Math.sin((x / length) * 2.3 + second));
}

// Samples lie on one grid and fills are laid out in canvas space, so that neighbouring cuts agree at their edges.
function samples(curve, left, right) {
  const first = Math.floor(left / STEP);
  return times(Math.ceil(right / STEP) - first + 1, (i) => [(first + i) * STEP, curve((first + i) * STEP)]);
}

function hill(canvas, curve, [top, foot], fill, { haze = 0, rim } = {}) {
  canvas.paintAcross((left, right) => {
    const crest = samples(curve, left, right);
    const [start, end] = [crest[0][0], crest.at(-1)[0]];
    const body = polygon([[start, top], ...crest, [end, foot], [start, foot]], fill);
    return canvas.lit(body + (rim ? line(ink`M${crest}`, rim, 5, 0.7) : ''), haze);
  });
}

function cloud(roll, { cloud: [top, under] }) {
  const puffs = [[-82, -20, 30], [78, -22, 33], [32, -44, 46], [-28, -52, 54]];
  const puff = ([x, y, radius]) => dot(x + roll.around(9), y, radius + roll.around(4), downward(top, top, under));
  const belly = (x, rx) => shape(scalloped(roll, x, -10, rx, 15, 8), downward(top, under));
  return puffs.map(puff).join('') + belly(-74, 66) + belly(76, 70) + belly(0, 80);
}

function sun(season) {
  const ray = (i) => put(0, 0, polygon([[0, 0], [-46, 420], [46, 420]], fading(season.sun), 0.4), 1, i * 30 + 8);
  const craters = [[-14, -10, 10], [16, 14, 8], [12, -22, 5]].map(([x, y, r]) => dot(x, y, r, '#c4cff0')).join('');
  return dot(0, 0, 330, glow(season.sun), season.night ? 0.4 : 0.9) + (season.night ? '' : repeat(12, ray))
    + dot(0, 0, 66, season.sun, 0.5) + dot(0, 0, 50, mix(season.sun, '#ffffff', 0.5)) + (season.night ? craters : '');
}

const rainbow = () => ['#ff6c6c', '#ffb04c', '#ffec60', '#78dc78', '#60b4f8', '#a884ec']
  .map((color, i) => line(ink`M${i * 13 - 400} 0a${400 - i * 13} ${340 - i * 13} 0 0 1 ${800 - i * 26} 0`, color, 13,
    0.55))
  .join('');

function paintSky(canvas, horizon) {
  const { season, roll } = canvas;
  canvas.paintAcross((left, right) => box(left, 0, right - left, SKY_TOP + 1, season.sky[0])
    + box(left, SKY_TOP, right - left, horizon - SKY_TOP - 60, downward(...season.sky))
    + box(left, horizon - 61, right - left, 100, season.sky[2]));
  if (season.night) {
    canvas.along(16, (x) => canvas.paint(x, 4, dot(x, roll.between(0, horizon - 100), roll.between(1, 3), '#fff8dc')));
  }
  const sunX = Math.min(1080, canvas.width * 0.2);
  canvas.paint(sunX, 430, put(sunX, horizon * 0.56, sun(season)));
  if (season.rainbow) canvas.along(2300, (x) => canvas.paint(x, 420, put(x, horizon + 30, rainbow())));
  canvas.along(330, (x) => {
    const y = roll.between(70, horizon - 130);
    if (Math.abs(x - sunX) < 170) return;
    canvas.paint(x, 200, put(x, y, cloud(roll, season), roll.between(0.8, 1.3) - (y / horizon) * 0.55));
  });
  if (season.night) return;
  canvas.along(3300, (x) =>
    canvas.paint(x, 60, put(x, horizon - 185, balloon(roll.pick(['#f0564c', '#f8a830'])), 0.72)));
  canvas.along(1500, (x) => {
    const bird = (i) =>
      line(ink`M${x + i * 34} ${horizon - 220 + roll.around(22)}q7 -8 13 1q6 -9 13 -1`, '#3c5c84', 2.4, 0.7);
    canvas.paint(x, 120, repeat(3, bird));
  });
}

function peak(roll, color, height) {
  const half = height * roll.between(1.15, 1.45);
  const flank = (side) =>
    times(4, (i) => [side * half * (i + 1) / 4 + roll.around(14), -height * (1 - (i + 1) / 4) ** 1.2]);
  const [left, right, tip] = [flank(-1), flank(1), [0, -height]];
  const spine = times(4, (i) => [(i % 2 ? 26 : -12) + i * 9, -height * (0.75 - i * 0.25)]);
  const snowLine = times(5, (i) => [half * (0.17 - i * 0.085), -height * (i % 2 ? 0.69 : 0.56) + roll.around(7)]);
  const outline = (face) => [tip, ...right, ...[...face].reverse()];
  return polygon(outline(left), downward(mix(color, '#ffffff', 0.15), mix(color, '#ffffff', 0.5)))
    + polygon([tip, right[0], ...snowLine, left[0]], '#ffffff') + polygon(outline(spine), shaded(color, 0.5), 0.36);
}

function mesa(roll, color, height) {
  const half = roll.between(50, 140);
  const top = -height * 0.8;
  const flank = ink`L${half + 14} ${top * 0.5}Q${half + 40} ${top * 0.2} ${half + 150} 0`;
  return shape(ink`M${-half - 150} 0Q${-half - 40} ${top * 0.2} ${-half - 14} ${top * 0.5}`
    + ink`L${-half} ${top + 10}q2 -10 14 -10H${half}${flank}Z`, downward(color, sunlit(color, 0.5)))
    + line(repeat(3, (i) => ink`M${-half - i * 3} ${top * (0.86 - i * 0.15)}H${half + i * 3}`), shaded(color, 0.4), 4,
      0.4)
    + shape(ink`M${half * 0.45} ${top}H${half}${flank}H${half * 0.9}L${half * 0.35} ${top * 0.5}Z`, shaded(color, 0.6),
      0.45);
}

function crag(roll, color, height) {
  const half = roll.between(90, 150);
  return shape(ink`M${-half} 0C${-half * 0.5} ${-height * 0.4} ${-half * 0.6} ${-height} 0 ${-height}`
    + ink`S${half * 0.5} ${-height * 0.4} ${half} 0Z`, downward(color, mix(color, '#fff4ec', 0.85)));
}

const mountains = (draw, step) => (canvas, horizon) => {
  const { season, roll } = canvas;
  for (const haze of [0.5, 0.08]) {
    canvas.along(step, (x) => {
      const art = draw(roll, mix(season.far, season.sky[2], haze), roll.between(170, 265));
      canvas.paint(x, 420, put(x, horizon - 20, art));
    });
  }
  paintPatchwork(canvas, horizon, 62);
};

function paintFarHills(canvas, horizon) {
  const { season, roll } = canvas;
  for (const [lift, haze] of [[140, 0.5], [112, 0.15]]) {
    const color = mix(season.far, season.sky[2], haze);
    const curve = ridge(roll, horizon - lift, 40, 210);
    canvas.paintAcross((left, right) => polygon([[left - STEP, horizon - 200], ...samples(curve, left - STEP, right),
      [right + STEP, horizon + 30], [left - STEP, horizon + 30]], downward(color, mix(color, season.sky[2], 0.6))));
  }
  paintPatchwork(canvas, horizon, 84);
}

const farTree = (color) => oval(3, 1, 12, 3, shaded(color, 0.7), 0.4) + oval(0, -10, 10, 12, ball(color));

/** A hill of striped fields between hedgerows, with a house here and there. */
function paintPatchwork(canvas, horizon, lift) {
  const { season, roll } = canvas;
  const crest = ridge(roll, horizon - lift, 28, 260);
  const add = (x, reach, art) => canvas.paint(x, reach, canvas.lit(art, 0.2));
  const down = (x, share) => [x + share * share * 150, crest(x) + share * (lift + 56)];
  hill(canvas, crest, [horizon - 200, horizon + 40], season.patches[0], { haze: 0.2 });
  for (const [top, foot] of [[0, 0.36], [0.36, 1]]) {
    canvas.along(190, (x) => {
      const color = roll.pick(season.patches);
      const edge = (share) => times(9, (i) => down(x + i * 36, share));
      const furrow = (from) => times(4, (i) => down(from, top + ((foot - top) * i) / 3));
      const outline = [...edge(top), ...furrow(x + 288), ...edge(foot).reverse(), ...furrow(x).reverse()];
      add(x, 460, polygon(outline, downward(sunlit(color, 0.2), color))
        + line(repeat(15, (i) => ink`M${furrow(x + 6 + i * 19)}`), shaded(color, 0.4), 3, roll.pick([0.1, 0.45]))
        + line(ink`M${furrow(x)}M${edge(top)}`, season.snowy ? '#ffffff' : season.hedge, 3.5, 0.55));
    });
  }
  canvas.along(130 / season.wooded, (x) => {
    const [share, color] = [roll.pick([0.02, 0.36]), roll.pick([season.hedge, ...season.leaves])];
    const tree = (i) => put(...down(x + i * 15, share), farTree(color), roll.between(0.6, 1.1) + share);
    add(x, 140, repeat(roll.pick([1, 2, 4]), tree));
  });
  canvas.along(800, (x) => add(x, 100, put(...down(x, 0.12), roll.pick([cottage, windmill])(roll, season), 0.2)));
}

function paintSea(canvas, horizon) {
  const { season, roll } = canvas;
  const top = horizon - 140;
  canvas.along(1100, (x) => {
    const hump = (i) => shape(ink`M${x + i * 90 - 150} ${top + 2}q110 ${roll.between(-190, -60)} 240 0Z`,
      ball(mix(season.far, season.sky[2], 0.45 - i * 0.3)));
    canvas.paint(x, 200, repeat(2, hump));
  });
  const deep = downward(shaded(season.water, 0.35), season.water, mix(season.water, '#e0fff0', 0.7));
  canvas.paintAcross((left, right) => box(left, top, right - left, 175, deep));
  canvas.along(26, (x) => {
    const depth = roll.between(6, 130);
    canvas.paint(x, 70, line(ink`M${x} ${top + depth}h${10 + depth * 0.35}`, '#ffffff', 1.5 + depth / 60, 0.5));
  });
  canvas.along(760, (x) => canvas.paint(x, 60, icon('sailboat', x, top + roll.between(0, 40), roll.between(56, 90))));
}

const HORIZONS = {
  hills: paintFarHills,
  peaks: mountains(peak, 420),
  mesas: mountains(mesa, 640),
  crags: mountains(crag, 230),
  sea: paintSea,
};

function paintMeadow(canvas, horizon) {
  const { season, roll } = canvas;
  const [far, middle] = season.ground;
  const rim = season.horizon === 'sea' ? '#ffffff' : sunlit(far, 0.5);
  hill(canvas, ridge(roll, horizon, 16, 300), [horizon - 20, HEIGHT], downward(...season.ground), { rim });
  for (const share of [0.2, 0.42, 0.66]) {
    const y = horizon + (HEIGHT - horizon) * share;
    const swell = ridge(roll, y, 60, 330);
    canvas.paintAcross((left, right) =>
      canvas.lit(polygon([[left - STEP, y - 60], ...samples(swell, left - STEP, right),
      [right + STEP, y + 190], [left - STEP, y + 190]], fading(sunlit(far, 0.15)), 0.55)));
  }
  canvas.along(260, (x) => {
    const color = roll.pick([sunlit(far, 0.3), shaded(middle, 0.4)]);
    const patch = oval(x, roll.between(horizon + 130, HEIGHT), roll.between(160, 300), 80, glow(color), 0.42);
    canvas.paint(x, 300, canvas.lit(patch));
  });
}

/** Sky, distance and a bare meadow that begins at `horizon`. */
export function paintBackdrop(canvas, horizon) {
  paintSky(canvas, horizon);
  HORIZONS[canvas.season.horizon](canvas, horizon);
  paintMeadow(canvas, horizon);
}

/** Blades of grass and specks of flowers, one for about every `step` of width. */
export function paintGrass(canvas, horizon, step) {
  const { season, roll } = canvas;
  canvas.along(step, (x) => {
    const y = roll.between(horizon + 40, HEIGHT);
    const tone = roll.chance(0.6) ? shaded(season.ground[2], 0.15) : sunlit(season.ground[0], 0.3);
    const speck = () => dot(roll.around(22), roll.around(9), 3.2, roll.pick(season.flowers), 0.9);
    const drift = () => line('M-26 0q26 -12 52 0', tone, 4, 0.5);
    const grass = () => (roll.chance(0.2) ? repeat(4, speck) : tuft(tone, 0.45));
    canvas.paint(x, 40, canvas.lit(put(x, y, season.snowy ? drift() : grass(), 0.3 + (y / HEIGHT) * 0.7)));
  });
}
