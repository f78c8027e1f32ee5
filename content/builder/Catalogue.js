import { readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { allOf, blaming } from './Jobs.js';

function modulesIn(folder) {
  return readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? modulesIn(join(folder, entry.name)) : join(folder, entry.name)))
    .filter((path) => path.endsWith('.js'))
    .sort();
}

/** Everything the sources contribute, each asset with the `source` it came from. */
export class Catalogue {
  static async collect(folder, jobs) {
    const lists = await allOf(modulesIn(folder).map((module) => {
      const source = relative(join(folder, '..'), module);
      return blaming(source, async () => {
        const assets = await jobs.run('evaluate', module, jobs.fingerprints.of(module));
        return assets.map((asset) => ({ ...asset, source }));
      });
    }));
    return new Catalogue(lists.flat());
  }

  constructor(assets) {
    this.assets = assets;
    this.pictures = new Map([
      ...this.all('frame').map((frame) => [`#${frame.name}`, frame]),
      ...this.all('image').map((image) => [image.path, image]),
    ]);
  }

  all(kind) {
    return this.assets.filter((asset) => asset.kind === kind);
  }

  /** Each sheet's path with its frames. */
  sheets() {
    const frames = this.all('frame');
    const paths = new Set(frames.map((frame) => frame.sheet));
    return [...paths].map((path) => ({ path, frames: frames.filter((frame) => frame.sheet === path) }));
  }
}

/** The frames (behind '#') and files that a layout's node and its descendants name. */
export function referencesOf(node) {
  const own = [node.picture, node.pressed, node.disabled, node.file, node.font, node.title?.font];
  return [...own.filter(Boolean), ...(node.children ?? []).flatMap(referencesOf)];
}
