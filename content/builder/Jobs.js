import { cpus } from 'node:os';
import { fileURLToPath } from 'node:url';
import { Worker } from 'node:worker_threads';
import { Fingerprints } from './Fingerprints.js';
import { hashOf } from './Store.js';

const workerScript = fileURLToPath(new URL('./worker.js', import.meta.url));
const jobFolder = new URL('jobs/', import.meta.url);
const mostWorkers = Math.min(Math.max(cpus().length, 1), 8);

/** Runs the modules in jobs/ on worker threads, unless the store already has the result for that code and input. */
export class Jobs {
  fingerprints = new Fingerprints();
  #workers = [];
  #idle = [];
  #waiting = [];

  constructor(store) {
    this.store = store;
  }

  /** `identity` stands in for the input in the cache key, where the input holds something local such as a path. */
  async run(name, input, identity = input) {
    const module = fileURLToPath(new URL(`${name}.js`, jobFolder));
    const key = hashOf(JSON.stringify([this.fingerprints.of(module), identity]));
    const known = this.store.recall(key);
    if (known !== undefined) return known;

    const { error } = await new Promise((resolve) => {
      this.#waiting.push({ message: { module, input, key }, resolve });
      this.#dispatch();
    });
    if (error) throw new Error(error);
    return this.store.recall(key);
  }

  async close() {
    await Promise.all(this.#workers.map((worker) => worker.terminate()));
  }

  #dispatch() {
    const worker = this.#waiting.length > 0 && (this.#idle.pop() ?? this.#hire());
    if (!worker) return;
    const { message, resolve } = this.#waiting.shift();
    worker.once('message', (answer) => {
      resolve(answer);
      this.#idle.push(worker);
      this.#dispatch();
    });
    worker.postMessage(message);
  }

  #hire() {
    if (this.#workers.length === mostWorkers) return undefined;
    this.#workers.push(new Worker(workerScript, { workerData: this.store.folder }));
    return this.#workers.at(-1);
  }
}

/** Waits for all the work, then fails with every distinct problem rather than only the first. */
export async function allOf(promises) {
  const outcomes = await Promise.allSettled(promises);
  failOn(outcomes.filter(({ reason }) => reason).map(({ reason }) => reason.message));
  return outcomes.map(({ value }) => value);
}

export function failOn(problems) {
  if (problems.length > 0) throw new Error([...new Set(problems)].join('\n'));
}

/** Names the culprit when the work fails. */
export async function blaming(culprit, work) {
  try {
    return await work();
  } catch (error) {
    throw new Error(`${culprit}: ${error.message}`);
  }
}
