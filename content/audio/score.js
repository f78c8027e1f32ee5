// Plays a piece: sections of chords and melody, over an accompaniment that is the same in every bar.
import { seededRandom } from '../art/random.js';
import { pitchOf } from './instruments.js';
import { addInto, inRoom, noise, samplesIn } from './signal.js';

const ringOut = 2;
const room = { wet: 0.75, seconds: 1.5 };

/** Each chord as its root, its alternate bass note, and four voices that lead smoothly into the others'. */
const voicings = {
  C: 'C3 G2 G3 C4 E4 G4',
  Dm: 'D3 A2 A3 D4 F4 A4',
  Em: 'E2 B2 G3 B3 E4 G4',
  F: 'F2 C3 A3 C4 F4 A4',
  G: 'G2 D3 G3 B3 D4 G4',
  G7: 'G2 D3 G3 B3 D4 F4',
  Am: 'A2 E2 A3 C4 E4 A4',
};

export const shaker = () => noise(5200, 4200, 0.08);

/** Reads 'E5 G5:1.5 -:.5 | ...': notes and rests with their beats (default 1), bar by bar. */
function melodyNotes({ melody, chords }, beatsPerBar) {
  const bars = melody.split('|');
  if (bars.length !== chords.split(' ').length) throw new Error(`the melody does not match the chords ${chords}`);
  return bars.flatMap((bar, index) => {
    let beat = index * beatsPerBar;
    const written = bar.trim().split(/\s+/).map((token) => {
      const [note, beats = 1] = token.split(':');
      beat += Number(beats);
      return { note, beat: beat - beats, beats: Number(beats) };
    });
    if (beat !== (index + 1) * beatsPerBar) throw new Error(`the bar "${bar.trim()}" has the wrong length`);
    return written.filter(({ note }) => note !== '-');
  });
}

/** A pattern lists `[beat, ...voices]`; voices that start together are strummed. */
function accompanimentNotes({ pattern, beats = 1 }, chords, beatsPerBar) {
  return chords.split(' ').flatMap((chord, bar) => pattern.flatMap(([beat, ...voices]) => voices.map((voice, i) => (
    { note: voicings[chord].split(' ')[voice], beat: bar * beatsPerBar + beat + i * 0.02, beats }))));
}

function performance({ sections, accompaniment, beatsPerBar }) {
  let length = 0;
  const played = sections.flatMap((section) => {
    const start = length;
    length += section.chords.split(' ').length * beatsPerBar;
    const parts = [
      ...section.leads.map((part) => [part, melodyNotes(section, beatsPerBar)]),
      ...(section.accompaniment ?? accompaniment).map((part) => (
        [part, accompanimentNotes(part, section.chords, beatsPerBar)])),
    ];
    return parts.flatMap(([part, notes]) => notes.map((note) => ({ ...part, ...note, beat: start + note.beat })));
  });
  return { played, length };
}

/** What rings past the end is heard over the beginning, so that the loop has no seam. */
function wrapped(channel, length) {
  return addInto(channel.slice(0, length), channel.subarray(length), 0);
}

/** The left and right channels. A part has an `instrument`, a `level`, and optionally `pan` (-1 to 1) and `octave`. */
export function perform(piece) {
  const { tempo, swing = 0, loops } = piece;
  const { played, length } = performance(piece);
  const secondsAt = (beat) => (beat + (beat % 1 >= 0.5 ? swing : 0)) * 60 / tempo;
  const channels = [-1, 1].map(() => new Float32Array(samplesIn(secondsAt(length) + ringOut)));
  const random = seededRandom(tempo);
  const sounded = new Map();
  for (const { instrument, note, beat, beats, level, pan = 0, octave = 0 } of played) {
    if (!sounded.has(instrument)) sounded.set(instrument, {});
    const signal = sounded.get(instrument)[[note, octave, beats]] ??= (
      instrument(pitchOf(note) * 2 ** octave, beats * 0.9 * 60 / tempo));
    const touch = level * random.between(0.85, 1) * (beat % 1 < 0.25 ? 1 : 0.8);
    const offset = samplesIn(secondsAt(beat) + random() * 0.008);
    [1 - pan, 1 + pan].forEach((share, side) => addInto(channels[side], signal, offset, touch * Math.sqrt(share)));
  }
  const heard = channels.map((channel, side) => inRoom(channel, { ...room, spread: side * 29 }));
  return loops ? heard.map((channel) => wrapped(channel, samplesIn(secondsAt(length)))) : heard;
}
