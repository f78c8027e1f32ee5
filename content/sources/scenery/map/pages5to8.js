import { mapPage } from './page.js';

export default () => [5, 6, 7, 8].map(mapPage);
