// The store: four market stalls, which together just fit the narrowest screen.
import { palette } from '#art';
import { button, closeButton, emblemArt, goods, imageView, label, list, panel, rays, screen } from '#kit';
import { cardGoods } from '../../ui/cardIcons.js';
import { purseBar } from './purseBar.js';
import { haloArt, stallArt, tagArt } from './stall.js';
import { chest, coinChest, fan, mound, small } from './treasure.js';

const height = 960;
const [bundleWidth, packWidth] = [490, 466];
const slotHeight = 192;
const firstShelf = 334;
const shelves = [0, 1, 2, 3].map((i) => firstShelf + i * slotHeight);
const popularSlot = 2;

const fromTop = (y, x = 0) => ({ pin: 'top', at: [x, -y] });
const count = (name, text, options) => label(name, text, { style: 'light', ...options });

function stall(number, width, material, shelfTops, children) {
  const size = [width, height];
  return panel(`Panel_Item${number}`, { size }, panel('Panel_Item_Bg', { size }, [
    imageView('Image_Stall', stallArt(size, material, shelfTops)), children,
  ]));
}

function slot(drawing, i) {
  const goodsAt = [-106, -6];
  return panel(`Panel_${i + 1}`, { size: [packWidth, slotHeight], ...fromTop(shelves[i] - slotHeight / 2) }, [
    imageView('Image_Halo', haloArt(210), { at: goodsAt }),
    imageView('Image_Goods', emblemArt(drawing, 180), { at: goodsAt, fit: 150 + 10 * i }),
    count('Label_GoodsCount', '15,000', { fontSize: 58, at: [88, 42], maxWidth: 200 }),
    button('Button_Buy', '$1.99', { size: [216, 96], at: [88, -44], fontSize: 46 }),
    i === popularSlot && imageView('Image_Popular', tagArt(176, 54), { at: [-128, 74], rotation: -10 },
      label('Label_Popular', 'Popular', { style: 'light', fontSize: 32, at: [0, 3], maxWidth: 130 })),
  ]);
}

const packStall = (number, material, drawings) => stall(number, packWidth, material, shelves, drawings.map(slot));
const hands = (card) => [2, 3, 4, 5].map((cards) => fan(card, cards));

const hoard = chest([
  small(cardGoods.wildCard, -20, -24, 46, -12), small(cardGoods.volcanicCard, 20, -24, 46, 26),
  mound(goods.coin, 20).slice(1), small(goods.life(), 0, -16, 30),
], palette.red);

function bundleItem(name, picture, x) {
  return [
    imageView(`${name}_Icon`, picture, { fit: 112, ...fromTop(648, x) }),
    count(name, '10', { fontSize: 58, maxWidth: 120, ...fromTop(728, x) }),
  ];
}

const bundleStall = stall(1, bundleWidth, palette.purple, [456, 772, shelves.at(-1)], [
  rays('Image_Rays', { fit: 400, ...fromTop(310) }),
  imageView('Image_Hoard', emblemArt(hoard, 350), fromTop(318)),
  imageView('Image_Coins', '#pack_gold.png', { fit: 92, ...fromTop(532, -140) }),
  count('Label_CoinCount', '90,000', { fontSize: 76, maxWidth: 270, ...fromTop(532, 48) }),
  bundleItem('Label_FreeCount', '#pack_free.png', -132),
  bundleItem('Label_WildCount', '#pack_poker_gold_small.png', 0),
  bundleItem('Label_VanCount', '#pack_poker_shell.png', 132),
  button('Button_Buy', '$19.99', { size: [360, 124], fontSize: 62, ...fromTop(852) }),
]);

const width = bundleWidth + 3 * packWidth;

// The game centres the content on the screen; the stalls stand low in it, clear of the top bar.
export default screen('ui/UIShop.csb', [
  panel('Panel_Content', { size: [width, height + 150] },
    list('ListView_Shop', { direction: 'horizontal', gap: 0, size: [width, height], position: [0, 0] }, [
      bundleStall,
      packStall(2, palette.orange, [goods.coins(), goods.coinHeap(), goods.coinSack(), coinChest()]),
      packStall(3, palette.blue, hands(cardGoods.wildCard)),
      packStall(4, palette.teal, hands(cardGoods.volcanicCard)),
    ])),
  purseBar(closeButton('Button_Close', { pin: 'right', at: [-100, -4] })),
]);
