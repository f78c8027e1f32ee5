// The bars of the two maps. The game moves the buttons' titles down onto their signs, and flies copies of the
// buttons to fixed distances from the screen's right edge, so sizes and places here must stay as they are.
import {
  alpha, at, circle, clipped, ellipse, icon, lit, outlined, palette, path, picture, place, radial, rect, shadowed,
  sparkle, stroke, text, times,
} from '#art';
import {
  badge, counter, edgeBar, goods, iconButton, label, outlinedStyle, pictureButton, signArt,
} from '#kit';

const { gold, wood, red, ink } = palette;
const sticker = (name, x, y, size, options) => outlined(icon(name, x, y, size, options), ink, 2);

/** A coloured disc in a gold ring, around the origin, with a drawing in a box of 100 units that overlaps the ring. */
function medallion(radius, material, drawing) {
  const field = (style) => circle(0, 0, radius * 0.84, style);
  const wedge = path(`M0 0L-${radius * 0.13} -${radius}h${radius * 0.26}Z`, '#ffffff30');
  const ray = (i) => at(0, 0, wedge, { rotate: i * 30 });
  return [
    shadowed(circle(0, 0, radius, stroke(wood.edge, 5, lit(gold))), { dy: 5, blur: 4, opacity: 0.45 }),
    circle(0, 0, radius - 5, stroke(alpha(gold.light, 0.8), 2.5)),
    field(stroke(gold.edge, 3, radial(material.light, [0.65, material.base], material.dark))),
    clipped(field(), times(12, ray), ellipse(0, -radius * 0.62, radius * 0.7, radius * 0.36, '#ffffff30')),
    at(0, 0, shadowed(drawing, { dy: 2.5, blur: 1.5 }), { scale: radius / 68 }),
  ];
}

/** A wooden sign whose face is centred on (x, y). */
const nameSign = (x, y, width, height) => place(signArt((width / height) * 184, 184), x, y + height * 0.04,
  { scale: height / 184 });

/** A medallion on a sign, `shift` to the right of the middle. */
function signedArt([width, height], material, drawing, { shift = 0 } = {}) {
  const [x, y] = [width / 2 + shift, height / 2 + 58];
  return picture(width, height, at(x, y - 83, medallion(80, material, drawing)), nameSign(x, y, 228, 88));
}

const roundArt = (size, material, drawing) =>
  picture(size, size, at(size / 2, size / 2 - 3, medallion(size / 2 - 14, material, drawing)));

function harvestArt() {
  const produce = [
    sticker('sheaf-of-rice', -30, -22, 66, { rotate: -14, flip: true }), sticker('ear-of-corn', 34, -20, 62),
    sticker('sunflower', 2, -26, 68), sticker('carrot', -38, 12, 50, { flip: true }), sticker('grapes', 38, 14, 44),
    sticker('red-apple', -14, 14, 40), sticker('strawberry', 14, 16, 38),
  ];
  return picture(360, 280, at(200, 112, medallion(104, palette.green, produce)), nameSign(200, 202, 320, 112));
}

function slotMachine() {
  const reel = (x) =>
    [rect(x - 11, -19, 22, 34, 4, stroke(red.edge, 1.5, '#ffffff')), text('7', x, -2, 30, { fill: red.base })];
  return at(-4, -6, [
    path('M44 8H52V-24', stroke(palette.grey.edge, 5)), circle(52, -28, 7, stroke(red.edge, 2, lit(red))),
    rect(-44, -34, 88, 68, 14, stroke(red.edge, 3, lit(red))),
    rect(-39, -24, 78, 44, 8, stroke(gold.edge, 2, lit(gold))),
    [-24, 0, 24].map(reel), at(0, -38, goods.diamond(), { scale: 0.3 }),
  ]);
}

const drawings = {
  tasks: [sticker('clipboard', -4, -6, 90, { rotate: -8 }), at(26, 14, goods.tick(), { scale: 0.44 })],
  free: [at(0, -12, goods.video(), { scale: 0.86, rotate: -8 }), at(30, 12, goods.coin(), { scale: 0.46 }),
    at(-32, 18, goods.coin(), { scale: 0.34 })],
  pets: [sticker('cat-face', 24, -14, 62, { rotate: 12 }), sticker('dog-face', -14, 8, 80, { rotate: -8 })],
  balance: [sticker('balance-scale', 0, -2, 98), sparkle(-34, -34, 10), sparkle(40, -26, 7)],
};

const titled = (words, fontSize, maxWidth) => ({ text: words, ...outlinedStyle(wood.edge, fontSize), maxWidth });

/** `place` is measured from the corner that the button is pinned to. */
function unlockable(name, art, place, title, { pin = 'bottom-right', badgeAt = [-48, -40] } = {}) {
  return pictureButton(name, art, { pin, at: place, title }, [
    badge('Image_remind', { at: badgeAt }), label('LevelPropt', '', { style: 'light', maxWidth: 200 }),
  ]);
}

export const harvestButton = () => pictureButton('Button_Reward', harvestArt(), {
  pin: 'bottom-right', at: [-211, 140.5], title: titled('Harvest', 54, 232),
}, label('LevelPropt', '', { style: 'light', maxWidth: 260 }));

export const balanceButton = () =>
  unlockable('Button_Libra', roundArt(220, palette.orange, drawings.balance), [-1292, 132]);

const moreGamesArt = picture(230, 190,
  at(115, 68, medallion(60, palette.teal, sticker('video-game', 0, -4, 96))), nameSign(115, 135, 220, 70));

/** Settings, the counters and the pets; `extras` join them. */
export const topBar = (...extras) => edgeBar('Panel_Top', 'top', { height: 200 }, [
  iconButton('Button_Seting', 'gear', { diameter: 136, pin: 'top-left', at: [100, -92] }),
  counter({ slot: 'Image_Coin_Bg', icon: 'Image_Coin', label: 'Label_Coin', plus: 'Button_BuyCoin' }, '#kit_coin.png',
    { width: 480, fontSize: 62, pin: 'top-left', at: [470, -90] }),
  counter({ slot: 'Image_Diamond_Bg', icon: 'Image_Diamond', label: 'Label_Diamond', plus: 'Button_BuyDiamond' },
    '#dollar.png', { width: 440, room: 210, pin: 'top-left', at: [1010, -90] }),
  unlockable('Button_Pets', roundArt(200, palette.pink, drawings.pets), [-241.5, -105.5], undefined,
    { pin: 'top-right', badgeAt: [-34, -38] }),
  extras,
]);

/** More games, tasks, free coins and the slot machine. The last three move right by `shift` where nothing is there. */
export const bottomBar = ({ shift = 0 } = {}, ...extras) => edgeBar('Panel_Bottom', 'bottom', { height: 280 }, [
  pictureButton('Button_MoreGame', moreGamesArt,
    { pin: 'bottom-left', at: [135, 105], title: titled('More games', 30, 164) }),
  extras,
  unlockable('Button_Slot', signedArt([240, 220], palette.purple, slotMachine()), [shift - 1012, 125],
    titled('Slot', 55, 160)),
  unlockable('Button_Free', signedArt([240, 240], palette.red, drawings.free), [shift - 742.5, 127.5],
    titled('Free coins', 40, 164)),
  unlockable('Button_Task', signedArt([240, 240], palette.blue, drawings.tasks, { shift: 5 }), [shift - 489, 127.5],
    titled('Tasks', 40, 164)),
]);
