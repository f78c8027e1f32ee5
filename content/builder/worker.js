import { pathToFileURL } from 'node:url';
import { parentPort, workerData } from 'node:worker_threads';
import { Store } from './Store.js';

const store = new Store(workerData);

parentPort.on('message', async ({ module, input, key }) => {
  try {
    const { default: job } = await import(pathToFileURL(module));
    store.remember(key, await job(input, store));
    parentPort.postMessage({});
  } catch (error) {
    parentPort.postMessage({ error: String(error.stack ?? error).split('\n').slice(0, 5).join('\n') });
  }
});
