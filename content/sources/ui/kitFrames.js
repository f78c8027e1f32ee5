// The pieces that the layout kit is made of, and the icons that many screens share.
import { at, circle, clipped, icon, lit, palette, picture } from '#art';
import { sheet } from '#assets';
import {
  arrowArt, barFillArt, buttonArt, buttonColours, buttonHeights, dialogFrameArt, emblemArt, goods, iconButtonArt,
  plankArt, raysArt, ribbonArt, signArt, slotArt, sprigArt, tileArt, wellArt,
} from '#kit';

const each = (items, entryOf) => Object.fromEntries(items.map(entryOf));
const good = (name, width, height) => emblemArt(goods[name](), width, height);
const portrait = circle(0, 0, 80);

const pieces = {
  'kit_frame.png': dialogFrameArt(720, 600),
  'kit_sign.png': signArt(640, 184),
  'kit_plank.png': plankArt(640, 150),
  'kit_sprig.png': sprigArt(),
  'kit_well.png': wellArt(160),
  'kit_slot.png': slotArt(200, 96),
  'kit_track.png': slotArt(160, 68),
  'kit_close.png': iconButtonArt('cross', { colour: 'red', size: 132 }),
  'kit_plus.png': iconButtonArt('plus', { colour: 'green', size: 96 }),
  'kit_badge.png': good('redBadge', 76),
  'kit_star.png': good('star', 240),
  'kit_star_empty.png': good('emptyStar', 240),
  'kit_lock.png': good('lock', 130),
  'kit_coin.png': good('coin', 200),
  'kit_life.png': good('life', 220),
  ...each(['red', 'green', 'blue', 'purple'], (name) => [`kit_ribbon_${name}.png`, ribbonArt(360, 184, palette[name])]),
  ...each(['parchment', 'gold', 'sky', 'grass'], (name) => [`kit_tile_${name}.png`, tileArt(160, palette[name])]),
  ...each(['green', 'gold', 'blue'], (name) => [`kit_fill_${name}.png`, barFillArt(120, 38, palette[name])]),
  ...Object.assign({}, ...buttonHeights.map((height) => each(buttonColours, (colour) => (
    [`kit_button_${colour}_${height}.png`, buttonArt(colour, height * 1.5, height)])))),
};

const icons = {
  'play_gold_small.png': good('coin', 60),
  'play_gold_01.png': good('coin', 112),
  'play_gold_02.png': good('coins', 100),
  'gold_2.png': good('coins', 160),
  'pack_gold.png': good('coin', 120),
  'gold_03.png': good('coinHeap', 200),
  'gold_a3.png': good('coinHeap', 162, 160),
  'gold_a4.png': good('coins', 140),
  'free_coins_gold.png': good('coinSack', 200),
  'dollaryz.png': good('diamond', 88),
  'dollar.png': good('diamond', 180),
  'pack_free.png': good('life', 132, 126),
  'play_star_small.png': good('star', 56),
  'video.png': good('video', 100),
  'correct.png': good('tick', 100),
  'small_button_2.png': good('blueBadge', 100),
  'arrow.png': arrowArt(),
  'light.png': raysArt(420),
  'play_a.png': slotArt(460, 104),
  'avatar.png': picture(160, 160, at(80, 80, clipped(portrait,
    circle(0, 0, 80, lit(palette.sky)), icon('woman-farmer', 0, 12, 140)))),
};

export default sheet('ui/UI/UI', { ...pieces, ...icons });
