export * from './foley.js';
export * from './instruments.js';
export * from './master.js';
export * from './score.js';
export * from './signal.js';
