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
  host_cannot_save: {
    en: 'Your progress cannot be saved. Is the disk full or write-protected? Your last save is safe.',
    de: 'Speichern nicht möglich. Ist der Datenträger voll oder schreibgeschützt? Dein letzter Spielstand ist sicher.',
    fr: 'Sauvegarde impossible. Le disque est-il plein ou protégé ? Ta dernière sauvegarde est intacte.',
    es: 'No se puede guardar. ¿El disco está lleno o protegido? Tu última partida guardada está a salvo.',
  },
  host_saving_again: {
    en: 'Saving works again. All your progress is saved.',
    de: 'Das Speichern klappt wieder. Dein Fortschritt ist gesichert.',
    fr: 'La sauvegarde fonctionne à nouveau. Ta progression est enregistrée.',
    es: 'Ya se puede guardar otra vez. Todo tu progreso está guardado.',
  },
  host_save_damaged: {
    en: 'Your saved game was damaged, and progress may be missing. The old save is kept in the data folder.',
    de: 'Dein Spielstand war beschädigt, es kann Fortschritt fehlen. Der alte Stand bleibt im Datenordner.',
    fr: 'Ta sauvegarde était abîmée et peut être incomplète. L’ancienne reste dans le dossier de données.',
    es: 'Tu partida estaba dañada y puede faltar progreso. La anterior se conserva en la carpeta de datos.',
  },
  host_content_missing: {
    en: 'A part of the game is missing. Please install it again; your progress is kept.',
    de: 'Ein Teil des Spiels fehlt. Bitte installiere es neu; dein Fortschritt bleibt erhalten.',
    fr: 'Il manque une partie du jeu. Réinstalle-le ; ta progression est conservée.',
    es: 'Falta una parte del juego. Vuelve a instalarlo; tu progreso se conserva.',
  },
  host_no_link: {
    en: 'No address is set for this link.',
    de: 'Für diesen Link ist keine Adresse eingestellt.',
    fr: 'Aucune adresse n’est définie pour ce lien.',
    es: 'Este enlace no tiene ninguna dirección.',
  },
});
