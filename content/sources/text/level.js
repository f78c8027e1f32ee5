import { texts } from '#assets';

export default texts('game', {
  yes: { en: 'Yes', de: 'Ja', fr: 'Oui', es: 'Sí' },
  no: { en: 'No', de: 'Nein', fr: 'Non', es: 'No' },
  buy: { en: 'Buy', de: 'Kaufen', fr: 'Acheter', es: 'Comprar' },
  play: { en: 'Play', de: 'Spielen', fr: 'Jouer', es: 'Jugar' },
  stage: { en: 'Level', de: 'Level', fr: 'Niveau', es: 'Nivel' },
  cost: { en: 'Cost', de: 'Kosten', fr: 'Coût', es: 'Coste' },
  score: { en: 'Score', de: 'Punkte', fr: 'Score', es: 'Puntos' },
  game_end: { en: 'End game', de: 'Aufgeben', fr: 'Abandonner', es: 'Rendirse' },

  MultipeInfo1: { en: 'Normal rewards', de: 'Einfacher Gewinn', fr: 'Gains normaux', es: 'Premios normales' },
  MultipeInfo2: { en: 'Double rewards!', de: 'Doppelter Gewinn!', fr: 'Gains doublés !', es: '¡Premios dobles!' },
  MultipeInfo3: { en: 'Triple rewards!', de: 'Dreifacher Gewinn!', fr: 'Gains triplés !', es: '¡Premios triples!' },

  WildDrop: { en: 'Wild cards', de: 'Joker', fr: 'Jokers', es: 'Comodines' },
  WildDropDes: {
    en: 'Slips wild cards into the next deal.\nThey match any card.',
    de: 'Mischt Joker ins nächste Spiel.\nSie passen auf jede Karte.',
    fr: 'Glisse des jokers dans la prochaine donne.\nIls vont sur toutes les cartes.',
    es: 'Añade comodines al próximo reparto.\nValen con cualquier carta.',
  },
  ColorWildDrop: { en: 'Colour cards', de: 'Farbjoker', fr: 'Jokers de couleur', es: 'Comodines de color' },
  ColorWildDropDes: {
    en: 'Adds colour cards to your next stock.\nThey match any card of their colour.',
    de: 'Legt Farbjoker in deinen nächsten Stapel.\nSie passen zu jeder Karte ihrer Farbe.',
    fr: 'Ajoute des jokers de couleur à ta pioche.\nIls vont avec toute carte de leur couleur.',
    es: 'Añade comodines de color a tu mazo.\nValen con cualquier carta de su color.',
  },
  Magnetic: { en: 'Magnet', de: 'Magnet', fr: 'Aimant', es: 'Imán' },
  MagneticDes: {
    en: 'Brings a magnet to the next level.\nIt pulls cards off the table for you.',
    de: 'Bringt einen Magneten ins nächste Level.\nEr zieht Karten für dich vom Tisch.',
    fr: 'Apporte un aimant au prochain niveau.\nIl retire des cartes de la table pour toi.',
    es: 'Lleva un imán al próximo nivel.\nQuita cartas de la mesa por ti.',
  },
  VolcanicDrop: { en: 'Volcano', de: 'Vulkan', fr: 'Volcan', es: 'Volcán' },
  VolcanicDropDes: {
    en: 'Brings a volcano to the next level.\nIt blows cards off the table.',
    de: 'Bringt einen Vulkan ins nächste Level.\nEr fegt Karten vom Tisch.',
    fr: 'Apporte un volcan au prochain niveau.\nIl souffle des cartes hors de la table.',
    es: 'Lleva un volcán al próximo nivel.\nBarre cartas de la mesa.',
  },

  completion: { en: 'Level cleared', de: 'Level geschafft', fr: 'Niveau réussi', es: 'Nivel superado' },
  stars: { en: 'New stars', de: 'Neue Sterne', fr: 'Nouvelles étoiles', es: 'Estrellas nuevas' },
  streaks: { en: 'Streaks', de: 'Serien', fr: 'Séries', es: 'Rachas' },
  won: { en: 'Winnings', de: 'Gewinn', fr: 'Gains', es: 'Ganancias' },
  next: { en: 'Next', de: 'Weiter', fr: 'Suivant', es: 'Siguiente' },
  replay: { en: 'Replay', de: 'Nochmal', fr: 'Rejouer', es: 'Repetir' },
  retry: { en: 'Try again', de: 'Neuer Versuch', fr: 'Réessayer', es: 'Reintentar' },

  quitPrompt: { en: 'Quit?', de: 'Beenden?', fr: 'Quitter ?', es: '¿Salir?' },
  quitContent: {
    en: 'Do you want to leave this level?\nYour stake is not returned.',
    de: 'Willst du dieses Level verlassen?\nDein Einsatz ist dann weg.',
    fr: 'Veux-tu quitter ce niveau ?\nTa mise ne sera pas rendue.',
    es: '¿Quieres salir de este nivel?\nNo recuperarás tu apuesta.',
  },
  show_contact: {
    en: 'Enjoying Tablewren?\nWould you like to rate it?',
    de: 'Gefällt dir Tablewren?\nMöchtest du es bewerten?',
    fr: 'Tu aimes Tablewren ?\nVeux-tu lui donner une note ?',
    es: '¿Te gusta Tablewren?\n¿Quieres valorarlo?',
  },
});
