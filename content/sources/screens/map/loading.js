// The title picture and its progress bar. The widest screen shows only the band from y 307 to 1229.
import { at, picture } from '#art';
import { image } from '#assets';
import { label, panel, progressBar, screen } from '#kit';
import { HEIGHT, paintBackdrop, paintGrass } from '#sources/scenery/parts/backdrop.js';
import { downward, glow, oval, shaded, shape, sunlit } from '#sources/scenery/parts/brush.js';
import { fence } from '#sources/scenery/parts/buildings.js';
import { Canvas } from '#sources/scenery/parts/Canvas.js';
import { plant } from '#sources/scenery/parts/crops.js';
import { standProp } from '#sources/scenery/parts/props.js';
import { seasons } from '#sources/scenery/seasons.js';
import { logo } from './logo.js';

const WIDTH = 2048;
const HORIZON = 850;
const RIPE = 3;

/** As [name, x, y, scale]. */
const FARM = [
  ['birch', 560, 880, 0.62], ['oak', 660, 872, 0.5], ['oak', 60, 900, 1.15], ['barn', 290, 985, 1.2],
  ['hayBales', 610, 950, 0.9], ['cottage', 1440, 900, 0.72], ['orchardTree', 1590, 890, 0.62],
  ['windmill', 1810, 990, 1.35], ['orchardTree', 2030, 1000, 1.1], ['bush', 1290, 890, 0.6], ['bush', 770, 884, 0.55],
  ['cow', 400, 1130, 1.45], ['rooster', 720, 985, 1.1], ['ewe', 1640, 1105, 1.5], ['pig', 1380, 985, 1.05],
  ['flowers', 590, 1230, 1.3], ['flowers', 1470, 1220, 1.3], ['rabbit', 1370, 1290, 1.7], ['rocks', 690, 1330, 1.1],
  ['bush', 620, 1500, 2], ['flowers', 1440, 1440, 1.9], ['bush', 1560, 1560, 2.1],
];

function paintLane(canvas) {
  const { path, soil } = canvas.season;
  const lane = (grow) => `M${1040 - grow / 3} ${HORIZON + 14}C${1150 - grow} 930 ${820 - grow} 960 ${850 - grow} 1100`
    + `S${800 - grow} 1380 ${700 - grow} ${HEIGHT}H${1380 + grow}`
    + `C${1400 + grow} 1300 ${1130 + grow} 1180 ${1090 + grow} 1070`
    + `S${1250 + grow} 930 ${1075 + grow / 3} ${HORIZON + 14}Z`;
  canvas.paint(WIDTH / 2, WIDTH, shape(lane(12), shaded(soil, 0.1), 0.3)
    + shape(lane(0), downward(sunlit(path, 0.5), path, shaded(path, 0.08))));
}

/** Rows of a crop in a lower corner, larger toward the viewer; `inward` turns a distance from the edge into x. */
function plantCorner(canvas, kind, inward) {
  canvas.stand(0, 1060, 2 * WIDTH, fence([inward(-20), 10], [inward(270), -10], canvas.season));
  [[1215, 1.5, 3], [1340, 1.9, 4], [1480, 2.3, 4], [1620, 2.7, 4]].forEach(([y, scale, count], row) => {
    for (let i = 0; i < count; i++) {
      const x = inward((i + (row % 2) / 2) * 58 * scale);
      canvas.stand(x, y + canvas.roll.around(14), 90, plant(kind, RIPE, canvas.roll), scale);
    }
  });
}

function titlePicture() {
  const canvas = new Canvas(seasons[0], WIDTH, 12);
  paintBackdrop(canvas, HORIZON);
  paintGrass(canvas, HORIZON, 5);
  paintLane(canvas);
  FARM.forEach((prop) => standProp(canvas, ...prop));
  plantCorner(canvas, 'sunflower', (x) => x);
  plantCorner(canvas, 'wheat', (x) => WIDTH - x);
  canvas.paint(WIDTH / 2, WIDTH, oval(WIDTH / 2, 560, 900, 380, glow('#ffffff'), 0.6));
  return picture(WIDTH, HEIGHT, canvas.cut(0, WIDTH, HEIGHT).body, at(WIDTH / 2, 612, logo(), { scale: 0.86 }));
}

export default () => [
  image('ui/bg/loading.jpg', titlePicture(), { quality: 92 }),
  screen('ui/UILoading.csb', panel('Panel_Progress', { size: [900, 120], visible: false }, [
    progressBar('ProgressBar', { width: 860, percent: 0, scale: [1.15, 1.15] }),
    label('Label_Progress', '0%', { style: 'light', fontSize: 42, at: [0, 4] }),
  ])),
];
