// A slow waltz that stays behind the sounds of play.
import { bass, flute, guitar, kalimba, music, soundFiles, strings } from '#audio';

const thumbs = { instrument: kalimba, level: 0.55, pan: -0.2 };
const breath = { instrument: flute, level: 0.3, pan: -0.1 };

const band = [
  { instrument: guitar, level: 0.38, pan: 0.35, pattern: [[0.5, 2], [1, 3], [1.5, 4], [2, 5], [2.5, 3]] },
  { instrument: bass, level: 0.42, pattern: [[0, 0]] },
  { instrument: strings, level: 0.08, pan: -0.4, beats: 3, pattern: [[0, 2, 3, 4]] },
];

const opening = 'G4 C5 E5 | E5:2 C5 | A4 C5 F5 | D5:3';
const question = { chords: 'C Am F G C Am Dm G', melody: `${opening} | E5 G5 E5 | C5:2 A4 | F5:1.5 E5:.5 D5 | B4:3` };
const answer = {
  chords: 'C Am F G F C G7 C',
  melody: `${opening} | A5:1.5 G5:.5 F5 | E5 G5 C5 | D5:1.5 C5:.5 B4 | C5:3`,
};
const bridge = {
  chords: 'Am Em F C Dm Am F G',
  melody: 'A5:2 E5 | G5:2 B4 | C5 F5 A5 | G5:3 | F5:2 A4 | C5 E5 A5 | A5 F5 C5 | D5:3',
};
const lull = {
  chords: 'F C F C Dm Em F G7',
  melody: '- A4 C5 | E5:3 | - A4 C5 | G4:3 | - F4 A4 | B4:3 | C5:2 A4 | B4:3',
};

export const sounds = [music(48, 'board', {
  tempo: 96,
  beatsPerBar: 3,
  loops: true,
  accompaniment: band,
  sections: [
    { ...question, leads: [thumbs] },
    { ...answer, leads: [thumbs] },
    { ...bridge, leads: [breath] },
    { ...answer, leads: [thumbs, { ...breath, level: 0.18, octave: -1 }] },
    { ...lull, leads: [thumbs] },
  ],
}, -2)];

export default () => soundFiles(sounds);
