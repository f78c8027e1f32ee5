// Special cards and the decorations that cards carry.
import {
  after, bell, clinks, effect, effectRun, flick, gain, glide, guitar, kalimba, knock, marimba, noise, noteAbove, notes,
  pop, repeated, rising, rustle, scale, scattered, soundFiles, swelling, thud, together, twinkle, whoosh,
} from '#audio';

const cardGiven = (instrument) => (step) => together(gain(0.6, flick()), notes(instrument, noteAbove('C5', step)));
const cardRise = (instrument) => together(gain(0.8, whoosh(400, 2000, 0.4)), scale(instrument, 'G4', 4, 0.08));
const spring = (from, to, seconds) => glide(from, to, seconds, { wobble: 0.07 });
const crackle = (count, seconds) => scattered(count, seconds, (random) => noise(random.between(1200, 4500), 900, 0.03));
const rumble = (seconds) => together(noise(900, 60, seconds), glide(120, 38, seconds * 0.7));
const wingbeats = () => repeated(10, 0.065, (i) => noise(700 + 60 * i, 1100, 0.05, { envelope: swelling, seed: i }));
const rollingDie = () => scattered(11, 0.8, (random) => knock(random.pick(['G5', 'A5', 'C6', 'D6'])));

export const sounds = [
  effect(42, 'colour_wild', () => together(scale(guitar, 'C5', 6, 0.035), after(0.2, gain(0.3, twinkle(3, 0.2))))),
  effect(21, 'give_card_rise', () => cardRise(kalimba), -2),
  ...effectRun(22, 5, 'give_card', cardGiven(kalimba), -2),
  effect(53, 'dice_card_rise', () => cardRise(marimba), -2),
  effect(54, 'dice_roll', rollingDie, -3),
  effect(37, 'dice_tick', () => knock('A5'), -6),
  ...effectRun(55, 6, 'dice_card', cardGiven(marimba), -2),
  effect(32, 'unlock_fly', () => together(wingbeats(), whoosh(600, 2400, 0.55)), -5),
  effect(33, 'unlock_hit', () => together(pop('E5'), after(0.04, gain(0.4, notes(bell, 'G6')))), -1),
  effect(34, 'lock_opens', () => together(whoosh(2400, 600, 0.9), gain(0.5, notes(bell, 'C5 G5 C6 E6 G6', 0.09)))),
  effect(44, 'groundhog_appears', () => together(rustle(0.15), after(0.1, spring(260, 900, 0.35))), -2),
  effect(45, 'groundhog_hop', () => spring(220, 660, 0.28), -3),
  effect(47, 'hammer_hit', () => together(thud(), knock('G4'), after(0.1, gain(0.2, twinkle(3, 0.25)))), 1),
  effect(51, 'magnet_opens', () => together(
    glide(98, 262, 1.1, { envelope: swelling, wobble: 0.05 }), whoosh(200, 900, 1.1)), -1),
  effect(52, 'magnet_pull', () => together(glide(784, 196, 0.26, { envelope: swelling }), whoosh(2200, 400, 0.26)), -4),
  effect(83, 'tortoise_gem', () => notes(bell, 'A5 E6', 0.06), -2),
  effect(84, 'dollar_card_arrives', () => together(whoosh(500, 2600, 0.5), after(0.2, gain(0.5, twinkle(7, 0.5)))), -1),
  effect(85, 'dollar_card_payout', () => together(notes(bell, 'C6 E6 G6 C7', 0.06), after(0.25, twinkle(5, 0.4))), -1),

  effect(9, 'bomb_tick', () => together(knock('E5'), after(0.13, knock('C5')), gain(0.12, crackle(8, 0.3))), -4),
  effect(38, 'bomb_explodes', () => together(rumble(1.3), thud(0.4), gain(0.4, crackle(14, 0.6))), 3),
  effect(31, 'value_step', () => together(knock('G5'), after(0.06, knock('C6'))), -7),
  effect(35, 'vine_burst', () => together(knock('D4'), crackle(6, 0.12), gain(0.5, rustle(0.4))), -2),
  effect(39, 'vine_throw', () => together(whoosh(400, 3200, 0.2, rising), after(0.17, flick())), -2),
  effect(49, 'butterfly_fly', () => together(wingbeats(), gain(0.15, twinkle(4, 0.6))), -6),
  effect(50, 'butterfly_hit', () => together(pop('A4'), gain(0.5, notes(bell, 'E6 A6', 0.05))), -2),
  effect(79, 'card_fall', () => glide(1047, 330, 0.55, { envelope: swelling }), -8),
  effect(61, 'bonus_coins', () => together(notes(bell, 'G5 C6', 0.07), clinks(5, 0.35)), -1),
  effect(81, 'lightning', () => together(crackle(16, 0.22), after(0.08, rumble(1))), 1),
  effect(82, 'card_curtain', () => together(whoosh(900, 2600, 0.3), gain(0.08, clinks(4, 0.25))), -6),
];

export default () => soundFiles(sounds);
