// The pages of the balance map: gardens that float in the sky, joined by rope bridges. The second page repeats, so
// the island on its lower edge is also drawn over the upper edge of both.
import { icon, mix, outlined, palette, times } from '#art';
import { image } from '#assets';
import {
  ball, box, dice, dot, downward, fading, ink, line, oval, painting, polygon, put, recolored, repeat, ring,
  roundedLoop, scalloped, shaded, shape, sunlit,
} from '../../scenery/parts/brush.js';
import { tuft } from '../../scenery/parts/plants.js';
import { props } from '../../scenery/parts/props.js';
import { seasons } from '../../scenery/seasons.js';

const [WIDTH, HEIGHT] = [1920, 1536];
const [summer] = seasons;
const [EARTH, ROPE, PLANK] = ['#b9794a', '#fbe9c0', '#d9a05c'];

// Where the game puts the buttons, from the page's lower left corner; three stages share an island.
const firstStages = [[[1220, 547], [965, 625], [718, 728]], [[1219, 1062], [971, 1162], [712, 1233]]];
const laterStages = [
  [[1209, 27], [962, 124], [700, 192]], [[1221, 519], [987, 621], [719, 694]], [[1201, 1044], [948, 1126], [707, 1199]],
];
/** The feet of an island's buttons, in the picture of the page that lies `pagesBelow` its own. */
const feet = (stages, pagesBelow = 0) => stages.map(([x, y]) => [x, HEIGHT * (1 - pagesBelow) - y + 62]);

const standing = (roll, things) => [...things].sort((a, b) => a[2] - b[2])
  .map(([name, x, y, scale = 1]) => put(x, y, props[name].draw(roll, summer), scale)).join('');

/** Crags that hang below a lawn, deepest in the middle. */
function underside(roll, rx, ry, depth, slope) {
  const count = Math.round(rx / 42);
  const crag = (side) => {
    const [x, half] = [side * rx * 0.8, rx * 0.2 + 8];
    const y = x * slope;
    const drop = depth * (1.05 - 0.75 * side ** 2) * roll.between(0.82, 1.05);
    const tip = [x * 0.86 + roll.around(12), y + ry * 0.5 + drop];
    const knee = (way) => [x + way * half * roll.between(0.7, 0.95), y + (tip[1] - y) * roll.between(0.55, 0.7)];
    const [left, right] = [knee(-1), knee(1)];
    const tone = shaded(EARTH, 0.2 + side * 0.2 + roll.around(0.08));
    return polygon([[x - half, y - half * slope], left, tip, right, [x + half, y + half * slope]],
      downward(sunlit(tone, 0.3), tone, shaded(tone, 0.4)))
      + polygon([[x + half * 0.2, y], tip, right, [x + half, y + half * slope]], shaded(tone, 0.7), 0.45);
  };
  return times(count, (i) => (2 * i) / (count - 1) - 1).sort((a, b) => Math.abs(b) - Math.abs(a)).map(crag).join('');
}

function lawn(roll, rx, ry, slope) {
  const outline = roundedLoop(ring(roll, 0, 0, rx * 1.03, ry * 1.03, 16, 0.06).map(([x, y]) => [x, y + x * slope]));
  const onRim = (share) => {
    const x = Math.cos(share * Math.PI) * rx * 0.95;
    return [x, Math.sin(share * Math.PI) * ry * 0.95 + x * slope];
  };
  const count = Math.round(rx / 13);
  const fringe = repeat(count, (i) => oval(...onRim(i / (count - 1)), 26, roll.between(20, 36), '#469c34'));
  const vine = () => {
    const drop = roll.between(50, 110);
    return put(...onRim(roll.between(0.12, 0.88)), line(ink`M0 0V${drop}`, '#3c8c30', 4)
      + repeat(Math.floor(drop / 16), (i) => oval(i % 2 ? 7 : -7, 22 + i * 16, 9, 6, ball('#5cb838'))));
  };
  const blade = () => {
    const x = roll.around(rx * 0.75);
    return put(x, roll.around(ry * 0.55) + x * slope, tuft('#3f9430', 0.4), 0.8);
  };
  return put(0, 40, shape(outline, shaded(EARTH, 0.35))) + repeat(Math.round(rx / 80), vine) + fringe
    + put(0, 12, shape(outline, '#469c34')) + shape(outline, downward('#c4e866', '#94d244', '#6cbc3c'))
    + repeat(Math.round(rx / 14), blade);
}

const land = (roll, rx, ry, depth, slope = 0) => underside(roll, rx, ry, depth, slope) + lawn(roll, rx, ry, slope);

/** An island at (x, y), with things that stand at offsets from its middle. */
export function islet(seed, x, y, rx, things, extra = '') {
  const roll = dice(seed);
  return put(x, y, land(roll, rx, rx * 0.36, rx * 0.85) + extra + standing(roll, things));
}

const waterfall = oval(-14, 16, 84, 28, '#f4d896') + oval(-14, 16, 74, 22, downward('#2f9ce0', '#7fdcff'))
  + shape('M-44 24H12Q24 60 20 110H-52Q-56 60 -44 24Z', '#7fdcff') + box(-52, 108, 72, 330, fading('#9fe6ff'))
  + line('M-36 50V250M-14 36V330M6 60V210', '#ffffff', 5, 0.55);

function stageIsland(seed, stages, things) {
  const roll = dice(seed);
  const [first, middle, last] = stages;
  const centre = [(first[0] + last[0]) / 2, (first[1] + middle[1] + last[1]) / 3 - 8];
  const slope = (first[1] - last[1]) / (first[0] - last[0]);
  const trail = ink`M${first[0] + 60} ${first[1] + 10}L${stages}l-70 -30`;
  const clearings = (grow, colour) => line(trail, colour, 50 + grow)
    + stages.map(([x, y]) => oval(x, y, 104 + grow / 2, 56 + grow / 2, colour)).join('');
  return put(...centre, land(roll, 470, 132, 235, slope)) + clearings(12, '#d2ae68') + clearings(0, summer.path)
    + put(...centre, standing(roll, things));
}

/** From the last stage of an island, round the island above it, to that one's first. */
function bridge([fromX, fromY], [toX, toY]) {
  const [start, end] = [[fromX + 60, fromY - 90], [toX - 40, toY + 60]];
  const point = (t) => [
    start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + Math.sin(t * Math.PI) * 50,
  ];
  const count = 17;
  const deck = repeat(count, (i) => put(...point(i / (count - 1)),
    box(-12, -22, 24, 48, shaded(PLANK, 0.6), 5) + box(-12, -26, 22, 46, sunlit(PLANK, (i % 3) * 0.12), 5), 1, -24));
  const rail = (dx, dy) => {
    const at = (t, lift = 0) => [point(t)[0] + dx, point(t)[1] + dy - lift];
    return line(repeat(9, (i) => ink`M${at(i / 8)}v-38`), ROPE, 3)
      + line(ink`M${times(count, (i) => at(i / (count - 1), 38))}`, ROPE, 6)
      + [0, 1].map((t) => line(ink`M${at(t)}v-48`, '#8a5a34', 13) + dot(...at(t, 50), 9, ball(PLANK))).join('');
  };
  return rail(-10, -22) + deck + rail(10, 22);
}

const gardens = [
  [['blossomTree', -390, -130, 0.8], ['flowers', 130, -50], ['bush', 400, 100, 0.8], ['rabbit', -130, 70, 1.1]],
  [['orchardTree', 400, 110, 0.85], ['flowers', -140, 50], ['beehives', -400, -110, 0.9], ['flowers', 120, 130, 0.9]],
  [['birch', -400, -120, 0.8], ['mushrooms', -130, 56, 1.2], ['rooster', 400, 130, 1.1], ['tulipBed', 110, 136, 0.9]],
];

const gilded = (art) => recolored(art, (colour) => mix(colour, '#ffb400', 0.8));
const scales = oval(0, 0, 86, 24, '#d8d2c6') + oval(0, -9, 86, 24, '#fbf8f0')
  + outlined(gilded(icon('balance-scale', 0, -118, 240)), palette.gold.edge, 2.5);
const puff = (seed, x, y, rx) => shape(scalloped(dice(seed), x, y, rx, rx * 0.26, 11), downward('#ffffff', '#dcedfc'));

function homeFarm() {
  const roll = dice(5);
  const things = [
    ['oak', -720, -20, 1.15], ['barn', -470, 10, 1.15], ['hayBales', -220, 40], ['cow', -70, 70, 1.1],
    ['windmill', 620, -20, 1.25], ['orchardTree', 790, 30, 0.9], ['ewe', 450, 70], ['flowers', -620, 70],
    ['flowers', 330, 100], ['pig', -330, 100], ['tulipBed', 640, 84],
  ];
  return put(960, 1300, land(roll, 890, 140, 230) + line('M236 0Q240 80 110 100', summer.path, 60)
    + standing(roll, things));
}

const rungs = `M-26 0V-190M26 0V-190${repeat(6, (i) => ink`M-26 ${-24 - i * 29}h52`)}`;
const ladder = put(1196, 1306, line(rungs, '#7d4e2a', 14) + line(rungs, PLANK, 8), 1, 6);

/** `islands` are pairs of three buttons' feet and the number of a garden, from the bottom up. */
function way(islands) {
  const lands = islands.map(([spots, garden]) => stageIsland(garden + 1, spots, gardens[garden]));
  const bridges = islands.slice(1).map(([upper], i) => bridge(islands[i][0].at(-1), upper[0]));
  return [...lands, ...bridges].join('');
}

const nextIsland = [feet(laterStages[0], 1), 0];

const firstPage = () => [
  islet(7, 240, 640, 190, [['flowers', 110, 20], ['bush', -120, 10, 0.7]], scales),
  islet(8, 1690, 330, 180, [['cottage', 0, 10], ['flowers', 100, 34], ['cat', -110, 30]]),
  homeFarm(),
  way([...firstStages.map((stages, i) => [feet(stages), i + 1]), nextIsland]),
  ladder,
];

const laterPage = () => [
  islet(9, 235, 1010, 200, [['pine', -110, -10, 0.8], ['pine', 100, -20, 0.65], ['deer', 130, 24, 0.8]], waterfall),
  islet(10, 230, 330, 180, [['windmill', -20, 10, 0.95], ['ewe', 100, 30, 0.8]]),
  islet(11, 1700, 780, 185, [['flowers', 110, 20], ['flowers', -110, 24]], scales),
  islet(12, 1690, 1290, 170, [['cottage', 0, 6, 0.9], ['dog', -100, 34]]),
  puff(1, 330, 500, 130),
  puff(2, 1620, 950, 120),
  way([...laterStages.map((stages, i) => [feet(stages), i]), nextIsland]),
];

export default () => [firstPage(), laterPage()]
  .map((parts, i) => image(`ui/UI/map${i + 1}.png`, painting(WIDTH, HEIGHT, parts.join(''))));
