// The thirteen ranks. One picture serves both the card's centre and its corner, so the court wears its headgear on
// the letter itself.
import { at, circle, ellipse, lit, palette, path, rect, rounded, star, stroke, text, vertical } from '#art';

const { gold, blue, red, green, pink, purple, teal } = palette;
const gilded = stroke(gold.edge, 2.6, lit(gold));
const bead = (x, y, radius, material) => circle(x, y, radius, stroke(material.edge, 1.6, rounded(material)));

// Headgear stands on the origin.
const crown = [
  path('M-25-8C-30-40 30-40 25-8Z', stroke(red.edge, 2.4, lit(red))),
  path('M-29-2L-36-29L-16-17L0-37L16-17L36-29L29-2Z', gilded),
  bead(-36, -30, 4.6, gold), bead(36, -30, 4.6, gold), bead(0, -38, 5, gold), bead(0, -16, 5.5, blue),
  rect(-33, -7, 66, 13, 6.5, stroke('#8b7b66', 2.2, vertical('#ffffff', '#e9e2d6'))),
  [-21, -7, 7, 21].map((x) => ellipse(x, -0.5, 1.8, 3, '#3a3040')),
];

const pearl = { light: '#ffffff', base: '#fff4f0', dark: '#e3cfd6', edge: '#9a7480' };
const tiara = [
  path('M-26 4L-34-21Q-25-12-21-13L-17-29Q-11-17-7-18L0-35L7-18Q11-17 17-29L21-13Q25-12 34-21L26 4Q0-4-26 4Z', gilded),
  [[-34, -22], [-17, -30], [0, -37], [17, -30], [34, -22]].map(([x, y]) => bead(x, y, 4.2, pearl)),
  path('M0-3C-13-11-8-21 0-15C8-21 13-11 0-3Z', stroke(pink.edge, 1.6, lit(pink))),
  bead(-17, -6, 3, teal), bead(17, -6, 3, teal),
];

const featheredCap = [
  path('M6-12C6-34 22-45 42-42C40-26 28-14 6-12Z', stroke(red.edge, 2, lit(palette.orange))),
  path('M6-11Q20-30 35-37', stroke(red.edge, 1.6)),
  path('M-27-3C-43-10-34-29-8-29C14-29 32-20 25-3Z', stroke(green.edge, 2.6, lit(green))),
  path('M-27-15Q-20-23-8-23', stroke('#ffffff80', 3)),
  rect(-28, -7, 54, 12, 6, stroke(purple.edge, 2.2, lit(purple))),
  bead(13, -3, 6, gold),
];

const headgear = {
  J: at(6, -29, featheredCap, { rotate: -3 }),
  Q: at(-2, -33, tiara, { rotate: -7 }),
  K: at(0, -30, crown, { rotate: 4, scale: 0.98 }),
};

export const rankNames = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];

function letter(name, y, size, ink) {
  const style = { fill: vertical(ink.light, ink.base, ink.dark), outline: '#fffdf6', outlineWidth: 3.5 };
  return at(0, y, text(name, 0, 0, size, style), { scale: [name === '10' ? 0.75 : 1, 1] });
}

/** The bare letter or number, about 100 units high, around the origin. */
export const plainRank = (name, ink) => letter(name, 0, 138, ink);

/** As `plainRank`, dressed: up to 112 by 152 units. */
export function dressedRank(name, ink) {
  if (headgear[name]) return [name === 'Q' ? letter(name, 7, 116, ink) : letter(name, 14, 126, ink), headgear[name]];
  // A little raised, to stay clear of the decorations at the card's foot.
  return at(0, -6, [plainRank(name, ink), name === 'A' && star(31, -42, 13, 6, stroke(gold.edge, 2, lit(gold)))]);
}
