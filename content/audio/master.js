// Brings sounds to an even loudness and writes them as WAV files.
import { file } from '#assets';
import { perform } from './score.js';
import { fromDecibels, inRoom, sampleRate, samplesIn } from './signal.js';

const effectLoudness = -19;
const musicLoudness = -22;
const ceiling = fromDecibels(-5);
const inaudible = fromDecibels(-62);

export const peakOf = (signal) => signal.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The RMS level of the loudest 0.15 s, which is about the span over which the ear sums a sound. */
export function loudnessOf(signal) {
  const span = samplesIn(0.15);
  let [energy, most] = [0, 0];
  for (let i = 0; i < signal.length; i++) {
    energy += signal[i] ** 2 - (i < span ? 0 : signal[i - span] ** 2);
    most = Math.max(most, energy);
  }
  return Math.sqrt(most / span);
}

function levelled(channels, decibels) {
  const level = Math.min(...channels.flatMap((channel) => (
    [fromDecibels(decibels) / loudnessOf(channel), ceiling / peakOf(channel)])));
  return channels.map((channel) => channel.map((sample) => sample * level));
}

function wav(channels) {
  const frameSize = 2 * channels.length;
  const bytes = Buffer.alloc(44 + channels[0].length * frameSize);
  bytes.write('RIFF....WAVEfmt ....................data');
  [[4, bytes.length - 8], [16, 16], [24, sampleRate], [28, sampleRate * frameSize], [40, bytes.length - 44]]
    .forEach(([offset, value]) => bytes.writeUInt32LE(value, offset));
  [[20, 1], [22, channels.length], [32, frameSize], [34, 16]]
    .forEach(([offset, value]) => bytes.writeUInt16LE(value, offset));
  channels.forEach((channel, side) => channel.forEach((sample, i) => (
    bytes.writeInt16LE(Math.round(sample * 32767), 44 + i * frameSize + 2 * side))));
  return bytes;
}

/** A sound effect: `play()` gives its signal, and `trim` is how many decibels it differs from the others. */
export function effect(id, name, play, trim = 0) {
  const render = () => {
    const [signal] = levelled([inRoom(play(), { wet: 0.35, seconds: 0.6 })], effectLoudness + trim);
    return [signal.subarray(0, signal.findLastIndex((sample) => Math.abs(sample) > inaudible) + 1)];
  };
  return { id, fileName: `${name}.wav`, render };
}

/** Effects with consecutive ids; `play(index)` gives each one's signal. */
export function effectRun(firstId, count, name, play, trim) {
  return Array.from({ length: count }, (_, i) => effect(firstId + i, `${name}_${i + 1}`, () => play(i), trim));
}

export function music(id, name, piece, trim = 0) {
  return { id, fileName: `${name}.wav`, render: () => levelled(perform(piece), musicLoudness + trim) };
}

export const soundFiles = (sounds) => sounds.map(({ fileName, render }) => file(`music/${fileName}`, wav(render())));
