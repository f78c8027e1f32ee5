// What people built. Each stands on the origin and takes a dice roll and the season.
import { mix } from '#art';
import {
  across, ball, box, column, dot, downward, glow, groundShadow, ink, line, oval, polygon, put, repeat, shaded, shape,
  sunlit,
} from './brush.js';
import { bloom, pumpkin, SNOW } from './plants.js';

const TRIM = '#fff6e4';
const WOOD = '#b57c44';
const STRAW = '#f2c24a';
const LAMPLIGHT = 'rgb(255,222,112)';

const halo = (x, y, radius) => repeat(4, (i) => dot(x, y, radius * (1 - i * 0.18), LAMPLIGHT, 0.09));
const roofColor = (roll, season) => (season.snowy ? '#eef5ff' : roll.pick(season.roofs));

function pane(x, y, season, width = 24, height = 28) {
  const glass = season.lamps ? LAMPLIGHT : downward('#4b9bd6', '#bfe9fb');
  return (season.lamps ? halo(x, y, 38) : '')
    + box(x - width / 2 - 3, y - height / 2 - 3, width + 6, height + 6, TRIM, 3)
    + box(x - width / 2, y - height / 2, width, height, glass, 2)
    + line(ink`M${x} ${y - height / 2}v${height}M${x - width / 2} ${y}h${width}`, TRIM, 2.4);
}

const door = (x, color) => shape(ink`M${x - 16} 0V-36a16 16 0 0 1 32 0V0Z`, downward(color, shaded(color, 0.4)))
  + line(ink`M${x - 16} 0V-36a16 16 0 0 1 32 0V0`, TRIM, 3.5) + dot(x + 8, -22, 2.4, '#ffd75e');

/**
 * A house with its gable to the viewer and its long side running off to the right.
 * `slope` is the right half of the roof line, from the ridge down to the eaves.
 */
function gabled({ slope, depth, wall, roof, boarded, onSide }) {
  const [half, eaves] = slope.at(-1);
  const rise = depth * 0.14;
  const back = ([x, y]) => [x + depth, y - rise];
  const bothSides = (points) => [...points.slice(1).reverse().map(([x, y]) => [-x, y]), ...points];
  const overhang = slope.map(([x, y], i) => (i === slope.length - 1 ? [x + 11, y + 9] : [x, y]));
  const plane = (from, i) => {
    const [to, tone] = [overhang[i + 1], shaded(roof, i * 0.25)];
    const course = (n) => [0, 1].map((axis) => from[axis] + ((to[axis] - from[axis]) * (n + 1)) / 5);
    return polygon([from, back(from), back(to), to], downward(sunlit(tone, 0.22), shaded(tone, 0.15)))
      + line(repeat(5, (n) => ink`M${course(n)} ${back(course(n))}`), shaded(tone, 0.6), 2.2, 0.5);
  };
  const boards = (from, width) => line(repeat(Math.floor(width / 15), (i) => ink`M${from + 10 + i * 15} -2V${eaves}`),
    shaded(wall, 0.8), 1.6, boarded ? 0.35 : 0);
  const side = box(0, eaves, depth, -eaves, downward(shaded(wall, 0.75), shaded(wall, 0.36), shaded(wall, 0.36)))
    + boards(0, depth) + box(0, -9, depth, 9, '#8a8790') + onSide;
  const verge = ink`M${bothSides(overhang)}`;
  return put(depth / 2, -4, groundShadow(half + depth * 0.7))
    + ink`<g transform="translate(${half - 0.5} 0) skewY(-8)">${side}</g>`
    + polygon([[-half, 0], ...bothSides(slope), [half, 0]], downward(sunlit(wall, 0.16), wall))
    + boards(-half, 2 * half) + box(-half, -9, 2 * half, 9, '#bdb6ac')
    + put(0, 8, line(ink`M${bothSides(slope.map(([x, y]) => [x * 0.95, y]))}`, shaded(wall, 0.8), 9, 0.4))
    + overhang.slice(0, -1).map(plane).join('') + put(1, -3, line(verge, shaded(roof, 0.3), 11)) + line(verge, TRIM, 7);
}

export function barn(roll, season) {
  const wall = season.barn;
  const shell = gabled({
    slope: [[0, -186], [56, -156], [80, -96]], depth: 124, wall, roof: roofColor(roll, season), boarded: true,
    onSide: pane(36, -48, season, 20, 22) + pane(88, -48, season, 20, 22),
  });
  const gate = box(-42, -80, 84, 80, shaded(wall, 0.35))
    + line('M-42 -2V-80H42V-2ZM0 -80V-2M-42 -80 0 -2 42 -80M-42 -2 0 -80 42 -2', TRIM, 5);
  const loft = box(-17, -140, 34, 36, season.lamps ? LAMPLIGHT : '#4a2a22')
    + shape('M-17 -104q8 -20 17 -13t17 13Z', STRAW)
    + line('M-17 -140h34v36h-34Z', TRIM, 4.5);
  return put(-60, 0, put(-106, -10, silo(roll, season)) + shell + gate + loft);
}

function silo(roll, season) {
  const hoops = line(repeat(5, (i) => ink`M-33 ${-26 - i * 30}q33 12 66 0`), '#76849c', 2, 0.55);
  return groundShadow(42) + shape('M-34 0V-170H34V0Q0 12 -34 0Z', column('#dfe2e6')) + hoops
    + shape('M-38 -166C-38 -222 38 -222 38 -166Q0 -154 -38 -166Z', ball(roofColor(roll, season)));
}

export function cottage(roll, season) {
  const windowBox = box(12, -32, 36, 8, WOOD, 2)
    + repeat(3, (i) => put(18 + i * 12, -34, bloom(season.flowers[0]), 0.6));
  const smoke = repeat(4, (i) => dot(88 + i * i * 4, -196 - i * 17, 7 + i * 3.5, '#ffffff', 0.6 - i * 0.12));
  const chimney = box(76, -180, 22, 50, column('#c47a5c')) + box(73, -185, 28, 9, '#9a5a48', 2);
  const shell = gabled({
    slope: [[0, -148], [64, -80]], depth: 112, wall: roll.pick(season.walls), roof: roofColor(roll, season),
    boarded: season.snowy, onSide: pane(32, -42, season, 20, 24) + pane(80, -42, season, 20, 24),
  });
  return put(-54, 0, smoke + chimney + shell + door(-26, roll.pick(['#3f8fc4', '#3f9a62', '#b5533a']))
    + pane(30, -48, season) + windowBox + pane(0, -100, season, 16, 16));
}

export function windmill(roll, season) {
  const lattice = repeat(6, (i) => ink`M0 ${-32 - i * 17}h29`) + 'M29 -32V-117M15 -32V-117';
  const sail = box(0, -117, 29, 85, '#fffaf0', 0, 0.92) + line(lattice, WOOD, 2) + line('M0 0V-122', '#7d4e2a', 6);
  const turn = roll.between(20, 60);
  return groundShadow(78) + shape('M-58 0 -35 -150H35L58 0Q0 16 -58 0Z', column(roll.pick(season.walls)))
    + shape('M-58 0 -55 -20Q0 -6 55 -20L58 0Q0 16 -58 0Z', column('#b3aca6')) + put(-6, 7, door(0, '#9a5c34'))
    + pane(-2, -86, season, 15, 19) + shape('M-46 -144Q-36 -198 0 -206Q36 -198 46 -144Q0 -130 -46 -144Z',
    ball(roofColor(roll, season)))
    + put(-4, -158, repeat(4, (i) => put(0, 0, sail, 1, turn + i * 90)) + dot(0, 0, 9, ball('#7d4e2a')));
}

export function lighthouse(roll, season) {
  const half = (y) => 42 + y * 0.095;
  const band = (i) => {
    const [foot, top] = [-i * 38, -i * 38 - 38];
    return shape(ink`M${-half(foot)} ${foot}L${-half(top)} ${top}H${half(top)}L${half(foot)} ${foot}`
      + ink`Q0 ${foot + 12} ${-half(foot)} ${foot}Z`, column(i % 2 ? '#e8483e' : '#fbf7f0'));
  };
  return groundShadow(58) + repeat(5, band) + put(0, 5, door(0, '#3f78b4'), 0.7) + pane(0, -96, season, 10, 14)
    + box(-17, -226, 34, 34, LAMPLIGHT) + line('M-17 -226v32M0 -226v32M17 -226v32M-30 -204h60', '#3d4a66', 3)
    + box(-33, -196, 66, 9, '#3d4a66', 4) + shape('M-25 -224Q0 -268 25 -224Z', ball('#e8483e'));
}

export function waterTower(roll, season) {
  return groundShadow(56)
    + line('M-42 0 -28 -112M42 0 28 -112M-38 -14 32 -66 -28 -108M38 -14 -32 -66 28 -108', '#8a5a34', 7)
    + box(-44, -184, 88, 76, column(WOOD), 8) + line('M-43 -166q43 10 86 0M-43 -130q43 10 86 0', '#56505a', 4)
    + shape('M-54 -180 0 -222 54 -180Q0 -166 -54 -180Z', column(roofColor(roll, season)));
}

export function well(roll, season) {
  const joints = line('M-36 -18q36 18 72 0M-18 -26v13M14 -25v13M-2 -9v16M-26 -13v14M25 -13v14', '#6e6c7c', 1.8, 0.6);
  return groundShadow(46) + shape('M-37 -36V-2Q0 18 37 -2V-36Z', column('#c4bdb6')) + joints
    + oval(0, -36, 37, 13, '#e2dcd2')
    + oval(0, -36, 27, 8, '#2c5c86') + line('M-31 -36V-94M31 -36V-94M-31 -76H31', '#8a5a34', 6)
    + line('M0 -76v14', TRIM, 2) + box(-8, -63, 16, 14, column(WOOD), 3)
    + polygon([[-50, -86], [-34, -120], [34, -120], [50, -86]], ball(roofColor(roll, season)));
}

export function hayBales() {
  const bale = box(-10, -54, 62, 54, downward(sunlit(STRAW, 0.4), STRAW, '#c98a2a'), 22)
    + line('M22 -53q14 26 0 52M36 -51q13 24 0 48', '#b9772a', 2, 0.6) + oval(0, -27, 25, 27, ball('#fad86a'))
    + line('M0 -27a4 4 0 0 1 7 2a8 9 0 0 1 -16 0a13 15 0 0 1 26 -4a18 20 0 0 1 -35 4', '#cf9430', 2.4);
  return groundShadow(66) + put(12, -12, bale, 0.9) + put(-38, 4, bale);
}

export function beehives() {
  const coil = (i) => box(-24 + i * i * 1.3, -32 - i * 10, 48 - i * i * 2.6, 14, column(STRAW), 7);
  const hive = line('M-18 0V-16M18 0V-16', '#8a5a34', 5) + box(-28, -20, 56, 7, WOOD, 2) + repeat(4, coil)
    + oval(-2, -25, 5, 6, '#5a3418');
  return groundShadow(56) + put(30, -6, hive, 0.9) + put(-28, 2, hive);
}

export function scarecrow() {
  return groundShadow(32) + line('M0 0V-90M-46 -78H46', '#8a5a34', 6)
    + line('M-42 -78l-12 -6M-42 -78l-12 7M42 -78l12 -6M42 -78l12 7M-10 -42l-4 12M0 -42v13M10 -42l4 12', STRAW, 4)
    + shape('M-42 -87H42V-69L17 -67 20 -40H-20L-17 -67 -42 -69Z', across('#5aa6e6', '#3672bc'))
    + box(3, -60, 10, 10, '#f2a23c')
    + polygon([[-13, -88], [13, -88], [0, -72]], '#e8483e') + dot(0, -102, 16, ball('#f8dcaa'))
    + line('M-6 -103v1M6 -103v1M-6 -95q6 5 12 0', '#5a3418', 2.8) + oval(0, -113, 29, 7, '#d9a036')
    + shape('M-15 -114Q0 -150 15 -114Z', ball(STRAW));
}

export function lantern() {
  return oval(0, 0, 80, 26, glow('#ffffff'), 0.5) + line('M0 0V-104', '#4a4458', 6) + halo(0, -116, 58)
    + polygon([[-8, -102], [-13, -130], [13, -130], [8, -102]], LAMPLIGHT)
    + polygon([[-18, -128], [0, -144], [18, -128]], '#4a4458');
}

export function snowman() {
  return groundShadow(40) + line('M-20 -62-48 -80M20 -62 48 -76', '#7d4e2a', 4) + dot(0, -27, 32, SNOW)
    + dot(0, -64, 24, SNOW)
    + dot(0, -96, 18, SNOW) + line('M-15 -81q15 8 30 0M9 -78l5 20', '#e8483e', 8)
    + line('M-7 -100v1M5 -100v1M-2 -64v1M-2 -52v1', '#33384a', 4.5)
    + polygon([[-1, -97], [-20, -92], [-1, -90]], '#f58a1f')
    + box(-20, -113, 40, 6, '#33384a', 3) + box(-13, -134, 26, 23, '#33384a', 3);
}

export const pumpkinPile = () => groundShadow(48) + put(-16, -2, pumpkin(), 1.1) + put(26, 6, pumpkin(), 0.75);

/** A rail fence from one point to another. */
export function fence([x1, y1], [x2, y2], season) {
  const color = season.fence;
  const gaps = Math.max(1, Math.round(Math.hypot(x2 - x1, y2 - y1) / 62));
  const rails = (lift) => ink`M${x1} ${y1 - lift}L${x2} ${y2 - lift}M${x1} ${y1 - lift - 18}L${x2} ${y2 - lift - 18}`;
  const post = shape('M-6 2V-42L0 -50 6 -42V2Z', column(color)) + (season.snowy ? oval(0, -47, 9, 6, SNOW) : '');
  return line(ink`M${x1 + 8} ${y1 + 3}L${x2 + 14} ${y2 + 3}`, '#12382a', 9, 0.14)
    + line(rails(12), shaded(color, 0.5), 7)
    + line(rails(14), mix(color, '#ffffff', 0.1), 5.5)
    + repeat(gaps + 1, (i) => put(x1 + ((x2 - x1) * i) / gaps, y1 + ((y2 - y1) * i) / gaps, post));
}

export function balloon(color) {
  const gore = (half, fill) => shape(ink`M${-half * 0.24} 0C${-half * 1.7} -62 ${-half} -104 0 -104`
    + ink`C${half} -104 ${half * 1.7} -62 ${half * 0.24} 0Z`, ball(fill));
  return line('M-9 0-7 16M9 0 7 16', '#7d4e2a', 1.5) + box(-9, 14, 18, 13, column(WOOD), 3)
    + gore(42, color) + gore(28, '#fff3d6') + gore(11, color);
}
