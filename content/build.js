// Turns the sources into the game's files: node build.js [--out DIR]
import { parseArgs } from 'node:util';
import { build } from './builder/build.js';
import { defaultFolders, runCommand } from './builder/command.js';

await runCommand(async () => {
  const { values } = parseArgs({ options: { out: { type: 'string', default: defaultFolders.out } } });
  const { total, written } = await build({ ...defaultFolders, out: values.out });
  console.log(`Content: ${total} files, ${written} written`);
});
