// The goods of the desktop's test store. The game decides what each one gives; the store only knows its price.
import { table } from '#assets';

const packs = (name, cents) => cents.map((price, index) => [`${name} ${index + 1}`, price]);

const goods = [
  ['Bundle', 1999],
  ...packs('Coins', [199, 499, 999, 1999]),
  ...packs('Volcanic cards', [399, 999, 1999, 2999]),
  ...packs('Wild cards', [199, 499, 999, 1999]),
];

function row([name, price], index) {
  const amount = (price / 100).toFixed(2);
  return { shopId: index + 1, name, price, priceStr: amount, des: `$${amount}` };
}

export default table('ShopInfo.spinfo', ['shopId', 'name', 'price', 'priceStr', 'des'], goods.map(row));
