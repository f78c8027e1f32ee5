// The pet book opening, in fifteen pictures. The last stays behind the collection.
import {
  alpha, at, circle, group, horizontal, icon, linear, lit, palette, path, picture, radial, rect, sparkle, stroke, times,
} from '#art';
import { image } from '#assets';

const { red, gold, parchment, green } = palette;

// The game shows the pictures at twice their size.
const [WIDTH, HEIGHT] = [2048, 1152];
const [TOP, BOTTOM, REACH] = [66, 1134, 1008];
const FRAMES = 15;
const COVER_MIDDLE = (TOP + BOTTOM) / 2;

// Each half is drawn to the right of the spine, which is at x = 0.
const leather = (style) => path(`M0 ${TOP}H${REACH - 44}q44 0 44 44V${BOTTOM - 44}q0 44-44 44H0Z`, style);
const binding = leather(stroke(red.edge, 8, linear({ x2: 1, y2: 1 }, '#e2513c', '#b82a26')));

const corner = path('M0 110V44Q0 0-44 0H-110Q-40 40 0 110Z', stroke(gold.edge, 5, lit(gold)));
const corners = [at(REACH, TOP, corner), at(REACH, BOTTOM, corner, { scale: [1, -1] })];

function paw(x, y, scale, rotate, fill) {
  const toes = [[-27, -12], [-10, -29], [10, -29], [27, -12]].map(([u, v]) => circle(u, v, 9.5, fill));
  return at(x, y, [toes, path('M0-10C14-10 30 14 22 23Q16 28 0 23Q-16 28-22 23C-30 14-14-10 0-10Z', fill)],
    { scale, rotate });
}

function sheetOfPaper(inset, fill) {
  const [right, top, foot] = [REACH - inset, TOP + 16, BOTTOM - inset + 8];
  return path(`M0 ${top + 20}Q90 ${top - 8} 300 ${top}H${right - 16}q16 0 16 16V${foot - 16}q0 16-16 16H300`
    + `Q90 ${foot - 10} 0 ${foot + 8}Z`, stroke(parchment.edge, 3, fill));
}

const paper = horizontal('#d9b475', [0.035, parchment.dark], [0.12, parchment.light], parchment.base);
const trail = times(9, (i) => paw(130 + i * 88, 122 + (i % 2) * 14, 0.62, 78 + (i % 2) * 24, alpha('#c08a44', 0.55)));
const page = [sheetOfPaper(36, paper), trail];
const openHalf = [binding, corners, sheetOfPaper(22, parchment.dark), sheetOfPaper(29, parchment.base), page];

const cover = [
  binding,
  rect(0, TOP, 76, BOTTOM - TOP, 0, alpha(red.edge, 0.4)),
  rect(130, TOP + 56, REACH - 186, BOTTOM - TOP - 112, 30, { ...stroke(gold.base, 7), strokeDasharray: '26 20' }),
  corners,
  at(540, COVER_MIDDLE, [
    circle(0, 0, 270, stroke(gold.edge, 8, lit(gold))),
    circle(0, 0, 232, stroke(gold.edge, 5, radial(parchment.light, parchment.dark))),
    icon('cat-face', 84, -36, 230, { rotate: 12 }), icon('dog-face', -62, 44, 270, { rotate: -10 }),
    sparkle(-250, -250, 40, gold.light), sparkle(270, 240, 30, gold.light),
    [-1, 1].map((side) => paw(side * -230, side * 360, 1.5, side * 20, gold.base)),
  ]),
];

const bookmark = path(`M-13 ${TOP + 30}H13V${HEIGHT - 4}L0 ${HEIGHT - 18}L-13 ${HEIGHT - 4}Z`,
  stroke(green.edge, 3, horizontal(green.light, green.dark)));

/** A leaf `turn` (0 to 1) of the way from lying on the right to lying on the left, shaded as it stands up. */
function turning(turn, front, back) {
  const [across, lift] = [Math.cos(turn * Math.PI), Math.sin(turn * Math.PI)];
  const face = across > 0 ? front : back;
  return group({ transform: `matrix(${across} ${-0.06 * lift} 0 1 0 0)` },
    face, leather(alpha(palette.shadow, 0.25 * lift)));
}

const share = (value, from, to) => Math.min(1, Math.max(0, (value - from) / (to - from)));

function book(progress) {
  const opened = share(progress, 0.1, 0.7);
  const leaves = [[0.45, 0.9], [0.58, 1]].map(([from, to]) => share(progress, from, to))
    .filter((turn) => turn > 0 && turn < 1).map((turn) => turning(turn, page, page));
  const spine = WIDTH / 2 - (1 - opened) * REACH / 2;
  return picture(WIDTH / 2, HEIGHT / 2,
    at(spine / 2, 0, [openHalf, turning(opened, cover, openHalf), leaves, opened === 1 && bookmark], { scale: 0.5 }));
}

export default times(FRAMES, (i) => (
  image(`ui/ani/notebook_${i + 1}.png`, book(i / (FRAMES - 1)), { density: i === FRAMES - 1 ? 4 : 2 })));
