// The markers of a level that is wider than the screen: chevrons that point onward, and the flag at its end.
import {
  at, circle, clipped, ellipse, horizontal, lit, mix, palette, path, picture, rect, stroke, times, vertical,
} from '#art';
import { sheet } from '#assets';
import { coal } from './parts/blank.js';
import { series } from './parts/frames.js';

const { gold, orange, wood } = palette;
const arrowFrames = 8;

function chevrons(frame) {
  const outline = 'M-26-44H2L36 0L2 44H-26L8 0Z';
  return picture(200, 116, times(3, (i) => {
    const glow = 0.5 + 0.5 * Math.cos((frame / arrowFrames - i / 4) * 2 * Math.PI);
    const fill = vertical(mix(gold.base, '#ffffff', glow), mix(orange.base, gold.light, glow), gold.dark);
    return at(42 + i * 54, 58, [path(outline, stroke('#ffffffcc', 13)), path(outline, stroke(orange.edge, 5, fill))],
      { scale: 0.86 + 0.14 * glow });
  }));
}

function finishFlag() {
  const cloth = 'M34 30C74 10 108 50 164 28V124C108 146 74 106 34 126Z';
  const waveAt = (column) => [-3, -5, 3, 7, 2][column];
  const squares = times(30, (i) => {
    const [column, row] = [i % 5, Math.floor(i / 5)];
    return (column + row) % 2 === 0 && rect(34 + column * 26, 5 + row * 24 + waveAt(column), 26, 24, 0, coal.dark);
  });
  return picture(176, 280,
    ellipse(30, 268, 27, 8, '#2d140544'),
    clipped(path(cloth), path(cloth, '#ffffff'), squares, path(cloth, horizontal('#0000', '#0003', '#fff3', '#0002'))),
    path(cloth, stroke(coal.edge, 3.5)),
    rect(23, 20, 14, 250, 6, stroke(wood.edge, 3, horizontal(wood.light, wood.dark))),
    circle(30, 16, 12, stroke(gold.edge, 3, lit(gold))));
}

export default sheet('ui/card/arrow_long', {
  ...series('arrow_##.png', 1, arrowFrames, chevrons),
  'banner_12.png': finishFlag(),
});
