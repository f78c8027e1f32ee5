// The daily tasks and their descriptions. The game deals five one-star tasks a day, two with two stars and one with
// three, and one of the extra tasks.
import { table, texts } from '#assets';

/** A multiple of the entry cost of the player's highest level, so that coin tasks keep pace with the player. */
const entryCosts = (factor, minimum) => `K*${factor},${minimum}`;

const collectCoins = (n) => ({ c: 1, ct: 'S', n });
const spendCoins = (n) => ({ c: 1, ct: 'U', n });
const clearCards = (n, ct) => ({ c: 2, ct, n });
const winLevels = (n) => ({ c: 4, ct: 'T', n });
const playLevels = (n) => ({ c: 4, ct: 'P', n });

// Ranges of ranks are left out: the task's bubble can show only one rank.
const kind = { any: 'W', red: 'R', black: 'B', someSuit: 'G', someRank: '0' };

const coins = (factor, minimum) => ({ rt: 1, rc: entryCosts(factor, minimum) });
const volcanoes = (rc) => ({ rt: 2, rc });
const wildCards = (rc) => ({ rt: 3, rc });
const lives = (rc) => ({ rt: 4, rc });

const tier = (star, hours, tasks) => tasks.map(([goal, reward]) => ({ ...goal, ...reward, star, t: hours }));

const tasks = [
  ...tier(1, 2, [
    [playLevels(3), coins(0.5, 500)],
    [winLevels(2), coins(0.8, 800)],
    [clearCards(40, kind.any), coins(0.5, 500)],
    [clearCards(20, kind.red), coins(0.5, 500)],
    [clearCards(20, kind.black), coins(0.5, 500)],
    [clearCards(12, kind.someSuit), coins(0.6, 600)],
    [collectCoins(entryCosts(1.5, 1500)), coins(0.6, 600)],
    [spendCoins(entryCosts(2, 2000)), coins(0.6, 600)],
  ]),
  ...tier(2, 4, [
    [playLevels(6), lives(1)],
    [winLevels(4), wildCards(1)],
    [clearCards(25, kind.someSuit), coins(1.2, 1200)],
    [clearCards(8, kind.someRank), volcanoes(1)],
    [collectCoins(entryCosts(4, 4000)), coins(1.2, 1200)],
  ]),
  ...tier(3, 6, [
    [winLevels(6), coins(2.5, 2500)],
    [clearCards(180, kind.any), wildCards(2)],
    [clearCards(14, kind.someRank), volcanoes(2)],
    [spendCoins(entryCosts(8, 8000)), lives(2)],
  ]),
  ...tier('V', 24, [
    [winLevels(10), coins(4, 4000)],
    [playLevels(15), lives(3)],
    [clearCards(80, kind.someSuit), wildCards(3)],
    [collectCoins(entryCosts(12, 12000)), volcanoes(3)],
  ]),
];

// Keyed by the game's task type.
const descriptions = {
  1: { en: 'Collect %d coins', de: 'Sammle %d Münzen', fr: 'Gagnez %d pièces', es: 'Reúne %d monedas' },
  2: { en: 'Spend %d coins', de: 'Gib %d Münzen aus', fr: 'Dépensez %d pièces', es: 'Gasta %d monedas' },
  3: { en: 'Clear %d cards', de: 'Räume %d Karten ab', fr: 'Retirez %d cartes', es: 'Retira %d cartas' },
  5: { en: 'Win %d levels', de: 'Gewinne %d Level', fr: 'Gagnez %d niveaux', es: 'Gana %d niveles' },
  6: { en: 'Play %d levels', de: 'Spiele %d Level', fr: 'Jouez %d niveaux', es: 'Juega %d niveles' },
};

const rows = tasks.map((task, index) => ({ id: index + 1, ...task }));

export default [
  table('text/task.txt', ['id', 'c', 'ct', 'n', 'rt', 'rc', 'star', 't'], rows),
  texts('tasks', descriptions),
];
