import { mapPage } from './page.js';

export default () => [1, 2, 3, 4].map(mapPage);
