// The game's name over a fan of cards, with the wren perched on it.
import { at, linear, palette, place, shadowed, sparkle, text, textWidth } from '#art';
import { sprigArt } from '#kit';
import { card, pasteboard } from '#sources/cards/parts/blank.js';
import { dressedRank, plainRank } from '#sources/cards/parts/ranks.js';
import { club, diamond, heart, pip, spade } from '#sources/cards/parts/suits.js';
import { wren } from '#sources/cards/parts/wren.js';

const { gold, wood } = palette;
const NAME = 'Tablewren';
const LETTER_SIZE = 268;
/** The name is bent round a circle this large. */
const ARCH = 3400;

function playingCard([rank, suit]) {
  return at(-card.x, -card.y, [
    pasteboard(), at(27, 30, plainRank(rank, suit.ink), { scale: 0.28 }), pip(suit, 27, 62, 26),
    at(card.x + 14, 84, dressedRank(rank, suit.ink), { scale: 0.72 }),
  ]);
}

function fanOfCards() {
  const hand = [['10', diamond], ['J', club], ['Q', heart], ['K', spade], ['A', heart]];
  const fanned = (face, i) => at(0, 520, at(0, -690, shadowed(playingCard(face), { dx: -3, dy: 2 }), { scale: 1.32 }),
    { rotate: (i - 2) * 13 });
  return hand.map(fanned);
}

/** Every letter of the name in one style, along the arch. */
function arched(style, drop = 0) {
  return [...NAME].map((letter, i) => {
    const middle = textWidth(NAME.slice(0, i + 1), LETTER_SIZE) - textWidth(letter, LETTER_SIZE) / 2;
    const along = (middle - textWidth(NAME, LETTER_SIZE) / 2) * 1.035;
    return at(0, ARCH + drop, text(letter, 0, -ARCH, LETTER_SIZE, style), { rotate: (along / ARCH) * (180 / Math.PI) });
  });
}

function lettering() {
  const rim = (colour, outlineWidth, drop) => arched({ fill: colour, outline: colour, outlineWidth, drop });
  const shine = linear({ x1: 0, y1: 0, x2: 0, y2: 1 }, '#fffbd8', [0.45, '#ffdf4a'], [0.5, '#ffc426'], '#ff9416');
  return [
    shadowed(rim('#fff8e4', 40, 20), { dy: 14, blur: 14, opacity: 0.45 }),
    rim(wood.edge, 28, 20), rim('#a3501c', 17, 0), arched({ fill: '#c4620a' }, 8),
    arched({ fill: shine, outline: gold.light, outlineWidth: 2.5 }),
  ];
}

/** About 1500 by 540 units, with the middle of the name at the origin. */
export const logo = () => [
  fanOfCards(),
  [-1, 1].map((side) => place(sprigArt(), side * 680, 92, { scale: [-side * 1.25, 1.25], rotate: side * 18 })),
  lettering(),
  at(545, -112, shadowed(wren, { dy: 1, blur: 1 }), { scale: 3, rotate: 8 }),
  [[-560, -62, 30], [-150, -96, 20], [250, -30, 24]].map(([x, y, size]) => sparkle(x, y, size)),
];
