// The three small dialogs: boosters for sale, quitting a level, and rating the game.
import { times } from '#art';
import { button, dialog, emojiArt, imageView, label, panel, pictureButton, rays, row, screen, tile } from '#kit';

// Its body takes touches, so that only a tap beside it closes it.
const buyProps = dialog({ size: [1140, 880], title: 'Wild cards', titleWidth: 760, touch: true }, [
  panel('Panel_Props', { size: [800, 320], at: [0, 140] }, [
    tile('Image_Tile', { colour: 'sky', size: [600, 300], at: [0, -4] }),
    rays('Image_Rays', { at: [-100, 0], fit: 330 }),
    pictureButton('Button_Props', '#prop_2.png', { at: [-100, 0], fit: 250 },
      label('Label_Count', 'x3', { style: 'light', fontSize: 120, align: 'left', pin: 'right', at: [6, -20] })),
  ]),
  label('Label_Des', 'Slips wild cards into the next deal.', { at: [0, -88], size: [680, 96], scale: [1.35, 1.35] }),
  panel('Panel_Info', { size: [600, 90], at: [0, -212] }, row({ step: 100 }, [
    label('Label_Name', '', { align: 'left' }),
    imageView('Image_Coin', '#play_gold_01.png', { fit: 84 }),
    label('Label_Price', '3.0K', { style: 'strong', fontSize: 68, align: 'left' }),
  ])),
  panel('Panel_Bottom', { size: [600, 160], at: [0, -360] }, button('Button_Retry', 'Buy', { size: [440, 156] })),
]);

const answers = (buttons) => panel('Panel_Bottom', { size: [900, 150], at: [0, -226] }, row({ step: 440 }, buttons));
const question = label('Label_Content', 'Are you sure?', { at: [0, -30], size: [960, 160] });

const quit = dialog({ title: 'Quit?', close: false }, [
  imageView('Image_Dog', emojiArt('dog-face', 230), { at: [0, 166] }),
  question,
  answers([button('Button_Yes', 'Yes'), button('Button_No', 'No')]),
]);

const rate = dialog({ size: [1240, 800], close: false }, [
  row({ step: 170, at: [0, 170] }, times(5, (i) => imageView(`Image_Star_${i + 1}`, '#kit_star.png', { fit: 170 }))),
  question,
  answers([button('Button_Later', 'No', { colour: 'blue' }), button('Button_Contact', 'Yes')]),
]);

export default [
  screen('ui/UIBuyProps.csb', buyProps),
  screen('ui/UIGamePause.csb', quit),
  screen('ui/UIContact.csb', rate),
];
