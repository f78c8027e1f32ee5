// The card-flip lottery's stall. The game deals its cards over the cloth, centred in what the top bar leaves.
import {
  alpha, at, clipped, glyphAtlas, greyed, horizontal, icon, lit, outlined, palette, path, picture, place, radial, rect,
  shadowed, sparkle, star, stroke, times,
} from '#art';
import { image } from '#assets';
import { counter, edgeBar, imageView, node, panel, plankArt, screen, sign } from '#kit';
import { awning, balloons, bulb, cream, halo } from './trimmings.js';

const { gold, red, teal, wood } = palette;
const BAR_HEIGHT = 160;
const TICKET = { width: 132, height: 110 };

function cloth() {
  const shape = (style) => rect(-600, -440, 1200, 860, 0, style);
  const rays = times(18, (i) => at(0, 0, path('M0 0L-70-800H70Z', '#ffffff10'), { rotate: i * 20 }));
  const glints = [[-490, -250, 30], [480, -200, 22], [-470, 270, 20], [495, 240, 30], [-450, -170, 14], [455, 310, 14]];
  return [
    shape(radial(teal.dark, '#0b5f66')),
    clipped(shape(), rays, rect(-600, -440, 1200, 70, 0, alpha(teal.edge, 0.7))),
    glints.map(([x, y, size]) => sparkle(x, y, size, alpha(gold.light, 0.8))),
  ];
}

function pole() {
  const shape = (style) => rect(-34, -440, 68, 860, 10, style);
  const stripe = (i) => path(`M-40 ${i * 110 - 460}l80 50v55l-80-50Z`, red.base);
  return [
    shape(cream.light),
    clipped(shape(), times(9, stripe)),
    shape(stroke(red.edge, 5, horizontal('#70111440', [0.3, '#ffffff30'], [0.6, '#70111400'], '#70111470'))),
  ];
}

function stallArt() {
  const side = [at(730, 420, balloons(), { scale: 1.25, rotate: 6 }), at(600, 0, pole())];
  const lamp = (i) => [bulb((i - 7) * 88, 428, 12), halo((i - 7) * 88, 428, 34)];
  return picture(1860, 1100, at(930, 600, [
    cloth(), side, at(0, 0, side, { scale: [-1, 1] }),
    shadowed(at(0, -530, awning({ top: 1160, bottom: 1400, height: 92, stripes: 15 })), { dy: 10, blur: 6 }),
    place(plankArt(1560, 116), 0, 436), times(15, lamp),
  ]));
}

/** '0' is a try that is left, and '1' one that a firecracker has used up. */
function ticket(character) {
  const paper = path('M-54-36H54V-11a11 11 0 0 0 0 22V36H-54V11a11 11 0 0 0 0-22Z', stroke(gold.edge, 4, lit(gold)));
  const whole = at(0, 0, [paper, rect(-36, -26, 72, 52, 6, stroke(gold.dark, 3)),
    star(0, 1, 24, 11, stroke(red.edge, 2, lit(red)))], { rotate: -10 });
  if (character === '0') return shadowed(whole, { dy: 3, blur: 2 });
  return [at(0, 0, greyed(whole), { opacity: 0.35 }), outlined(icon('firecracker', 0, 0, 88), wood.edge, 3)];
}

const stock = (iconName, label, frame, x) => (
  counter({ icon: iconName, label }, frame, { width: 190, pin: 'right', at: [x, 0] }));

// The game shows a character map at half its size.
const tries = glyphAtlas({ first: '0', last: '1', width: 2 * TICKET.width, height: 2 * TICKET.height },
  (character) => at(0, 0, ticket(character), { scale: 2 }));

export default [
  image('ui/UI/lottery_tries.png', tries, { density: 1 }),
  screen('ui/UILottery.csb', [
    panel('Panel_Stall', { size: [1860, 1000], pin: 'center', at: [0, -BAR_HEIGHT / 2] }, [
      imageView('Image_Stall', stallArt(), { at: [0, 50] }),
      sign('Image_Tries', { width: 540, at: [0, 478] }, node('AtlasText', 'AtlasLabel_Life', {
        text: '000', file: 'ui/UI/lottery_tries.png', cell: [TICKET.width, TICKET.height], first: '0', at: [0, 7],
      })),
    ]),
    edgeBar('Panel_Top', 'top', { height: BAR_HEIGHT }, [
      counter({ icon: 'Image_Coin', label: 'Label_Coin' }, '#kit_coin.png', { width: 420, pin: 'left', at: [290, 0] }),
      stock('Image_Wild', 'Label_WildCount', '#pack_poker_gold_small.png', -575),
      stock('ImageVolcanic', 'Label_VolcanicCount', '#pack_poker_shell.png', -352),
      stock('Image_Free', 'Label_FreeCount', '#pack_free.png', -115),
    ]),
  ]),
];
