import { texts } from '#assets';

export default texts('game', {
  popular: { en: 'Popular', de: 'Beliebt', fr: 'Populaire', es: 'Popular' },
  Whirlbask: { en: 'Diamond Bundle', de: 'Diamantenpaket', fr: 'Lot de diamants', es: 'Lote de diamantes' },
  dailyReward: { en: 'Daily Bonus', de: 'Tagesbonus', fr: 'Bonus du jour', es: 'Premio diario' },
  claim: { en: 'Claim', de: 'Abholen', fr: 'Récupérer', es: 'Reclamar' },
  free_coin_and_more: {
    en: 'Free Coins & More', de: 'Gratismünzen & mehr', fr: 'Pièces et cadeaux', es: 'Monedas y regalos',
  },
  free_coin_watch_ad: { en: 'WATCH AD', de: 'VIDEO ANSEHEN', fr: 'VOIR LA VIDÉO', es: 'VER VÍDEO' },
  free_coin_up_to: { en: 'Up to', de: 'Bis zu', fr: 'Jusqu’à', es: 'Hasta' },
  free_reward_prop: { en: 'Pick a card!', de: 'Wähle eine Karte!', fr: 'Choisis une carte !', es: '¡Elige una carta!' },
});
