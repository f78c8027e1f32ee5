import { outlined, palette, radial } from '#art';
import { button, dialog, emblemArt, goods, imageView, label, panel, rays, row, screen, symbols, tile } from '#kit';
import { backdropArt, confetti, sunburst } from './festive.js';
import { diamondChest, small } from './treasure.js';

const plusSign = emblemArt(outlined(symbols.plus, palette.wood.edge, 6), 76);

const [width, height] = [1260, 880];
const floatingGems = [[110, 250, 110, -18], [270, 150, 76, 14], [350, 330, 92, -8]].flatMap(([x, y, size, tilt]) => (
  [small(goods.diamond(), x, y, size, tilt), small(goods.diamond(), width - x, y, size, -tilt)]));
const vault = backdropArt(width, height, radial('#b56cf5', '#7636c2', '#421a78'),
  sunburst(width / 2, 240, '#ffffff1c'), confetti(width, height), floatingGems);

function item(number, picture, colour) {
  return tile(`Image_Shop${number}`, { colour, size: [340, 310] }, [
    rays('Image_Rays', { fit: 220, at: [0, 46] }),
    imageView('Image_Info', picture, { at: [0, 48], scale: [1.15, 1.15] }),
    imageView('Image_Slot', '#kit_slot.png', { size: [290, 96], slice: [52, 0, 52, 0], at: [0, -88] }),
    label('Label_Count', '300', { style: 'light', fontSize: 56, at: [0, -85], maxWidth: 230 }),
  ]);
}

export default screen('ui/UIBuyDiamond.csb',
  dialog({ title: 'Diamond Bundle', banner: 'purple', size: [1400, 1020], backdrop: vault }, [
    rays('Image_Rays', { fit: 480, at: [0, 200] }),
    imageView('Image_Chest', emblemArt(diamondChest(), 380), { at: [0, 212] }),
    panel('Panel_Shop', { size: [1180, 310], at: [0, -125] }, [
      row({ step: 400 }, [
        item(1, '#gold_a3.png', 'gold'), item(2, '#dollar.png', 'sky'), item(3, '#pack_free.png', 'grass'),
      ]),
      row({ step: 400, at: [0, 10] }, [imageView('Image_Plus1', plusSign), imageView('Image_Plus2', plusSign)]),
    ]),
    panel('Panel_Bottom', { size: [600, 150], at: [0, -356] }, button('Button_Buy', '$1.99', { size: [460, 140] })),
  ]));
