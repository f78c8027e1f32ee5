// A small model of the game and of a player who looks a few cards ahead. It never runs out of stock or fuse, and so
// learns from one game how much of each that game needed.
import { roll } from './chance.js';
import { reach } from './table.js';

// What a card is, and what it goes with, are sets of bits: thirteen ranks, then four suits.
const everything = (1 << 17) - 1;
const suitBits = 15 << 13;
const suitsOf = { H: 1 << 13, D: 1 << 14, S: 1 << 15, C: 1 << 16, R: 3 << 13, B: 12 << 13 };
const dealtSuits = { H: [0], D: [1], S: [2], C: [3], R: [0, 1], B: [2, 3] };
const wrap = (rank) => (rank + 25) % 13 + 1;
const bitOf = (rank) => 1 << (wrap(rank) - 1);
const besides = (rank) => bitOf(rank - 1) | bitOf(rank + 1);

const rewardLengths = { coins: 4, card: 5, joker: 6 };
const firstRewards = [['coins', 'card'], ['card', 'coins'], ['card', 'card', 'coins']];
const partners = { groundhog: 'hammer', hammer: 'groundhog' };
const rankSteps = { rising: 1, falling: -1 };
const worths = { card: 10, uncovering: 6, bomb: 60 };
const foresight = 3;
const curtainClosed = 0;
const viewWidth = 974 + reach.x;
/** A wild reward is shuffled into the stock, and comes up about this often. */
const jokerChance = 0.15;

class Piece {
  rank = 0;
  is = 0;
  takes = 0;
  planned = false;
  gone = false;
  below = [];

  constructor(card) {
    this.card = card;
    this.kind = card.kind;
    this.covers = card.above.length;
    this.decoration = card.decoration?.name ?? '';
    this.counter = card.decoration?.start ?? card.count ?? 0;
    this.turns = 0;
    this.slots = card.slots?.map((slot) => suitsOf[slot] ?? bitOf(slot));
  }

  show(rank, suits) {
    this.rank = wrap(rank);
    this.is = bitOf(rank) | suits;
    this.takes = besides(rank);
  }

  fits(other) {
    return ((this.takes & other.is) | (this.is & other.takes)) !== 0 && !this.isShut;
  }

  get isShut() {
    return this.counter === curtainClosed && (this.decoration === 'blueCurtain' || this.decoration === 'redCurtain');
  }
}

const plainStock = { kind: 'plain', above: [] };

export class Trial {
  /** The most stock cards that the game was ever short of, the first waste card included. */
  stockNeeded = 0;
  /** The most turns that a bomb lay exposed. */
  fuseNeeded = 0;
  stockUsed = 0;
  score = 0;

  #exposed = [];
  #waste = new Piece(plainStock);
  #wasteBefore = new Piece(plainStock);
  #help = 0;
  #streak = 0;
  #collected = 0;
  #colours = 0;
  #jokers = 0;

  /** `below` lists, for each card, the indices of those it lies on. */
  constructor({ cards, scrolls, opening }, below, random) {
    this.random = random;
    this.scrolls = scrolls;
    this.pieces = cards.map((card) => new Piece(card));
    this.pieces.forEach((piece, i) => { piece.below = below[i]; });
    this.left = cards.length;
    this.rewards = [...random.pick(firstRewards)];
    this.#deal();
    this.#exposed = this.pieces.filter(({ covers }) => covers === 0);
    this.#look();
    this.#draw();
    if (opening) this.#waste.show(opening, this.#anySuit());
  }

  play() {
    while (this.left > 0) {
      const piece = this.#choose();
      if (piece) this.#tap(piece);
      else this.#draw();
      this.#endTurn();
    }
    return this;
  }

  #anySuit(letter) {
    return 1 << (13 + (letter ? this.random.pick(dealtSuits[letter]) : roll(this.random, 0, 3)));
  }

  #deal() {
    const chains = {};
    for (const piece of this.pieces) {
      const { kind, suit, rank, chain } = piece.card;
      if (kind === 'plain' || kind === 'wild') piece.show(rank ?? roll(this.random, 1, 13), this.#anySuit(suit));
      if (kind === 'wild') {
        piece.is |= bitOf(piece.rank + 1);
        piece.takes |= besides(piece.rank + 1);
      }
      if (kind === 'colour') piece.is = piece.takes = suitsOf[suit] ?? everything;
      if (chain) (chains[chain.key] ??= [])[chain.position] = piece;
    }
    for (const run of Object.values(chains)) {
      for (let i = 1; i < run.length; i++) run[i].show(run[i - 1].rank + this.#eitherWay(), run[i].is & suitBits);
    }
  }

  #eitherWay() {
    return this.random() < 0.5 ? 1 : -1;
  }

  #look() {
    if (!this.scrolls) {
      this.inView = this.#exposed;
      return;
    }
    const leftmost = this.pieces.reduce((x, piece) => (piece.gone ? x : Math.min(x, piece.card.x)), Infinity);
    this.inView = this.#exposed.filter(({ card }) => card.x <= leftmost + viewWidth);
  }

  /** A pair first, then the card that starts the best run, and a magnet when nothing fits. */
  #choose() {
    let [best, bestWorth, magnet] = [undefined, 0, undefined];
    for (const piece of this.inView) {
      if (piece.is === 0 && this.#partnerOf(piece)) return piece;
      if (piece.kind === 'magnet') magnet = piece;
      if (!piece.fits(this.#waste)) continue;
      if (best && bestWorth === 0) bestWorth = this.#worthOfRun(best, foresight);
      const worth = best ? this.#worthOfRun(piece, foresight) : 0;
      if (!best || worth > bestWorth) [best, bestWorth] = [piece, worth];
    }
    return best ?? magnet;
  }

  #worthOfRun(piece, depth) {
    if (piece.decoration === 'vine') return worths.card;
    let [own, rest] = [piece.decoration === 'bomb' ? worths.bomb : worths.card, 0];
    for (const i of piece.below) own += this.pieces[i].covers === 1 ? worths.uncovering : 1;
    if (depth === 1) return own;
    piece.planned = true;
    for (const next of this.inView) {
      if (!next.planned && next.fits(piece)) rest = Math.max(rest, this.#worthOfRun(next, depth - 1));
    }
    piece.planned = false;
    return own + 0.95 * rest;
  }

  #partnerOf({ kind }) {
    return partners[kind] && this.inView.find((other) => other.kind === partners[kind]);
  }

  #tap(piece) {
    this.#help = 0;
    if (piece.kind === 'magnet') this.#attract(piece);
    else if (piece.is === 0) [piece, this.#partnerOf(piece)].forEach((each) => this.#take(each));
    else if (piece.decoration === 'vine') this.#cutVine(piece);
    else this.#playCard(piece);
  }

  #playCard(piece) {
    if (piece.decoration === 'butterfly') {
      const targets = this.inView.filter((other) => other !== piece && other.is !== 0 && !other.isShut);
      if (targets.length > 0) this.#take(this.random.pick(targets));
    }
    this.#take(piece);
    [this.#wasteBefore, this.#waste] = [this.#waste, piece];
    this.#collect(piece);
  }

  #cutVine(piece) {
    piece.decoration = '';
    [this.#waste, this.#wasteBefore] = [this.#wasteBefore, new Piece(plainStock)];
    this.#unlockWith(piece);
  }

  #attract(magnet) {
    const wanted = suitsOf[magnet.card.suit] ?? everything;
    this.inView.filter((piece) => piece.is & wanted && !piece.isShut).forEach((piece) => this.#take(piece));
    this.#remove(magnet);
  }

  #take(piece) {
    this.score += 100 + 50 * this.#streak++;
    this.#remove(piece);
    this.#unlockWith(piece);
    if (piece.decoration !== 'gem') return;
    const tortoise = this.pieces.find(({ kind, counter }) => kind === 'tortoise' && counter > 0);
    if (tortoise) tortoise.counter--;
  }

  #unlockWith({ is }) {
    const lock = this.#exposed.find(({ slots }) => slots !== undefined && slots.some((slot) => slot & is));
    if (!lock) return;
    lock.slots.splice(lock.slots.findIndex((slot) => slot & is), 1);
    if (lock.slots.length === 0) [lock, ...lock.below.map((i) => this.pieces[i])].forEach((each) => this.#remove(each));
  }

  #remove(piece) {
    piece.gone = true;
    this.left--;
    this.#exposed.splice(this.#exposed.indexOf(piece), 1);
    for (const i of piece.below) if (--this.pieces[i].covers === 0) this.#exposed.push(this.pieces[i]);
    this.#look();
  }

  /** A run of one colour earns its reward twice. */
  #collect({ is }) {
    this.#colours = (this.#collected > 0 ? this.#colours : 0) | (is & suitsOf.R ? suitsOf.R : suitsOf.B);
    if (++this.#collected < rewardLengths[this.rewards[0]]) return;
    const reward = this.rewards.shift();
    this.#collected = 0;
    if (this.rewards.length === 0) this.rewards.push(this.random() < 0.3 ? 'joker' : 'card');
    if (reward === 'coins') this.score += 100;
    else this.stockUsed -= this.#colours === suitsOf.R || this.#colours === suitsOf.B ? 2 : 1;
    if (reward === 'joker') this.#jokers++;
  }

  #draw() {
    this.#streak = this.#collected = 0;
    this.stockNeeded = Math.max(this.stockNeeded, ++this.stockUsed);
    [this.#wasteBefore, this.#waste] = [this.#waste, new Piece(plainStock)];
    if (this.#jokers > 0 && this.random() < jokerChance * this.#jokers) {
      this.#jokers--;
      this.#waste.is = this.#waste.takes = everything;
    } else {
      this.#waste.show(this.#biasedRank(), this.#anySuit());
    }
  }

  /** The longer the player goes without a move, the nearer the stock's ranks come to one on the table. */
  #biasedRank() {
    const aims = this.inView.filter(({ kind }) => kind === 'plain');
    if (aims.length === 0) return roll(this.random, 1, 13);
    this.#help = Math.min(this.#help + 1, 5);
    const aim = this.random.pick(aims);
    return aim.rank + (rankSteps[aim.decoration] ?? 0) + this.#eitherWay() * roll(this.random, 1, 7 - this.#help);
  }

  #endTurn() {
    for (const piece of this.inView) if (piece.decoration !== '') this.#tick(piece);
    for (let piece; (piece = this.inView.find(leavesUnasked));) {
      if (piece.kind === 'give') this.stockUsed -= piece.counter || roll(this.random, 1, 6);
      if (piece.kind === 'colour') this.#playCard(piece);
      else this.#remove(piece);
    }
  }

  #tick(piece) {
    // A card does not count the turn that uncovered it.
    if (piece.turns++ === 0 && piece.card.above.length > 0) return;
    const { decoration } = piece;
    if (decoration === 'bomb') this.fuseNeeded = Math.max(this.fuseNeeded, piece.turns);
    else if (decoration in rankSteps) piece.show(piece.rank + rankSteps[decoration], piece.is & suitBits);
    else if (decoration === 'lightning') this.#countDown(piece);
    else if (decoration === 'blueCurtain' || decoration === 'redCurtain') {
      piece.counter = (piece.counter + 2) % 3;
      if (piece.isShut && decoration === 'redCurtain') piece.show(roll(this.random, 1, 13), this.#anySuit());
    }
  }

  #countDown(piece) {
    if (--piece.counter > 0) return;
    piece.counter = piece.card.decoration.start;
    this.stockUsed += piece.turns > piece.counter + 1 ? 2 : 1;
  }
}

function leavesUnasked({ kind, counter, is }) {
  if (kind === 'plain') return false;
  return kind === 'give' || kind === 'dollar' || is === everything || (kind === 'tortoise' && counter === 0);
}
