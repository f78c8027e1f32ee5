// What the level's dialogs share.
import { lit, palette, path, picture, rect, shadowed, stroke } from '#art';
import { emblemArt, goods, imageView, label, panel } from '#kit';
import { banknote } from '../../cards/prizes.js';

/** The heading's two texts, which the game centres as a pair. */
export const levelPanel = (size, ...more) => panel('Panel_Level', { size }, [
  label('Label_Level_Name', 'Level', { style: 'title', align: 'left', at: [-150, 0] }),
  label('Label_Level', '1', { style: 'title', align: 'left', at: [110, 0] }),
  more,
]);

/** Three stars in an arch over their hollows. Sparks go between the two. */
export function starArch(size, options) {
  const places = [[-1, 0.84], [0, 1], [1, 0.84]].map(([side, scale]) => (
    { at: [side * size * 0.98, side ? -size * 0.1 : 0], rotation: side * 14, fit: size * scale }));
  return panel('Panel_Star', { size: [3 * size, size], ...options }, [
    places.map((placing, i) => imageView(`Image_StarHollow_${i + 1}`, '#kit_star_empty.png', placing)),
    places.map((placing, i) => imageView(`Image_Star_${i + 1}`, '#kit_star.png', { ...placing, z: 2 })),
  ]);
}

const voucher = picture(380, 400,
  shadowed(rect(14, 10, 352, 370, 36, stroke(banknote.edge, 5, lit(banknote))), { dy: 6, blur: 5 }),
  rect(34, 30, 312, 330, 22, stroke(palette.gold.dark, 5, palette.parchment.light)));

const crossedOut = [[palette.white, 20], [palette.red.base, 12]].map((pen) => (
  path('M-36-32Q0-6 36 34M34-34Q-4-2-34 34', stroke(...pen))));

export const stamps = {
  paid: imageView('Image_Hava', emblemArt(goods.tick(), 120), { at: [96, -24] }),
  missed: imageView('Image_Hava', emblemArt(crossedOut, 200), { at: [0, 10] }),
};

/** What the reward cards paid, beside the dialog. */
export function rewardVoucher(stamp) {
  const size = [voucher.width, voucher.height];
  return panel('Panel_Reward', { size, at: [-806, -20] },
    panel('Panel_JackPot', { size, picture: voucher, anchor: [0.5, 0.5], rotation: -5 }, [
      label('Label_RewardName', 'BONUS', { style: 'strong', fontSize: 44, at: [0, 132] }),
      imageView('Image_Reward', '#free_coins_gold.png', { at: [0, 14], fit: 180 }),
      imageView('Image_RewardCoin', '#play_gold_small.png', { at: [-70, -112] }),
      label('Label_Reward', '500', { style: 'strong', fontSize: 46, at: [20, -110], maxWidth: 220 }),
      stamp,
    ]));
}

/** The rows of a result above its total. */
export const resultRows = [
  ['Panel_GetCompletion', goods.tick()],
  ['Panel_GetStar', goods.star()],
  ['Panel_GetStreaks', goods.coins()],
];

/** An icon and a name on the left, an amount and a coin on the right. */
export function resultRow(name, drawing, { size, lettering, countScale = 1, inset, ...options }, backing) {
  const [width, height] = size;
  const iconSize = height * 0.86;
  return panel(name, { size, ...options }, [
    backing,
    imageView('Image_Icon', emblemArt(drawing, iconSize), { pin: 'left', at: [inset + iconSize / 2, 2] }),
    label('Label_Name', name.slice('Panel_Get'.length), {
      ...lettering, align: 'left', pin: 'left', at: [inset + iconSize + 16, 3], maxWidth: width * 0.45,
    }),
    label('Label_Count', '0', {
      ...lettering, align: 'right', pin: 'right', at: [-inset - 82, 3], maxWidth: width * 0.26,
      scale: [countScale, countScale],
    }),
    imageView('Image_RowCoin', '#kit_coin.png', { pin: 'right', at: [-inset - 34, 2], fit: Math.min(iconSize, 72) }),
  ]);
}
