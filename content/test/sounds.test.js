import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { fromDecibels, loudnessOf, peakOf, sampleRate } from '#audio';
import { allSounds } from '#sources/sound/table.js';

const [mapMusic, boardMusic, slotMusic] = [46, 48, 91];
const rendered = new Map(allSounds.map(({ id, render }) => [id, render()]));

/** The values of the game's enum, with the runs between each ...First and ...Last filled in. */
function idsThatTheGamePlays() {
  const header = readFileSync(new URL('../../src/framework/sound/Sound.h', import.meta.url), 'utf8');
  const values = new Map([...header.matchAll(/(\w+) = (\d+),/g)].map(([, name, id]) => [name, Number(id)]));
  return new Set([...values].flatMap(([name, first]) => (
    Array.from({ length: values.get(name.replace(/First$/, 'Last')) - first + 1 }, (_, i) => first + i))));
}

test('the table has exactly the sounds that the game plays, once each', () => {
  assert.deepEqual(allSounds.map(({ id }) => id).sort(), [...idsThatTheGamePlays()].sort());
});

test('every sound is audible and leaves room for others on top of it', () => {
  for (const [id, channels] of rendered) {
    assert.ok(channels.every((channel) => peakOf(channel) < fromDecibels(-4)), `sound ${id} is too loud`);
    assert.ok(channels.every((channel) => loudnessOf(channel) > fromDecibels(-30)), `sound ${id} is too faint`);
  }
});

test('loops join without a step or a gap, and all else starts and ends in silence', () => {
  for (const [id, [signal]] of rendered) {
    if (id === boardMusic || id === slotMusic) {
      assert.ok(Math.abs(signal[0] - signal.at(-1)) < 0.005, `music ${id} clicks`);
      assert.ok(peakOf(signal.subarray(0, 20)) > 0 && peakOf(signal.subarray(-2000)) > 0.005, `music ${id} pauses`);
    } else {
      assert.ok(Math.max(Math.abs(signal[0]), Math.abs(signal.at(-1))) < 0.002, `sound ${id} clicks`);
    }
  }
});

test('the map music is over before the map starts it again', () => {
  assert.ok(rendered.get(mapMusic)[0].length <= 70 * sampleRate);
});
