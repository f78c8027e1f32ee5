// Pictures to judge the content by: node preview.js [PATTERN] [--out DIR] [--largest UNITS]
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { arrange } from './builder/arrange.js';
import { draw, withCatalogue } from './builder/build.js';
import { referencesOf } from './builder/Catalogue.js';
import { defaultFolders, runCommand } from './builder/command.js';
import { allOf } from './builder/Jobs.js';
import { contactSheet } from './builder/preview/contactSheet.js';
import { backdrop, mockUp } from './builder/preview/mockUp.js';
import { writeAtomically } from './builder/Store.js';

const { values: options, positionals: [pattern = ''] } = parseArgs({
  allowPositionals: true,
  options: { out: { type: 'string', default: defaultFolders.previews }, largest: { type: 'string', default: '620' } },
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

await runCommand(() => withCatalogue(defaultFolders, (catalogue, jobs) => (
  allOf([...contactSheets(catalogue, jobs), ...mockUps(catalogue, jobs)]))));
