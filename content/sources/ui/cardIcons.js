// The cards that can be owned, bought or won, as small icons of the very cards that appear on the board.
import { at, outlined, palette, place, text } from '#art';
import { sheet } from '#assets';
import { emblemArt, goods } from '#kit';
import { card, cardPicture, coal, sunburstCard } from '../cards/parts/blank.js';
import { colourCard, everyCard, magnet, volcano } from '../cards/specials.js';

const { blue, red } = palette;

const tilted = (face, x = 0, rotate = -8, scale = 0.4) => (
  outlined(place(face, x, 0, { scale, rotate }), palette.ink, 1.6));

const magnetCard = cardPicture(sunburstCard(red), place(magnet(red, 'red'), card.x, card.y));
const extraCard = cardPicture(sunburstCard(blue), text('+1', card.x, card.y, 108, { outline: blue.edge }));
const bothColours = [tilted(colourCard(coal, 'black'), 15, 12, 0.35), tilted(colourCard(red, 'red'), -13, -10, 0.35)];

/** The plus marks a card that is slipped into the next deal. */
const booster = (drawing) => [at(2, 1, drawing), at(-32, -32, goods.plus(), { scale: 0.36 })];

/** Drawings for `emblemArt`, like the kit's `goods`. */
export const cardGoods = { wildCard: tilted(everyCard), volcanicCard: tilted(volcano) };

const wild = (width, height) => emblemArt(cardGoods.wildCard, width, height);
const volcanic = (width, height) => emblemArt(cardGoods.volcanicCard, width, height);

export default sheet('ui/UI/UI', {
  'play_poker_gold_small.png': wild(86, 104),
  'poker_gold_small_1.png': wild(96, 116),
  'pack_poker_gold_small.png': wild(116, 140),
  'poker_gold_small-02.png': wild(184, 220),
  'poker_shell_1.png': volcanic(96, 116),
  'pack_poker_shell.png': volcanic(116, 140),
  'poker_shell02.png': volcanic(184, 220),
  'play_poker+1.png': emblemArt(tilted(extraCard), 86, 104),
  'prop_1.png': emblemArt(booster(tilted(magnetCard)), 170),
  'prop_2.png': emblemArt(booster(cardGoods.wildCard), 170),
  'prop_3.png': emblemArt(booster(bothColours), 170),
});
