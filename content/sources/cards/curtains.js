// The two stage curtains. The blue one is sheer, since its card stays the same; the red one hides a change of card.
import { at, circle, group, horizontal, lit, palette, path, picture, rect, stroke, text, times } from '#art';
import { sheet } from '#assets';
import { medallion } from './parts/blank.js';
import { series } from './parts/frames.js';

const { gold, blue, red } = palette;
const [width, height, lastFrame] = [168, 222, 15];
const [hem, tieHeight, pleats] = [217, 142, 4];
const between = (from, to, amount) => from + (to - from) * amount;

/** The left drape, `drawn` (0 to 1) of the way across the card. */
function drape(material, drawn) {
  const [top, waist, foot] = [between(15, 81, drawn), between(11, 81, drawn ** 1.6), between(22, 81, drawn ** 2)];
  const fold = (share) => [top, waist, foot].map((reach) => 3 + reach * share);
  const pleat = (i) => {
    const [[a, b, c], [d, e, f]] = [fold(i / pleats), fold((i + 1) / pleats)];
    const outline = `M${a} 4C${a} 80 ${a} 110 ${b} ${tieHeight}Q${c} 170 ${c} ${hem - 3}`
      + `Q${(c + f) / 2} ${hem + 4} ${f} ${hem - 3}Q${f} 170 ${e} ${tieHeight}C${d} 110 ${d} 80 ${d} 4Z`;
    return path(outline, stroke(`${material.edge}99`, 1.1, horizontal(material.dark, material.light, material.base)));
  };
  return times(pleats, pleat);
}

function pelmet(material) {
  const swag = (i) => path(`M${6 + i * 39} 4q19.5 17 39 0Z`, stroke(gold.base, 2, lit(material)));
  const finial = (x) => circle(x, 5, 4.6, stroke(gold.edge, 1.2, gold.base));
  return [times(4, swag), rect(4, 1.5, width - 8, 6, 3, stroke(gold.edge, 1.2, lit(gold))), finial(5.5),
    finial(width - 5.5)];
}

const tieBack = [
  rect(1, tieHeight - 4, 17, 8, 4, stroke(gold.edge, 1.3, lit(gold))),
  path(`M8 ${tieHeight + 4}l-4 15h8Z`, stroke(gold.edge, 1.2, gold.base)),
];

const bothSides = (drawing) => [drawing, at(width, 0, drawing, { scale: [-1, 1] })];

function curtain({ material, closedOpacity, seal }, frame) {
  const progress = (frame - 1) / (lastFrame - 1);
  const drawn = progress * progress * (3 - 2 * progress);
  return picture(width, height,
    group({ opacity: between(1, closedOpacity, drawn) }, bothSides(drape(material, drawn))),
    group({ opacity: Math.max(0, 1 - 4 * drawn) }, bothSides(tieBack)),
    pelmet(material),
    group({ opacity: Math.max(0, 4 * drawn - 3) }, seal));
}

const hourglass = [
  path('M-7-10H7Q7-3 1 0Q7 3 7 10H-7Q-7 3-1 0Q-7-3-7-10Z', stroke(blue.edge, 1.8, gold.base)),
  path('M-9-11H9M-9 11H9', stroke(blue.edge, 3)),
];
const blueCurtain = { material: blue, closedOpacity: 0.66, seal: at(width / 2, 194, [medallion(22), hourglass]) };
const redCurtain = {
  material: red,
  closedOpacity: 1,
  seal: at(width / 2, 112, [medallion(34), text('?', 0, 0, 56, { fill: red.dark })]),
};

const framesOf = (kind, closing, opening) => ({
  ...series(closing, 1, lastFrame, (frame) => curtain(kind, frame)),
  ...series(opening, 1, lastFrame, (frame) => curtain(kind, lastFrame + 1 - frame)),
});

export default sheet('ui/card/curtain', {
  ...framesOf(blueCurtain, 'bluex_#.png', 'blures_#.png'),
  ...framesOf(redCurtain, 'redx_#.png', 'reds_#.png'),
});
