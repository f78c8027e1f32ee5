// The template of the pet book: five groups on each page, a row of four pets and a button for each.
import { picture, rect, stroke, times, vertical } from '#art';
import { sheet } from '#assets';
import {
  buttonArt, closeButton, edgeBar, emblemArt, goods, imageView, label, panel, pictureButton, plank, row, screen,
} from '#kit';

const STRIP = [924, 180];
const ROWS = 5;

const strip = picture(...STRIP,
  rect(3, 3, STRIP[0] - 6, STRIP[1] - 6, 36, stroke('#d8b270', 3, vertical('#efd49a', '#f8e4b4'))));

const pet = (group, index) => panel(`Panel_${index + 1}`, { size: [156, 156] }, [
  imageView('Image_bg', `#card_${Math.floor(group / 2) + 1}.png`, { size: [154, 154] }),
  imageView('Image_pets', `#pets_${group * 4 + index + 1}.png`, { size: [160, 160] }),
  imageView('Image_Star', '#notebook_star.png', { at: [46, -46] }),
  label('Label_Count', '1', { style: 'light', fontSize: 42, at: [46, -47] }),
]);

function item(group) {
  const at = [group < ROWS ? -492 : 492, 322 - (group % ROWS) * 187];
  return panel(`Panel_Item_${group}`, { size: STRIP, at }, [
    row({ step: 162, at: [-128, 0] }, times(4, (index) => pet(group, index))),
    pictureButton('Button_get', '#play_0a.png', { at: [328, 0] }),
  ]);
}

export default [
  sheet('ui/Pets/Pets', {
    'notebook_17.png': strip,
    'notebook_star.png': emblemArt(goods.star(), 84),
    'play_0a.png': buttonArt('green', 250, 130),
  }),
  screen('ui/UIPets.csb', [
    edgeBar('Panel_Top', 'top', { height: 160 },
      plank('Image_Board', { size: [1420, 172], pin: 'left', at: [690, -6] })),
    panel('Panel_Content', { size: [2048, 1152] }, times(2 * ROWS, item)),
    closeButton('Button_Close', { at: [950, 486] }),
  ]),
];
