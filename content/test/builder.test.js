import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { build } from '../builder/build.js';
import { decodePng } from '../builder/png.js';

const urlOf = (module) => new URL(`../${module}.js`, import.meta.url);
const prelude = `
  import { picture, rect } from '${urlOf('art/index')}';
  import { file, image, layout, particles, sheet, texts } from '${urlOf('builder/assets')}';
  const block = (colour, width = 10) => picture(width, 6, rect(0, 0, width, 6, 0, colour));`;

/** A throw-away project whose modules export the given expressions. */
function project(context, modules) {
  const root = mkdtempSync(join(tmpdir(), 'tablewren-content-'));
  context.after(() => rmSync(root, { recursive: true }));
  const folders = { sources: join(root, 'sources'), out: join(root, 'out'), cache: join(root, 'cache') };
  const write = (name, code) => writeFileSync(join(folders.sources, `${name}.js`), code);
  const output = (path) => join(folders.out, 'game', path);
  mkdirSync(folders.sources);
  writeFileSync(join(root, 'package.json'), '{"type": "module"}');
  Object.entries(modules).forEach(([name, assets]) => write(name, `${prelude}\nexport default ${assets};`));
  return { folders, write, output, read: (path) => readFileSync(output(path)), build: () => build(folders) };
}

test('frames from several modules share a sheet, with straight alpha', async (context) => {
  const { build, read } = project(context, {
    a: `sheet('ui/s', { 'red.png': block('#ff000080') })`,
    b: `sheet('ui/s', { 'blue.png': block('#0000ff', 30) })`,
  });
  await build();
  const { width, data } = decodePng(read('ui/s.pvr.ccz'));
  for (const [name, frameWidth, colour] of [['red', 10, [255, 0, 0, 128]], ['blue', 30, [0, 0, 255, 255]]]) {
    const entry = new RegExp(`"${name}.png" x="(\\d+)" y="(\\d+)" width="${frameWidth}" height="6"`);
    const [x, y] = read('ui/s.plist').toString().match(entry).slice(1).map(Number);
    for (const pixel of [y * width + x, (y + 5) * width + x + frameWidth - 1]) {
      assert.deepEqual([...data.subarray(pixel * 4, pixel * 4 + 4)], colour);
    }
  }
});

test('a layout is placed from centres and edges, and lists its sheets', async (context) => {
  const { build, read } = project(context, {
    a: `[sheet('ui/s', { 'a.png': block('#fff') }), layout('l.csb', { type: 'Panel', size: [200, 100], children: [
      { type: 'Panel', size: [40, 20], at: [10, 0] },
      { type: 'Image', picture: '#a.png', fit: 20, pin: 'top-right', at: [-15, -10] },
    ] })]`,
  });
  await build();
  const { sheets, children } = JSON.parse(read('l.csb'));
  assert.deepEqual(sheets, ['ui/s.plist']);
  assert.deepEqual(children, [
    { type: 'Panel', size: [40, 20], position: [90, 40], pinX: 'center', pinY: 'center' },
    { type: 'Image', picture: '#a.png', size: [20, 12], position: [185, 90], pinX: 'right', pinY: 'top' },
  ]);
});

test('a rebuild follows imports, restores lost files and removes stale ones', async (context) => {
  const { build, write, read, output, folders } = project(context, { other: `file('other.txt', 'x')` });
  write('helper', `export const word = 'one';`);
  write('user', `${prelude} import { word } from './helper.js'; export default file('word.txt', word);`);
  await build();
  assert.equal((await build()).written, 0);

  write('helper', `export const word = 'two';`);
  assert.equal((await build()).written, 1);
  assert.equal(read('word.txt').toString(), 'two');

  rmSync(output('word.txt'));
  rmSync(join(folders.sources, 'other.js'));
  await build();
  assert.deepEqual(['word.txt', 'other.txt'].map(output).map(existsSync), [true, false]);
});

const mistakes = [
  [`[sheet('s', { 'x.png': block('#fff') }), sheet('t', { 'x.png': block('#000') })]`, 'frame "x.png" is already'],
  [`layout('l.csb', { type: 'Panel', children: [{ type: 'Image', picture: '#gone.png' }] })`, 'names "#gone.png"'],
  [`particles('fx/p.plist', { image: 'gone.png' })`, 'names "fx/gone.png"'],
  [`texts('game', { hi: { en: 'a', de: 'b', es: 'c' } })`, '"hi" is missing in "fr"'],
  [`texts('tasks', { t: { en: '%d', de: '%s', fr: '%d', es: '%d' } })`, 'other placeholders in "de"'],
  [`image('a.png', picture(4, 4, rect(0, 0, NaN, 4, 0)))`, 'missing value'],
];

for (const [assets, complaint] of mistakes) {
  test(`the build fails and names the source: ${complaint}`, async (context) => {
    await assert.rejects(project(context, { bad: assets }).build(), new RegExp(`sources/bad.js: .*${complaint}`));
  });
}
