import { createHash, randomUUID } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

export const hashOf = (data) => createHash('sha256').update(data).digest('hex').slice(0, 40);

/** Nobody, not even a build running alongside, ever sees half a file. */
export function writeAtomically(path, data) {
  const temporary = `${path}.${randomUUID()}`;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(temporary, data);
  renameSync(temporary, path);
}

/** The cache that all checkouts share: blobs under the hash of their contents, and the results of jobs. */
export class Store {
  constructor(folder) {
    this.folder = folder;
  }

  put(data) {
    const hash = hashOf(data);
    if (!existsSync(this.#path(hash))) writeAtomically(this.#path(hash), data);
    return hash;
  }

  get(hash) {
    return readFileSync(this.#path(hash));
  }

  remember(key, result) {
    writeAtomically(this.#path(key), JSON.stringify(result));
  }

  recall(key) {
    return existsSync(this.#path(key)) ? JSON.parse(this.get(key)) : undefined;
  }

  #path(hash) {
    return join(this.folder, hash.slice(0, 2), hash.slice(2));
  }
}
