import { texts } from '#assets';

export default texts('game', {
  host_ok: { en: 'OK', de: 'OK', fr: 'OK', es: 'Aceptar' },
  host_buy: { en: 'Buy', de: 'Kaufen', fr: 'Acheter', es: 'Comprar' },
  host_cancel: { en: 'Cancel', de: 'Abbrechen', fr: 'Annuler', es: 'Cancelar' },
  host_store_title: { en: 'Test store', de: 'Testladen', fr: 'Boutique de test', es: 'Tienda de prueba' },
  host_store_notice: {
    en: 'This is a test store.\nNo money is taken.',
    de: 'Dies ist ein Testladen.\nEs wird kein Geld abgebucht.',
    fr: 'Ceci est une boutique de test.\nAucun paiement ne sera prélevé.',
    es: 'Esta es una tienda de prueba.\nNo se cobra nada.',
  },
  host_video_title: { en: 'Video break', de: 'Videopause', fr: 'Pause vidéo', es: 'Pausa de vídeo' },
  host_video_notice: {
    en: 'A video would play here.\nWait for the end to get your reward.',
    de: 'Hier würde ein Video laufen.\nAm Ende gibt es deine Belohnung.',
    fr: 'Une vidéo passerait ici.\nAttends la fin pour ta récompense.',
    es: 'Aquí se vería un vídeo.\nEspera al final para tu recompensa.',
  },
  host_no_link: {
    en: 'No address is set for this link.',
    de: 'Für diesen Link ist keine Adresse eingestellt.',
    fr: 'Aucune adresse n’est définie pour ce lien.',
    es: 'Este enlace no tiene ninguna dirección.',
  },
});
