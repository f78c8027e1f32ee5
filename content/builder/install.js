import { existsSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { writeAtomically } from './Store.js';

/** Brings `out`/game in line with `files` (path to blob), touching only what differs. Returns how many it wrote. */
export function install(files, store, out) {
  const manifest = join(out, 'manifest.json');
  const target = (path) => join(out, 'game', path);
  const installed = existsSync(manifest) ? JSON.parse(readFileSync(manifest)) : {};
  const stale = Object.keys(installed).filter((path) => !files[path]);
  const changed = Object.keys(files).filter((path) => installed[path] !== files[path] || !existsSync(target(path)));
  if (stale.length + changed.length === 0) return 0;

  // An interrupted run must not leave a manifest that vouches for files it has since replaced.
  writeAtomically(manifest, JSON.stringify({ ...installed, ...Object.fromEntries(changed.map((path) => [path, ''])) }));
  stale.forEach((path) => rmSync(target(path), { force: true }));
  changed.forEach((path) => writeAtomically(target(path), store.get(files[path])));
  writeAtomically(manifest, JSON.stringify(files));
  return changed.length;
}
