// The balance gauge, a glass bowl that fills with the heavier side's water, and what it spills.
import {
  at, circle, clipped, ellipse, lit, palette, path, picture, radial, rect, seededRandom, shadowed, stroke, times,
  vertical,
} from '#art';
import { image, particles, sheet } from '#assets';
import { droplet, waters } from '../../cards/markers.js';

const { gold, red, wood } = palette;
const radius = 96;
const glass = (style) => circle(0, 0, radius, style);

/** The game turns the gauge a quarter to the left, so that its bars fill upward. */
const onItsSide = (size, drawing) => picture(size, size, at(size / 2, size / 2, drawing, { rotate: 90 }));

const marks = (colour) => [-1, 0, 1].map((i) => path(`M-26 ${i * radius / 2}H26`, stroke(colour, 5)));
const gloss = path('M-76-22A80 80 0 0 1-30-74', stroke('#ffffffcc', 10));
const hanging = (water, side) => at(side * 118 - 28, -78, droplet(water).body);

const bowl = onItsSide(300, [
  shadowed([
    path('M-44 96L-74 132H74L44 96Z', stroke(wood.edge, 5, lit(wood))),
    rect(-48, -130, 96, 34, 14, stroke(red.edge, 5, lit(red))),
    circle(0, 0, radius + 15, stroke(gold.edge, 5, lit(gold))),
  ]),
  glass(stroke(gold.edge, 6, radial('#ffffff', '#e9f8ff', '#b5dff2'))),
  marks('#6c9db8'), gloss,
  hanging(waters.left, -1), hanging(waters.right, 1),
]);

const bubbles = [[-44, 52, 8], [46, 66, 6], [56, 14, 9], [-54, -8, 5], [40, -52, 6]];
const filling = ({ light, base, dark }) => onItsSide(2 * radius, [
  glass(vertical(light, base, dark)),
  clipped(glass(), bubbles.map(([x, y, r]) => circle(x, y, r, '#ffffff70'))),
  marks('#ffffffb0'), gloss,
]);

/** Only its shape counts: the game colours it. */
function splash(stage) {
  const { between } = seededRandom(3);
  const spray = times(11, (i) => {
    const [reach, size] = [between(62, 92) * (0.6 + 0.3 * stage), between(11, 19)];
    const [waist, tip] = [-reach * 0.6, size * 0.6];
    return at(0, 0, [
      path(`M-22 0Q${-size / 4} ${waist} ${-tip} ${-reach}H${tip}Q${size / 4} ${waist} 22 0Z`),
      circle(0, -reach, size),
      stage > 0 && ellipse(0, -reach - size - 9 * stage, 5, 7),
    ], { rotate: i * 360 / 11 + between(-8, 8) });
  });
  return picture(320, 320, at(160, 160, [circle(0, 0, 34 + 14 * stage), spray], { fill: '#ffffff' }));
}

export default [
  sheet('ui/UI/UI', { 'sp_bg.png': bowl, 'sp.png': filling(waters.left), 'sp1.png': filling(waters.right) }),
  sheet('ui/card/water', Object.fromEntries(times(3, (i) => [`w${i + 1}.png`, splash(i)]))),
  image('plist/libra_glow.png', picture(64, 64, circle(32, 32, 32, radial('#ffffff', '#ffffff80', '#ffffff00')))),
  particles('plist/liabraStar.plist', {
    image: 'libra_glow.png', count: 90, duration: 1.4, life: [0.4, 0.12], angle: [90, 180], speed: [50, 40],
    startSize: [64, 20], endSize: [8, 4], startColor: '#e2f6ffff', endColor: '#b98cff00', blend: 'add',
  }),
];
