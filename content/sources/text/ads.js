import { texts } from '#assets';

export default texts('game', {
  ad_alter_title: {
    en: 'No video is available right now. Please try again later.',
    de: 'Gerade ist kein Video verfügbar. Bitte versuch es später noch einmal.',
    fr: 'Aucune vidéo n’est disponible. Réessaie plus tard.',
    es: 'Ahora no hay ningún vídeo disponible. Inténtalo más tarde.',
  },
  ad_alter_yes: { en: 'OK', de: 'OK', fr: 'OK', es: 'Aceptar' },
});
