// Riches for the store and the gifts. Like the kit's goods, each drawing is about the origin, in a box of 100 units.
import {
  alpha, at, circle, ellipse, lit, palette, path, rect, seededRandom, sparkle, stroke, times, vertical,
} from '#art';
import { goods } from '#kit';

const { gold, purple, wood } = palette;

export const small = (drawing, x, y, size, rotate = 0) => at(x, y, drawing, { scale: size / 100, rotate });

/** Pieces heaped in rows of 2, 3, 4 and 5, to rise out of a chest. `piece(i)` draws the i-th. */
export function mound(piece, size) {
  const { between } = seededRandom(5);
  return times(4, (tier) => times(tier + 2, (i) => small(piece(tier * 5 + i),
    (i - (tier + 1) / 2) * 14.5 + between(-1.5, 1.5), -19 + tier * 7 + between(-2, 2), size, between(-25, 25))));
}

/** An open chest of `material` with `contents` rising out of it. */
export function chest(contents, material = wood) {
  const metal = stroke(gold.edge, 1.4, lit(gold));
  const band = (x) => [rect(x - 4.5, 8, 9, 35, 1.5, metal), [20, 34].map((y) => circle(x, y, 1.4, gold.edge))];
  const inside = vertical(material.dark, material.edge);
  return [
    path('M-37 4L-41-28Q-41-42-26-42H26Q41-42 41-28L37 4Z', metal),
    path('M-32 4L-35.5-27Q-36-37-25-37H25Q36-37 35.5-27L32 4Z', stroke(material.edge, 1.2, inside)),
    ellipse(0, 2, 35, 14, gold.dark),
    contents,
    rect(-39, 8, 78, 35, 4, stroke(material.edge, 2, lit(material))),
    path('M-38 23H38M-38 33H38', stroke(alpha(material.edge, 0.4), 1.1)),
    band(-28), band(28), rect(-42, 4, 84, 9, 3, metal),
    path('M-9 7H9V20Q9 27 0 30Q-9 27-9 20Z', metal),
    circle(0, 16, 2.8, gold.edge), path('M0 17V23', stroke(gold.edge, 2.4)),
  ];
}

const glints = [sparkle(-27, -24, 8), sparkle(24, -14, 6), sparkle(43, -40, 5)];

export const coinChest = () => [chest(mound(goods.coin, 21)), glints];

export function diamondChest() {
  const spilt = [small(goods.diamond(), -38, 38, 20, -16), small(goods.diamond(), 39, 37, 24, 14)];
  const crown = small(goods.diamond(), 0, -22, 40);
  return [chest([crown, mound(goods.diamond, 21).slice(2)], purple), spilt, glints];
}

/** A hand of `count` cards. */
export function fan(card, count) {
  const [size, spread] = [96 - 6 * count, 27 - 3.2 * count];
  return times(count, (i) => at(0, 52, small(card, 0, -52, size, 8), { rotate: (i - (count - 1) / 2) * spread }));
}
