import { basename } from 'node:path';
import { arrange } from './arrange.js';
import { Catalogue, referencesOf } from './Catalogue.js';
import { install } from './install.js';
import { Jobs, allOf, blaming } from './Jobs.js';
import { Store } from './Store.js';
import { textFiles } from './texts.js';
import { validate } from './validate.js';

/** Hands the checked catalogue and the job runner to `use`, and stops the workers afterwards. */
export async function withCatalogue({ sources, cache }, use) {
  const jobs = new Jobs(new Store(cache));
  try {
    const catalogue = await Catalogue.collect(sources, jobs);
    validate(catalogue);
    return await use(catalogue, jobs);
  } finally {
    await jobs.close();
  }
}

/** Draws a frame or an image, and gives the blob of the encoded file. */
export function draw({ source, name, path, svg, density, quality }, jobs) {
  const input = { svg, density, quality: path?.endsWith('.jpg') ? quality : undefined };
  return blaming(`${source}: "${name ?? path}"`, () => jobs.run('draw', input));
}

async function sheetFiles({ path, frames }, jobs) {
  const density = Math.min(...frames.map((frame) => frame.density));
  const drawn = await allOf(frames.map(async (frame) => (
    { name: frame.name, png: await draw({ ...frame, density }, jobs) })));
  const input = { imageName: `${basename(path)}.pvr.ccz`, density, frames: drawn };
  const { image, index } = await blaming(`sheet "${path}"`, () => jobs.run('pack', input));
  return [[`${path}.pvr.ccz`, image], [`${path}.plist`, index]];
}

function layoutText({ root }, { pictures }) {
  const needed = referencesOf(root).flatMap((name) => pictures.get(name)?.sheet ?? []).map((path) => `${path}.plist`);
  return JSON.stringify({ ...arrange(root, pictures), sheets: [...new Set([...(root.sheets ?? []), ...needed])] });
}

async function produce(catalogue, jobs) {
  const drawn = await allOf([
    ...catalogue.all('image').map(async (image) => [[image.path, await draw(image, jobs)]]),
    ...catalogue.sheets().map((sheet) => sheetFiles(sheet, jobs)),
  ]);
  return Object.fromEntries([
    ...drawn.flat(),
    ...catalogue.all('file').map(({ path, blob }) => [path, blob]),
    ...catalogue.all('layout').map((layout) => [layout.path, jobs.store.put(layoutText(layout, catalogue))]),
    ...textFiles(catalogue.all('text')).map(({ path, data }) => [path, jobs.store.put(data)]),
  ]);
}

/** Builds the modules below `folders.sources` into `folders.out`/game, by way of the store in `folders.cache`. */
export function build(folders) {
  return withCatalogue(folders, async (catalogue, jobs) => {
    const files = await produce(catalogue, jobs);
    return { total: Object.keys(files).length, written: install(files, jobs.store, folders.out) };
  });
}
