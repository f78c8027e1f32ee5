// The avatar chooser. The game copies these parts, each with its children, onto an area of the design size.
import { at, circle, lit, palette, path, picture, radial, rect, shadowed, stroke, times } from '#art';
import { sheet } from '#assets';
import { button, closeButton, dialog, imageView, panel, rays, screen, well } from '#kit';

const { gold, green, parchment, sky, wood } = palette;

const cell = (material) => picture(116, 116, rect(2, 2, 112, 112, 24, stroke(material.edge, 3, lit(material))));

const bracket = [[green.edge, 13], [green.light, 7]]
  .map((style) => path('M-54-26V-36Q-54-54-36-54H-26', stroke(...style)));
const marker = picture(128, 128, times(4, (i) => at(64, 64, bracket, { rotate: i * 90 })));

const portraitGround = picture(360, 360, at(180, 178, [
  shadowed(circle(0, 0, 164, stroke(wood.edge, 6, lit(gold)))),
  circle(0, 0, 149, stroke(gold.edge, 3, radial(sky.light, sky.base))),
]));

export default [
  sheet('ui/UI/UI', {
    'bottom_d.png': cell(parchment), 'bottom_e.png': cell(gold),
    'choose.png': marker, 'bottom_blue.png': portraitGround,
  }),
  screen('ui/UISelectHead.csb', [
    { ...dialog({ size: [1720, 980], close: false }), name: 'Image_Bg' },
    panel('Panel_Left', { size: [1010, 770], at: [-250, 2] }, [
      well('Image_bg', { size: [1010, 770] }), panel('Panel_Content', { size: [960, 720], at: [0, 2] }),
    ]),
    panel('Panel_Right', { size: [470, 770], at: [520, 2] }, [
      well('Image_Bg', { size: [470, 770] }, rays('Image_Rays', { at: [0, 110], fit: 480 })),
      imageView('Image_HeafBg', '#bottom_blue.png', { at: [0, 108] }),
      imageView('Image_Head', '#avatar.png', { size: [296, 296], at: [0, 110] }),
      button('Button_Ok', 'Select', { size: [380, 140], at: [0, -230] }),
    ]),
    closeButton('Button_Close', { at: [808, 434] }),
  ], { size: [2048, 1536] }),
];
