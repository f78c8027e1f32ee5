// The backgrounds of the board: the map's landscapes, emptied in the middle so that cards stand out.
import { mix } from '#art';
import { image } from '#assets';
import { HEIGHT, paintBackdrop, paintGrass } from './parts/backdrop.js';
import { glow, oval } from './parts/brush.js';
import { fence } from './parts/buildings.js';
import { Canvas } from './parts/Canvas.js';
import { paintWeather, standProp } from './parts/props.js';
import { seasons } from './seasons.js';

const WIDTH = 2048;
const HORIZON = 590;

/** Trees and undergrowth down one edge, as [distance from the edge, y, scale]. */
const TREES = [[330, 622, 0.55], [60, 650, 0.85], [-20, 850, 1.2]];
const UNDERGROWTH = [[430, 632, 0.5], [130, 870, 0.8], [40, 1060, 1], [120, 1180, 0.9], [20, 1290, 1.4],
  [150, 1420, 1.4], [30, 1540, 2], [300, 1550, 1.5]];

function board(season) {
  const canvas = new Canvas(season, WIDTH, season.number);
  const { roll } = canvas;
  paintBackdrop(canvas, HORIZON);
  paintGrass(canvas, HORIZON, 13);
  const table = mix(season.ground[1], season.snowy ? '#7c9cd8' : season.ground[2], 0.8);
  canvas.paint(WIDTH / 2, WIDTH, canvas.lit(oval(WIDTH / 2, 1080, 1150, 470, glow(table), 0.85)));
  for (const inward of [(x) => x, (x) => WIDTH - x]) {
    TREES.forEach(([x, y, scale]) => standProp(canvas, roll.pick(season.trees), inward(x), y, scale));
    UNDERGROWTH.forEach(([x, y, scale]) => standProp(canvas, roll.pick(season.undergrowth), inward(x), y, scale));
    canvas.stand(0, 720, WIDTH, fence([inward(-10), 20], [inward(240), -14], season));
  }
  standProp(canvas, season.landmarks[0], 220, 664, 0.72);
  standProp(canvas, season.landmarks[1], WIDTH - 200, 664, 0.72);
  paintWeather(canvas, HEIGHT, 160);
  return canvas.cut(0, WIDTH, HEIGHT);
}

export default () => seasons.map((season) => image(`ui/bg/bg${season.number}.jpg`, board(season)));
