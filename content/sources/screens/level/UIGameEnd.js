import { button, dialog, emojiArt, goods, imageView, plank, screen } from '#kit';
import { levelPanel, resultRow, resultRows, rewardVoucher, stamps } from './parts.js';

const rowWidth = 920;

const rows = resultRows.map(([name, drawing], i) => resultRow(name, drawing,
  { size: [rowWidth, 96], at: [0, 210 - 112 * i], inset: 18, lettering: { style: 'light', fontSize: 54 } },
  imageView('Image_Slot', '#kit_slot.png', { size: [rowWidth + 10, 110], slice: [52, 0, 52, 0], at: [0, -2] })));

const total = resultRow('Panel_GetWon', goods.coinSack(),
  { size: [rowWidth, 120], at: [0, -164], inset: 50, lettering: { style: 'gold', fontSize: 66 } },
  plank('Image_Total', { size: [rowWidth + 30, 160], at: [0, -6] }));

export default screen('ui/UIGameEnd.csb', [
  dialog({ size: [1204, 860], at: [0, 0], banner: 'blue', titleWidth: 880, title: levelPanel([680, 84]) }, [
    rows, total,
    imageView('Image_Snail', emojiArt('snail', 170), { pin: 'bottom-right', at: [-220, 96] }),
    button('Button_Replay', 'Try again', { size: [520, 156], at: [0, -360] }),
  ]),
  rewardVoucher(stamps.missed),
]);
