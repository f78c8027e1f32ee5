// The picture behind the loading bar: the home farm from close by, under a wide sky that leaves room for the title.
import { image } from '#assets';
import { HEIGHT, paintBackdrop, paintGrass } from './parts/backdrop.js';
import { fence } from './parts/buildings.js';
import { Canvas } from './parts/Canvas.js';
import { plant } from './parts/crops.js';
import { standProp } from './parts/props.js';
import { seasons } from './seasons.js';

const WIDTH = 2048;
const HORIZON = 790;

const FARMYARD = [
  ['oak', 40, 880, 1.7], ['birch', 760, 830, 0.8], ['barn', 420, 950, 1.75], ['hayBales', 830, 930, 1.2],
  ['orchardTree', 1300, 835, 0.75], ['cottage', 1480, 880, 1.1], ['windmill', 1750, 940, 1.75],
  ['orchardTree', 2010, 930, 1.6], ['tractor', 1080, 880, 1], ['cow', 1330, 1060, 1.6], ['ewe', 1530, 1070, 1.3],
  ['pig', 770, 1070, 1.3], ['rooster', 610, 1050, 1.3], ['flowers', 1020, 1060, 1.2], ['flowers', 1130, 1010, 1],
  ['pond', 1024, 1500, 1.5], ['flowers', 720, 1280, 1.6], ['flowers', 1330, 1290, 1.6],
];

function welcome() {
  const canvas = new Canvas(seasons[0], WIDTH, 21);
  const { roll, season } = canvas;
  paintBackdrop(canvas, HORIZON);
  paintGrass(canvas, HORIZON, 8);
  FARMYARD.forEach((prop) => standProp(canvas, ...prop));
  canvas.stand(1200, 970, 700, fence([0, 0], [620, 10], season), 1.4);
  for (const [edge, inward, crop] of [[0, 1, 'sunflower'], [WIDTH, -1, 'wheat']]) {
    [1170, 1270, 1380, 1500, 1620].forEach((y, row) => {
      for (let x = 30 - (row % 2) * 60; x < 260 + row * 90; x += 125) {
        canvas.stand(edge + inward * x, y + roll.around(14), 80, plant(crop, 3, roll), 1.7 + row * 0.15);
      }
    });
  }
  return canvas.cut(0, WIDTH, HEIGHT);
}

export default () => image('ui/bg/loading.jpg', welcome());
