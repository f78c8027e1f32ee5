// The task dialog and the pet book. What each task asks for is beside the tasks' table.
import { texts } from '#assets';

export default texts('game', {
  task_title1: { en: 'Daily Task', de: 'Tagesaufgabe', fr: 'Tâche du jour', es: 'Tarea diaria' },
  task_title2: { en: 'Big Task', de: 'Große Aufgabe', fr: 'Grande tâche', es: 'Gran tarea' },
  task_title3: { en: 'Bonus Task', de: 'Bonusaufgabe', fr: 'Tâche bonus', es: 'Tarea extra' },
  task_reward: { en: 'Reward', de: 'Belohnung', fr: 'Récompense', es: 'Recompensa' },
  task_all_over: {
    en: 'All done for today!',
    de: 'Für heute ist alles erledigt!',
    fr: 'Tout est fait pour aujourd’hui !',
    es: '¡Todo hecho por hoy!',
  },
  time_out: { en: 'Time’s up', de: 'Zeit ist um', fr: 'Trop tard', es: 'Sin tiempo' },
  get_text: { en: 'Get', de: 'Holen', fr: 'Obtenir', es: 'Obtener' },
});
