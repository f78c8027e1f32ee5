// The shape of a card, and the surfaces that its faces and backs are made from.
import {
  alpha, at, circle, clipped, define, element, linear, palette, picture, polygon, radial, rect, shadowed, sparkle,
  stroke, times, vertical,
} from '#art';

export const card = { width: 148, height: 220, x: 74, y: 110 };
export const ivory = { light: '#fffefa', base: '#fffaee', dark: '#f5e9d0', edge: '#94734c' };
export const coal = { light: '#66708c', base: '#384059', dark: '#1e2336', edge: '#10131f' };

/** The card's outline, drawn in by `inset`. */
export const cardShape = (inset, style) => (
  rect(2 + inset, 1 + inset, 144 - 2 * inset, 215 - 2 * inset, Math.max(14 - inset * 0.8, 5), style));

export const cardPicture = (...drawing) => picture(card.width, card.height, drawing);

/** Ivory pasteboard with an edge dark enough to tell overlapping cards apart. */
export function pasteboard(material = ivory) {
  const surface = vertical(material.light, [0.6, material.base], material.dark);
  return [
    shadowed(cardShape(0.5, material.edge), { dy: 2, blur: 1.1, opacity: 0.55 }),
    cardShape(0.8, stroke(material.edge, 1.6, surface)),
  ];
}

export function rays(x, y, length, count, fill) {
  const spread = length * Math.tan(Math.PI / count / 2);
  return times(count, (i) => (
    at(x, y, polygon([[0, 0], [-spread, -length], [spread, -length]], fill), { rotate: i * 360 / count })));
}

/** A fill that repeats a square drawing, turned by 45 degrees about the card's centre. */
export function lattice(size, ...tile) {
  const patternTransform = `translate(${card.x} ${card.y - 1.5}) rotate(45)`;
  return define('pattern', { width: size, height: size, patternUnits: 'userSpaceOnUse', patternTransform }, tile);
}

const gloss = linear({ x1: 0, y1: 0, x2: 0.7, y2: 1 }, '#ffffff38', [0.45, '#ffffff00'], [1, '#00000018']);

/** A card whose face is a coloured field inside an ivory margin and a gold line. */
export function fieldCard(material, ...pattern) {
  const field = element('g', {}, cardShape(7, radial(material.light, [0.65, material.base], material.dark)), pattern);
  return [
    pasteboard(),
    cardShape(7, material.dark),
    clipped(cardShape(7), field, cardShape(7, gloss)),
    cardShape(7, stroke(material.edge, 1.6)),
    cardShape(11.5, stroke(alpha(palette.gold.light, 0.9), 1.8)),
  ];
}

export function inCorners(drawing, inset = 25) {
  const [dx, dy] = [card.x - inset, card.y - 1.5 - inset];
  return [[-dx, -dy], [dx, -dy], [-dx, dy], [dx, dy]].map(([x, y]) => at(card.x + x, card.y - 1.5 + y, drawing));
}

/** The ground of every special card. */
export function sunburstCard(material) {
  return fieldCard(material, rays(card.x, card.y, 150, 14, '#ffffff26'), inCorners(sparkle(0, 0, 9, '#fff8d0')));
}

/** An ivory disc in a gold ring, around the origin. */
export function medallion(radius, surface = radial(ivory.light, [0.75, ivory.base], '#f0dcb0')) {
  const { light, base, dark, edge } = palette.gold;
  return [
    circle(0, 2.5, radius + 0.5, alpha(palette.shadow, 0.3)),
    circle(0, 0, radius, stroke(edge, 2, vertical(light, base, dark))),
    circle(0, 0, radius - 5.5, stroke(edge, 1.4, surface)),
  ];
}
