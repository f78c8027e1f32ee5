import { mapPage } from './page.js';

export default () => [9, 10, 11].map(mapPage);
