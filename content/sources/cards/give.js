// The give card: its count, and the die and window of the kind whose count is rolled.
import { at, circle, ellipse, glyphAtlas, lit, palette, rect, star, stroke, text, vertical } from '#art';
import { image, sheet } from '#assets';
import { card, cardPicture } from './parts/blank.js';
import { series } from './parts/frames.js';

const { gold, purple, red } = palette;
const lastDieFrame = 12;
const lettering = { fill: vertical('#ffffff', gold.light, gold.base), outline: purple.edge, outlineWidth: 5, drop: 3 };

// The game's rolling counter shows through this rectangle.
const counterWindow = (grow, style) => rect(55 - grow, 64 - grow, 64 + 2 * grow, 50 + 2 * grow, 7 + grow, style);

const windowFrame = cardPicture(
  counterWindow(0, vertical('#2a0e5288', [0.25, '#2a0e5200'], [0.75, '#2a0e5200'], '#2a0e5288')),
  counterWindow(2, stroke(gold.edge, 8)), counterWindow(2, stroke(gold.base, 5)),
  text('+', 33, 87, 56, { ...lettering, outlineWidth: 3.5, drop: 2 }));

const diagonals = [[-1, -1], [1, 1], [1, -1], [-1, 1]];
function pipsOf(count) {
  const middle = count % 2 ? [[0, 0]] : [];
  return [...diagonals.slice(0, count - count % 2), ...middle, ...(count === 6 ? [[-1, 0], [1, 0]] : [])];
}

function die(count) {
  const marks = count ? pipsOf(count).map(([x, y]) => circle(x * 13, y * 13, 5.2, count % 2 ? red.dark : '#2b2440'))
    : star(0, 1, 19, 9, stroke(gold.edge, 2, lit(gold)));
  return [
    rect(-27, -27, 54, 60, 12, stroke(purple.edge, 3, '#c3b4d6')),
    rect(-25.5, -25.5, 51, 51, 10.5, vertical('#ffffff', '#f1eaf7')), marks,
  ];
}

/** The window stays shut while the die tumbles. It lands on a star, since the counter tells the result. */
function tumblingDie(frame) {
  const progress = frame / lastDieFrame;
  const height = 34 * Math.abs(Math.sin(progress * 2 * Math.PI)) * (1 - progress * 0.6);
  const count = frame === lastDieFrame ? 0 : [5, 2, 6, 3, 1, 4][frame % 6];
  return cardPicture(
    frame < lastDieFrame && [counterWindow(-0.5, lit({ ...purple, light: purple.dark, base: purple.edge })),
      text('?', 87, 88, 46, { ...lettering, outlineWidth: 2, drop: 0 })],
    ellipse(card.x, 192, 30 - height / 3, 6, '#2a0e5259'),
    at(card.x, 158 - height, die(count), { rotate: -12 + 360 * progress }));
}

// The label's text is "8" and then the count, so that cell holds the plus sign.
const countGlyph = (character) => text(character === '8' ? '+' : character, 0, -2, 88, lettering);

export default [
  sheet('ui/card/lucky', { 'l_0.png': windowFrame, ...series('lucky####.png', 0, lastDieFrame, tumblingDie) }),
  image('ui/card/lucky_text_1.png', glyphAtlas({ first: '1', last: '9', width: 60, height: 88 }, countGlyph)),
];
