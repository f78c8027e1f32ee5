// The settings of the maps and of the board.
import {
  at, circle, clipped, ellipse, lit, outlined, palette, path, picture, rect, shadowed, stroke, times,
} from '#art';
import { sheet } from '#assets';
import {
  button, closeButton, dialog, emblemArt, iconButtonArt, imageView, label, outlinedStyle, panel, pictureButton, row,
  screen, sign, symbols, well,
} from '#kit';

const { white, wood, gold, red } = palette;
const WIDTH = 1440;
const SWITCH = 190;

const stripes = (colours, rotate) => at(0, 0, colours.map((colour, i) =>
  rect(-50, -50 + (i * 100) / colours.length, 100, 101 / colours.length, 0, colour)), { rotate });
const crossOf = (d, edge, core) => [path(d, stroke(white, edge)), path(d, stroke('#d8283c', core))];

const flags = {
  en: [rect(-50, -50, 100, 100, 0, '#1f428f'), crossOf('M-50-50L50 50M50-50L-50 50', 16, 6),
    crossOf('M0-50V50M-50 0H50', 27, 16)],
  de: stripes(['#2a2628', '#e0262c', '#ffcc1c'], 0),
  fr: stripes(['#2050b0', white, '#ee3040'], -90),
  es: stripes(['#d0202c', '#ffc41c', '#ffc41c', '#d0202c'], 0),
};

const flagArt = (flag) => picture(SWITCH, SWITCH, at(SWITCH / 2, SWITCH / 2 - 6, [
  shadowed(circle(0, 0, 83, stroke(wood.edge, 6, lit(gold)))),
  at(0, 0, clipped(circle(0, 0, 50), flag, ellipse(0, -32, 38, 22, '#ffffff38')), { scale: 1.4 }),
  circle(0, 0, 70, stroke(gold.edge, 3)),
]));

const switchOn = (symbol) => iconButtonArt(symbol, { colour: 'green', size: SWITCH });
const switchOff = (symbol) => iconButtonArt([
  outlined(symbols[symbol], palette.grey.edge, 5),
  [[red.edge, 18], [red.base, 11]].map((style) => path('M-42-42L42 42', stroke(...style))),
], { colour: 'grey', size: SWITCH });

const captionIcon = (drawing, { edge }) => emblemArt(outlined(drawing, edge, 5), 76);
const person = [circle(0, -20, 21, white), path('M-36 40C-36 0 36 0 36 40Z', white)];
const fourTiles = times(4, (i) => rect(i % 2 ? 5 : -39, i < 2 ? -39 : 5, 34, 34, 9, white));

const frames = sheet('ui/UI/UI', {
  ...Object.fromEntries(Object.entries(flags).map(([language, flag]) => [`flag_${language}.png`, flagArt(flag)])),
  'button_music.png': switchOn('music'),
  'button_music_shut_down.png': switchOff('music'),
  'button_sounds.png': switchOn('sound'),
  'button_sounds_shut_down.png': switchOff('sound'),
  'facebook.png': captionIcon(person, palette.green),
  'button_more_games_2.png': captionIcon(fourTiles, palette.blue),
  'button_contact_suppor_2.png': captionIcon(symbols.mail, palette.green),
});

const portraitFrame = picture(270, 270, at(135, 135, [
  shadowed(circle(0, 0, 122, stroke(wood.edge, 6, lit(gold)))),
  circle(0, 0, 111, stroke(gold.edge, 3, lit(palette.sky))),
]));

const switchRow = (name, words, frame) => panel(name, { size: [260, 300] }, [
  pictureButton('Button_Set', `#${frame}.png`, { at: [0, 38] }),
  label('Label_Name', words, { style: 'strong', fontSize: 52, at: [0, -102], maxWidth: 240 }),
]);

const content = (y, ...extras) => panel('Panel_Content', { size: [WIDTH, 400], at: [0, y] }, [
  pictureButton('Button_SelectHead', portraitFrame, { at: [-450, 52] },
    imageView('Image_remind', '#kit_button_red_96.png',
      { size: [150, 76], slice: [44, 0, 44, 0], at: [84, 104], rotation: 12 },
      label('new_text', 'New', { ...outlinedStyle(red.edge, 34), at: [0, 4], maxWidth: 108 }))),
  button('Button_Facebook', '', { size: [250, 90], at: [-450, -134] }),
  well('Image_Switches', { size: [860, 360], at: [160, 0] }),
  row({ step: 270, at: [160, 0] }, [
    switchRow('Panel_Bottom_2', 'Language', 'flag_en'),
    switchRow('Panel_Bottom_3', 'Music', 'button_music'),
    switchRow('Panel_Bottom_4', 'Sound', 'button_sounds'),
  ]),
  label('Label_UserId', 'ID:local-account', { style: 'note', align: 'left', at: [-580, -214], maxWidth: 1160 }),
  extras,
]);

const pair = (name, y, step, nodes) => panel(name, { size: [1200, 150], at: [0, y] }, row({ step }, nodes));
const link = (name, words) => label(name, words, { style: 'strong', fontSize: 40, maxWidth: 500 });
const links = (name, y, privacy, terms) =>
  pair(name, y, 540, [link(privacy, 'Privacy policy'), link(terms, 'Terms of service')]);
const contacts = (y, height) => pair('Panel_Bottom_1', y, 540, [
  button('Button_MoreGame', '', { colour: 'blue', size: [480, height] }),
  button('Button_Contact', '', { size: [480, height] }),
]);

const onTheMap = dialog({ size: [WIDTH, 940], close: false, at: [0, -26] }, [
  panel('Panel_Top', { size: [WIDTH, 160], pin: 'top', at: [0, -31] }, [
    sign('Image_Title', { width: 760, at: [0, -6] }),
    label('Label_Title', 'Settings', { style: 'title', maxWidth: 600 }),
    closeButton('Button_Close', { pin: 'right', at: [-52, -25] }),
  ]),
  content(132),
  contacts(-192, 140),
  links('Panel_Bottom', -316, 'Label_Policy', 'Label_Service'),
]);

// The links come first: the language row has their panel's name too.
const inALevel = dialog({ size: [WIDTH, 1040], close: false }, [
  links('Panel_Bottom_2', -384, 'Label_Service', 'Label_Policy'),
  content(226, closeButton('Button_Close', { pin: 'right', at: [-52, 238] })),
  contacts(-84, 116),
  pair('Panel_Bottom_0', -244, 540, [
    button('Button_Quit', 'Quit', { colour: 'blue', size: [480, 160] }),
    button('Button_Resume', 'Resume', { size: [480, 160] }),
  ]),
]);

export default [frames, screen('ui/UISetting1.csb', onTheMap), screen('ui/UISetting2.csb', inALevel)];
