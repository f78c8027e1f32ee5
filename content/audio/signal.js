// A signal is a Float32Array of mono samples. Times are in seconds, pitches in hertz.
import { seededRandom } from '../art/random.js';

export const sampleRate = 44100;
export const turn = 2 * Math.PI;
export const samplesIn = (seconds) => Math.round(seconds * sampleRate);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);

/** Samples `valueAt(time, progress)`, with the briefest fades so that neither end clicks. */
export function generate(seconds, valueAt) {
  const samples = new Float32Array(samplesIn(seconds));
  const [fadeIn, fadeOut] = [samplesIn(0.0015), samplesIn(Math.min(0.03, seconds / 4))];
  for (let i = 0; i < samples.length; i++) {
    const fade = Math.min(1, i / fadeIn, (samples.length - 1 - i) / fadeOut);
    samples[i] = fade * valueAt(i / sampleRate, i / samples.length);
  }
  return samples;
}

export function addInto(target, signal, offset, level = 1) {
  const count = Math.min(signal.length, target.length - offset);
  for (let i = 0; i < count; i++) target[offset + i] += signal[i] * level;
  return target;
}

export const gain = (level, signal) => signal.map((sample) => sample * level);

export function after(seconds, signal) {
  return addInto(new Float32Array(samplesIn(seconds) + signal.length), signal, samplesIn(seconds));
}

export function together(...signals) {
  const parts = signals.flat();
  const silence = new Float32Array(Math.max(...parts.map((part) => part.length)));
  return parts.reduce((sum, part) => addInto(sum, part, 0), silence);
}

/** `make(index, progress)` sounded `count` times, `step` apart. */
export function repeated(count, step, make) {
  return together(Array.from({ length: count }, (_, i) => after(i * step, make(i, i / count))));
}

// Envelopes over a progress from 0 to 1.
export const dying = (progress) => Math.exp(-5 * progress) * (1 - progress);
export const swelling = (progress) => Math.sin(Math.PI * progress) ** 2;
export const rising = (progress) => swelling(progress ** 2.5);

const between = (from, to, progress) => from * (to / from) ** progress;

/** A soft tone that slides between two pitches; `wobble` is the depth of its vibrato. */
export function glide(from, to, seconds, { envelope = dying, wobble = 0 } = {}) {
  let phase = 0;
  return generate(seconds, (time, progress) => {
    phase += turn * between(from, to, progress) * (1 + wobble * Math.sin(turn * 17 * time)) / sampleRate;
    return (Math.sin(phase) + 0.15 * Math.sin(2 * phase)) * envelope(progress);
  });
}

/** Noise through a band that slides between two pitches, with its hiss taken off. */
export function noise(from, to, seconds, { envelope = dying, width = 0.8, seed = 1 } = {}) {
  const random = seededRandom(seed);
  let [low, band, smooth] = [0, 0, 0];
  return generate(seconds, (time, progress) => {
    const tuning = 2 * Math.sin(Math.PI * between(from, to, progress) / sampleRate);
    low += tuning * band;
    band += tuning * (random() * 2 - 1 - low - width * band);
    smooth += Math.min(1, 1.5 * tuning) * (band - smooth);
    return smooth * Math.sqrt(width / tuning) * envelope(progress);
  });
}

function comb(signal, length, feedback) {
  const echoes = new Float32Array(signal.length);
  let damped = 0;
  for (let i = length; i < signal.length; i++) {
    damped += 0.55 * (echoes[i - length] - damped);
    echoes[i] = signal[i - length] + damped * feedback;
  }
  return echoes;
}

function diffuse(signal, length) {
  const diffused = gain(-0.5, signal);
  for (let i = length; i < signal.length; i++) diffused[i] += signal[i - length] + 0.5 * diffused[i - length];
  return diffused;
}

/** The signal in a room that rings for `seconds`; another `spread` gives the other ear. */
export function inRoom(signal, { wet, seconds, spread = 0 }) {
  const dry = addInto(new Float32Array(signal.length + samplesIn(seconds)), signal, 0);
  const echoes = [1109, 1237, 1381, 1499, 1613, 1747].map((length) => (
    comb(dry, length + spread, fromDecibels(-60 * length / samplesIn(seconds)))));
  return addInto(dry, [563, 347, 223].reduce(diffuse, together(echoes)), 0, wet / echoes.length);
}
