import { file } from '#assets';

export default file('text/CumtonConfig.txt', 'IsHavaSnow\tfalse\n');
