import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { hashOf } from './Store.js';

const lockFile = fileURLToPath(new URL('../package-lock.json', import.meta.url));
const localReference = /(?:\bfrom|\bimport\(?|\bnew URL\()\s*['"]((?:#|\.\.?\/)[^'"]+)['"]/g;

/** Hashes a module with all it imports and the package versions, wherever the checkout lies. */
export class Fingerprints {
  #files = new Map();

  of(module) {
    const reached = new Set([lockFile, module]);
    for (const path of reached) this.#read(path).references.forEach((reference) => reached.add(reference));
    return hashOf([...reached].map((path) => this.#read(path).hash).join());
  }

  #read(path) {
    if (!this.#files.has(path)) {
      const data = readFileSync(path);
      const matches = path.endsWith('.js') ? [...data.toString().matchAll(localReference)] : [];
      const references = matches.map(([, name]) => createRequire(path).resolve(name));
      this.#files.set(path, { hash: hashOf(data), references });
    }
    return this.#files.get(path);
  }
}
