export * from './place.js';
export * from './strokes.js';
