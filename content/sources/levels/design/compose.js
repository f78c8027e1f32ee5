// From a family's figure to a whole table of cards.
import { ornaments } from '../shapes/ornaments.js';
import { at, centred, extentOf, flat, flipped, mirrored, upended } from '../shapes/place.js';
import { cardSize, reach } from './table.js';

/** The least distance between the centres of two shapes' outermost cards. */
const apart = cardSize.height + 20;

/** Sets ornaments on both sides for as long as there is room, and the table has fewer than `cards`. */
function flanked(shape, cards, random) {
  const edge = extentOf(shape).right + apart;
  const fitting = ornaments.filter((ornament) => (
    edge + 2 * extentOf(ornament).right <= reach.x && shape.length + 2 * ornament.length <= cards + 3));
  if (fitting.length === 0) return shape;
  const largest = Math.max(...fitting.map(({ length }) => length));
  const ornament = random.pick(fitting.filter(({ length }) => length >= largest - 3));
  const { right } = extentOf(ornament);
  const slack = Math.min((reach.x - edge - 2 * right) / 2, 60);
  return flanked(flat(shape, mirrored(at(edge + slack + right, 0, ornament))), cards, random);
}

export function compose({ draw, upends, flips }, { size, cards }, random) {
  let figure = centred(draw(size, random));
  if (upends && random() < 0.35) figure = upended(figure);
  if (flips && random() < 0.5) figure = flipped(figure);
  return flanked(figure, cards, random);
}

/** Two ornaments by turns, from the left edge to well beyond the right one. The arrow needs the lower left corner. */
export function parade({ cards }, random) {
  const pair = [
    random.pick(ornaments.filter((ornament) => ornament.length >= 3 && extentOf(ornament).bottom >= -130)),
    random.pick(ornaments.filter(({ length }) => length >= 5)),
  ];
  const shapes = [];
  for (let left = -reach.x + 40; flat(shapes).length < cards + 10 || left < reach.x + 700;) {
    const ornament = pair[shapes.length % 2];
    const { right, bottom } = extentOf(ornament);
    shapes.push(at(left + right, shapes.length % 2 ? 0 : Math.max(-50 - bottom, 0), ornament));
    left += 2 * right + apart;
  }
  return flat(shapes);
}
