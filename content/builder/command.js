// What the command-line entry points share.
import { homedir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const content = fileURLToPath(new URL('..', import.meta.url));

export const defaultFolders = {
  sources: join(content, 'sources'),
  out: join(content, '../build/content'),
  previews: join(content, '../build/preview'),
  cache: join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'tablewren'),
};

export async function runCommand(command) {
  try {
    await command();
  } catch (error) {
    console.error(`error: ${error.message}`);
    process.exitCode = 1;
  }
}
