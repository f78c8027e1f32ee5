// Pictures to judge the content by: node preview.js [PATTERN] [--out DIR] [--largest UNITS] [--shots DIR]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { arrange } from './builder/arrange.js';
import { draw, withCatalogue } from './builder/build.js';
import { referencesOf } from './builder/Catalogue.js';
import { defaultFolders, runCommand } from './builder/command.js';
import { allOf } from './builder/Jobs.js';
import { contactSheet } from './builder/preview/contactSheet.js';
import { backdrop, mockUp } from './builder/preview/mockUp.js';
import { encodePng } from './builder/png.js';
import { rasterise } from './builder/raster.js';
import { writeAtomically } from './builder/Store.js';

const { values: options, positionals: [pattern = ''] } = parseArgs({
  allowPositionals: true,
  options: {
    out: { type: 'string', default: defaultFolders.previews },
    largest: { type: 'string', default: '620' },
    shots: { type: 'string' },
  },
});

const isWanted = ({ source, sheet, name, path }) => (
  [source, sheet, name, path].some((label) => label && new RegExp(pattern).test(label)));

async function drawn(asset, jobs) {
  const data = jobs.store.get(await draw(asset, jobs)).toString('base64');
  return { ...asset, uri: `data:image/${asset.path?.endsWith('.jpg') ? 'jpeg' : 'png'};base64,${data}` };
}

async function save(name, { svg }, jobs) {
  const path = join(options.out, `${name.replaceAll('/', '-')}.png`);
  writeAtomically(path, jobs.store.get(await jobs.run('draw', { svg: jobs.store.put(svg), density: 2 })));
  console.log(path);
}

/** One page for each sheet, and one for each folder of loose images. */
function contactSheets(catalogue, jobs) {
  const pageOf = ({ sheet, path }) => sheet ?? path.replace(/[^/]*$/, 'images');
  const wanted = [...catalogue.pictures.values()].filter(isWanted);
  return [...new Set(wanted.map(pageOf))].map(async (page) => {
    const pictures = await allOf(wanted.filter((asset) => pageOf(asset) === page).map((asset) => drawn(asset, jobs)));
    await save(page, contactSheet(pictures, Number(options.largest)), jobs);
  });
}

function mockUps(catalogue, jobs) {
  const { pictures } = catalogue;
  return catalogue.all('layout').filter(isWanted).map(async ({ path, root }) => {
    const names = [...new Set([backdrop, ...referencesOf(root)])].filter((name) => pictures.has(name));
    const used = await allOf(names.map(async (name) => [name, await drawn(pictures.get(name), jobs)]));
    await save(path, mockUp(arrange(root, pictures), new Map(used)), jobs);
  });
}

const shotsPerPage = 20;

/** Pages of the pictures in a folder, such as the game's screenshots, in the order of the numbers in their names. */
function shotSheets(folder) {
  const names = readdirSync(folder).filter((name) => name.endsWith('.png') && new RegExp(pattern).test(name))
    .sort((a, b) => a.localeCompare(b, 'en', { numeric: true }));
  for (let first = 0; first < names.length; first += shotsPerPage) {
    const pictures = names.slice(first, first + shotsPerPage).map((name) => {
      const png = readFileSync(join(folder, name));
      const uri = `data:image/png;base64,${png.toString('base64')}`;
      return { name, width: png.readUInt32BE(16), height: png.readUInt32BE(20), uri };
    });
    const path = join(options.out, `shots-${first / shotsPerPage + 1}.png`);
    writeAtomically(path, encodePng(rasterise(contactSheet(pictures, Number(options.largest)).svg, 1), 'shots'));
    console.log(path);
  }
}

if (options.shots) await runCommand(() => shotSheets(options.shots));
else await runCommand(() => withCatalogue(defaultFolders, (catalogue, jobs) => (
  allOf([...contactSheets(catalogue, jobs), ...mockUps(catalogue, jobs)]))));
