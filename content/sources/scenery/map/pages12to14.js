import { mapPage } from './page.js';

export default () => [12, 13, 14].map(mapPage);
