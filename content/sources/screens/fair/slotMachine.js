// The slot machine's screen. The game scales "Panel" to the window's height, and keeps the top bar as it is.
import { at, blurred, circle, lit, palette, picture, rect, sparkle, stroke, times } from '#art';
import { sheet } from '#assets';
import {
  button, buttonArt, closeButton, counter, edgeBar, emblemArt, goods, imageView, label, panel, pictureButton, screen,
  slotArt,
} from '#kit';
import {
  HEIGHT, bulbPlaces, cabinetArt, glassArt, postStar, reelWindow, rowColours, starHeight, starPost,
} from './cabinet.js';
import { halo } from './trimmings.js';

const { gold } = palette;
const windowY = HEIGHT / 2 - reelWindow.y;
const CONTROLS_Y = -630;

/** The bulbs that are lit in one frame: pairs of them chase round the window. */
function chasingBulbs(frame) {
  const [width, height] = [reelWindow.width + 160, reelWindow.height + 160];
  const isLit = (_, index) => (index + 10 - frame) % 5 < 2;
  return picture(width, height, at(width / 2, height / 2, bulbPlaces().filter(isLit).map(([x, y]) => halo(x, y, 46))));
}

/** The stars of a post light up from the bottom, and go out from the bottom. */
function climbingStars(frame) {
  const isLit = (index) => index <= frame && frame < index + starPost.count;
  const shining = (y) => [halo(0, y, 84), postStar(y, stroke(gold.light, 4, lit(gold))), sparkle(-8, y - 8, 22)];
  return picture(180, 740, at(90, 370, times(starPost.count, (i) => (isLit(i) ? shining(starHeight(i)) : ''))));
}

function winningLine(colour) {
  const bar = (thickness, style) => rect(26, 30 - thickness / 2, 588, thickness, thickness / 2, style);
  return picture(640, 60, blurred(bar(26, colour.light), 3), bar(16, stroke(colour.edge, 3, lit(colour))),
    [26, 614].map((x) => circle(x, 30, 18, stroke(colour.edge, 4, lit(colour)))));
}

const animation = (name, draw) => Object.fromEntries(times(10, (frame) => [`${name}${frame + 1}.png`, draw(frame)]));

const lights = sheet('ui/UI/Slot', {
  ...animation('round', chasingBulbs),
  ...animation('Lileft', climbingStars),
  ...animation('Liright', (frame) => climbingStars((frame + 5) % 10)),
  ...Object.fromEntries(['', '_blue', '_red'].map((name, row) => [`line${name}.png`, winningLine(rowColours[row])])),
}, { density: 1 });

// The game sets the cost in a small font, so the tag is enlarged as a whole.
const costTag = imageView('Image_Cost', slotArt(386, 150), { size: [193, 75], at: [0, 1] });
const cost = panel('Panel_Cost', { size: [193, 111], anchor: [0.5, 0.5], scale: [1.3, 1.3], at: [0, -702] }, [
  costTag,
  imageView('Image_18', emblemArt(goods.diamond(), 120), { size: [54, 54], at: [-30, 1] }),
  label('Label_20', '20', { style: 'light', fontSize: 32, at: [30, 3] }),
]);

const controls = [
  panel('Panel_GetCoin', { size: [400, 150], at: [-480, CONTROLS_Y - 10] }, [
    imageView('Image_CoinSlot', slotArt(420, 150), { at: [0, 0] }),
    imageView('Image_GetCoin', emblemArt(goods.coins(), 104), { at: [-90, 4] }),
    label('Label_CoinCount', '400', { style: 'light', fontSize: 80, at: [50, 4], maxWidth: 220 }),
  ]),
  button('Button_Spin', 'Spin', { size: [400, 180], fontSize: 80, scale: [1.25, 1.25], at: [0, CONTROLS_Y + 16] }),
  cost,
  pictureButton('Button_Bet', buttonArt('orange', 330, 206), { at: [480, CONTROLS_Y - 6] }),
];

const machine = panel('Panel', { size: [2048, HEIGHT], position: [256, 0], scale: [0.75, 0.75] }, [
  imageView('Image_Cabinet', cabinetArt(), { at: [0, 0] }),
  panel('Panel_Props', { size: [reelWindow.width, reelWindow.height], at: [0, windowY] }),
  imageView('Image_Glass', glassArt(), { at: [0, windowY] }),
  imageView('Image_Round', '#round1.png', { at: [0, windowY] }),
  imageView('Image_Left', '#Lileft1.png', { at: [-starPost.x, windowY] }),
  imageView('Image_Right', '#Liright1.png', { at: [starPost.x, windowY] }),
  controls,
]);

const topBar = edgeBar('Panel_Top', 'top', {}, [
  counter({ label: 'Label_Coin', plus: 'Button_BuyCoin' }, '#kit_coin.png', { width: 480, pin: 'left', at: [310, -6] }),
  counter({ label: 'Label_Diamond', plus: 'Button_BuyDiamond' }, '#dollar.png', { pin: 'right', at: [-400, -6] }),
  closeButton('Button_Close', { pin: 'right', at: [-96, -8] }),
]);

export default [lights, screen('ui/UISlotMachine.csb', [machine, topBar])];
