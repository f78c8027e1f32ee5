import { texts } from '#assets';

const same = (words) => ({ en: words, de: words, fr: words, es: words });
const NEW = { en: 'New', de: 'Neu', fr: 'Nouveau', es: 'Nuevo' };
const MORE_GAMES = { en: 'More games', de: 'Mehr Spiele', fr: 'Plus de jeux', es: 'Más juegos' };

const bars = {
  free_coin_name: { en: 'Free', de: 'Gratis', fr: 'Gratuit', es: 'Gratis' },
  more_game_name: MORE_GAMES,
  task_name: { en: 'Tasks', de: 'Aufgaben', fr: 'Missions', es: 'Tareas' },
  pets_game_name: { en: 'Pets', de: 'Tiere', fr: 'Animaux', es: 'Mascotas' },
  now_harvest: { en: 'Harvest!', de: 'Ernten!', fr: 'Récolter !', es: '¡Cosechar!' },
  unlock_prompt: { en: 'Level %d', de: 'Level %d', fr: 'Niveau %d', es: 'Nivel %d' },
};

const harvest = {
  harvest_bonus: { en: 'Harvest Bonus', de: 'Erntebonus', fr: 'Bonus de récolte', es: 'Bono de cosecha' },
  basic_bonus: { en: 'Basic Bonus', de: 'Grundbonus', fr: 'Bonus de base', es: 'Bono básico' },
  collect: { en: 'Collect', de: 'Einsammeln', fr: 'Récupérer', es: 'Recoger' },
  free_coin: { en: 'Free Coins', de: 'Gratismünzen', fr: 'Pièces gratuites', es: 'Monedas gratis' },
  reward_video: { en: 'Watch a video', de: 'Sieh dir ein Video an', fr: 'Regarde une vidéo', es: 'Mira un vídeo' },
  reward_des: {
    en: 'and get your reward!', de: 'und hol dir die Belohnung!',
    fr: 'et reçois ta récompense !', es: 'y recibe tu premio.',
  },
  watch: { en: 'Watch', de: 'Ansehen', fr: 'Regarder', es: 'Ver' },
};

const account = {
  sigin_prompt: { en: 'Please wait', de: 'Bitte warten', fr: 'Un instant', es: 'Un momento' },
  login_in_false: {
    en: 'Signing in did not work. Please try again later.',
    de: 'Die Anmeldung hat nicht geklappt. Bitte versuch es später noch einmal.',
    fr: 'La connexion a échoué. Réessaie plus tard.',
    es: 'No se ha podido iniciar sesión. Inténtalo más tarde.',
  },
  login_in_false_yes: { ...same('OK'), es: 'Aceptar' },
  select: { en: 'Select', de: 'Wählen', fr: 'Choisir', es: 'Elegir' },
  text_new: NEW,
};

const settings = {
  Setting: { en: 'Settings', de: 'Einstellungen', fr: 'Réglages', es: 'Ajustes' },
  Sound: { en: 'Sound', de: 'Töne', fr: 'Sons', es: 'Sonido' },
  Music: { en: 'Music', de: 'Musik', fr: 'Musique', es: 'Música' },
  Language: { en: 'Language', de: 'Sprache', fr: 'Langue', es: 'Idioma' },
  ImageName: { en: 'flag_en.png', de: 'flag_de.png', fr: 'flag_fr.png', es: 'flag_es.png' },
  MoreGame: MORE_GAMES,
  Contact: { en: 'Contact', de: 'Kontakt', fr: 'Contact', es: 'Contacto' },
  Privacy: { en: 'Privacy policy', de: 'Datenschutz', fr: 'Confidentialité', es: 'Privacidad' },
  Service: {
    en: 'Terms of service', de: 'Nutzungsbedingungen', fr: 'Conditions d’utilisation', es: 'Condiciones de uso',
  },
  NewText: NEW,
  Login_in: { en: 'Sign in', de: 'Anmelden', fr: 'Connexion', es: 'Entrar' },
  Login_out: { en: 'Sign out', de: 'Abmelden', fr: 'Quitter', es: 'Salir' },
  Quit: { en: 'Quit', de: 'Aufgeben', fr: 'Abandonner', es: 'Abandonar' },
  Resume: { en: 'Resume', de: 'Weiter', fr: 'Reprendre', es: 'Continuar' },
};

export default [texts('game', { ...bars, ...harvest, ...account }), texts('settings', settings)];
