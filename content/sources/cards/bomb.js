// The bomb, the digits of its countdown and its explosion.
import {
  at, circle, glyphAtlas, group, lit, palette, path, picture, radial, rect, rounded, seededRandom, star, stroke, text,
  times,
} from '#art';
import { image, sheet } from '#assets';
import { coal } from './parts/blank.js';
import { series } from './parts/frames.js';

const { gold, grey, orange, red } = palette;
const explosionFrames = 6;

// The countdown is centred on the picture, so the ball is too.
const bomb = picture(180, 180, at(90, 90, [
  circle(0, 0, 76, '#ffffff'),
  at(0, 0, [
    path('M0-80Q-2-102 18-100', stroke('#57290f', 12)), path('M0-80Q-2-102 18-100', stroke('#e8c285', 7)),
    rect(-19, -86, 38, 26, 6, stroke(coal.edge, 4, lit(grey))),
  ], { rotate: 32 }),
  circle(0, 0, 70, stroke(coal.edge, 4, rounded(coal))),
  path('M-55-20A58 58 0 0 1-24-53', stroke('#ffffff8c', 8)),
  star(76, -72, 30, 14, stroke(red.dark, 3, orange.base), 8), star(76, -72, 17, 8, gold.light, 8),
], { scale: 0.8 }));

const fire = radial('#fffbe0', [0.4, '#ffe04d'], [0.8, orange.base], red.base);
const smoke = radial('#c9bfb8', [0.8, '#968a85'], '#7a6e6b');

function explosion(frame) {
  const age = (frame - 1) / (explosionFrames - 1);
  const random = seededRandom(9);
  const ring = (count, distance, size, fill) => times(count, (i) => at(0, 0,
    circle(0, -distance * random.between(0.8, 1.1), size * random.between(0.75, 1.1), fill),
    { rotate: (i + random()) * 360 / count }));
  const flames = 1.15 - age;
  return picture(380, 380, at(190, 190, [
    age < 0.7 && circle(0, 0, 185, radial([0.2, '#ffd24dcc'], '#ff8a1f00')),
    age < 0.5 && star(0, 0, 120 + 150 * age, 55 + 50 * age, stroke(orange.dark, 4, fire), 11),
    group({ opacity: age > 0 ? 1.25 - age : 0 }, ring(12, 55 + 85 * age, 46 - 14 * age, smoke)),
    group({ opacity: Math.min(1, 2.4 * (1 - age)) }, ring(9, 30 + 80 * age, 52 * flames, fire),
      circle(0, 0, 66 * flames, fire)),
    ring(14, 95 + 66 * age, 6 * flames, gold.light),
  ]));
}

const digit = (character) => text(character, 0, 0, 96, { fill: gold.light, outline: coal.edge, outlineWidth: 5 });

export default [
  sheet('ui/card/bomb', { 'bomb_0.png': bomb, ...series('huoguang_#.png', 1, explosionFrames, explosion) }),
  image('ui/card/bomb_1.png', glyphAtlas({ first: '0', last: '9', width: 65, height: 83 }, digit)),
];
