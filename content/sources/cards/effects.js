// Particle systems and the flash of the board's effects.
import { at, blurred, circle, palette, path, picture, radial, rect, sparkle, stroke, times } from '#art';
import { image, particles } from '#assets';
import { rays } from './parts/blank.js';
import { leaf } from './parts/garden.js';

const { purple } = palette;

const glint = picture(64, 64, circle(32, 32, 22, radial('#ffffffcc', '#ffffff00')), sparkle(32, 32, 31));

const gust = picture(256, 256, blurred([
  path('M14 112H170C214 112 214 62 182 64C162 66 162 90 180 90', stroke('#ffffff', 7)),
  path('M48 138H206C246 138 244 186 214 184C196 182 196 162 212 161', stroke('#ffffff', 6)),
  path('M20 164H130', stroke('#ffffffb3', 5)),
], 1.2));

const vortexArm = 'M0 0C30-30 80-20 92 26C96 46 90 72 74 92C112 66 124 14 96-22C66-56 18-40 0 0Z';
const vortex = picture(256, 256, at(128, 128, [
  circle(0, 0, 126, radial('#12062b', [0.35, '#2b0f5ccc'], '#7636c200')),
  blurred(times(5, (i) => at(0, 0, path(vortexArm, i % 2 ? purple.base : purple.light), { rotate: i * 72 })), 1.5),
  circle(0, 0, 40, radial([0.5, '#0b0320'], '#0b032000')),
]));

// Light that closes in from the edges of the screen.
const flash = picture(1024, 640,
  rect(0, 0, 1024, 640, 0, radial([0.35, '#fff6c800'], [0.8, '#ffe98a73'], '#ffd75cb3')),
  rays(512, 320, 700, 24, radial('#ffffff00', '#ffffff00', '#ffffff38')));

export default [
  image('plist/card_leaf.png', picture(64, 64, at(3, 32, leaf, { scale: 1.9 }))),
  image('plist/card_glint.png', glint),
  image('plist/card_gust.png', gust),
  image('plist/card_vortex.png', vortex),
  image('ui/UI/bl.png', flash, { density: 1 }),
  particles('plist/tengtiao.plist', {
    image: 'card_leaf.png', count: 30, duration: 0.1, rate: 300, life: [0.9, 0.3], angle: [90, 180], speed: [280, 120],
    spread: [66, 96], gravity: [0, -700], startSize: [42, 12], endSize: [30, 8], startSpin: [0, 180],
    endSpin: [0, 420], startColor: '#ffffffff', endColor: '#ffffff00', blend: 'normal',
  }),
  particles('plist/giftlight.plist', {
    image: 'card_glint.png', count: 20, duration: 0.1, rate: 200, life: [0.34, 0.06], angle: [90, 180],
    speed: [230, 70], startSize: [54, 16], endSize: [10, 4], startSpin: [0, 45], endSpin: [90, 90],
    startColor: '#fff3b0ff', endColor: '#ff8fc840', blend: 'add',
  }),
  particles('plist/wind.plist', {
    image: 'card_gust.png', count: 36, duration: -1, life: [1.4, 0.3], angle: [2, 4], speed: [1900, 400],
    spread: [60, 560], startSize: [240, 90], endSize: [340, 90], startColor: '#ffffffe6', endColor: '#e2f6ff26',
    blend: 'normal',
  }),
  particles('plist/blacHole.plist', {
    image: 'card_vortex.png', count: 6, duration: -1, life: [0.7, 0.05], speed: [0, 0], startSize: [560, 40],
    endSize: [120, 20], startSpin: [0, 30], endSpin: [-400, 30], startColor: '#ffffff10', endColor: '#ffffffff',
    blend: 'normal',
  }),
];
