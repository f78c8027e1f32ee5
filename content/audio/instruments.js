// An instrument takes a pitch and how long the note is held, and gives a signal.
import { gain, generate, noise, swelling, together, turn } from './signal.js';

const highestPartial = 9000;
const stepOf = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** The pitch of a note such as 'C5' or 'F#4'. */
export function pitchOf(note) {
  const [, letter, sharp, octave] = note.match(/^([A-G])(#?)(\d)$/);
  return 440 * 2 ** ((stepOf[letter] + sharp.length - 9) / 12 + Number(octave) - 4);
}

/** Rings for its own time, however long it is held. A partial is [ratio, level, how much faster it dies]. */
function struck(ring, partials) {
  const partial = (pitch, level, seconds) => (
    generate(seconds, (time, progress) => level * Math.sin(turn * pitch * time) * Math.exp(-6 * progress)));
  return (pitch) => together(partials
    .filter(([ratio]) => ratio * pitch < highestPartial)
    .map(([ratio, level, haste]) => partial(pitch * ratio, level, ring / haste)));
}

/** Sounds while it is held, with a vibrato that sets in gently. */
function blown({ harmonics, attack, release, vibrato }) {
  return (pitch, seconds = 0.2) => generate(seconds + release, (time) => {
    const phase = turn * pitch * time + vibrato * pitch / 5 * Math.min(1, time / 0.5) * Math.sin(turn * 5 * time);
    const opening = Math.min(1, time / attack);
    const closing = Math.min(1, (seconds + release - time) / release) ** 2;
    const level = opening * closing * (0.75 + 0.25 * Math.exp(-3 * time));
    return level * harmonics.reduce((sum, share, i) => sum + share * opening ** i * Math.sin((i + 1) * phase), 0);
  });
}

export const marimba = struck(0.7, [[1, 1, 1], [4, 0.28, 4], [9.9, 0.07, 12]]);
export const kalimba = struck(1.8, [[1, 1, 1], [2, 0.16, 2], [3, 0.07, 4], [5.9, 0.08, 12]]);
export const bell = struck(1.1, [[1, 1, 1], [2, 0.25, 1.6], [3.01, 0.12, 2.6], [5.4, 0.05, 6]]);
export const woodblock = struck(0.09, [[1, 1, 1], [2.4, 0.4, 1.8], [4.1, 0.15, 3]]);
export const metal = struck(0.26, [[1, 1, 1], [1.51, 0.45, 1.3], [2.74, 0.3, 2]]);
export const bass = struck(1.9, [[1, 1, 1], [2, 0.55, 1.5], [3, 0.22, 2.5], [4, 0.08, 4]]);

const stringPartials = [0.6, 0.36, 0.22, 0.1, 0.03, 0.05, 0.03].map((level, i) => [i + 1, level, 1 + i * 0.55]);
export const guitar = struck(2, stringPartials);
export const ukulele = struck(0.55, stringPartials);

const pipe = blown({ harmonics: [1, 0.26, 0.11, 0.03], attack: 0.05, release: 0.14, vibrato: 0.004 });
const reed = blown({ harmonics: [0.5, 0.2, 0.1, 0.04], attack: 0.45, release: 0.7, vibrato: 0.001 });

export const horn = blown({ harmonics: [0.7, 0.5, 0.3, 0.17, 0.08], attack: 0.035, release: 0.12, vibrato: 0.003 });

export function strings(pitch, seconds) {
  return together(reed(pitch * 0.998, seconds), gain(0.6, reed(pitch * 1.002, seconds)));
}

export function flute(pitch, seconds) {
  const breath = noise(pitch * 2, pitch * 2, 0.12, { envelope: swelling, width: 0.3 });
  return together(pipe(pitch, seconds), gain(0.07, breath));
}
