import {
  ACHIEVEMENTS,
  TASKS,
  addTime,
  completeQuiz,
  completeTask,
  emptyRecord,
  minutesSpent,
  parseProgress,
  recordSimulation,
  taskPercent,
  visitModule,
  withAchievements,
  type HubRecord,
} from './model';

function apply(steps: Array<(r: HubRecord) => HubRecord>): HubRecord {
  return steps.reduce((r, step) => step(r), emptyRecord());
}

const times = (n: number, step: (r: HubRecord, i: number) => HubRecord) =>
  Array.from({ length: n }, (_, i) => (r: HubRecord) => step(r, i));

describe('achievement rules', () => {
  it.each<[string, Array<(r: HubRecord) => HubRecord>, string[]]>([
    ['nothing done', [], []],
    ['one module', [(r) => visitModule(r, 'required1')], ['first_module']],
    ['the same module five times', times(5, (r) => visitModule(r, 'required1')), ['first_module']],
    ['five modules', times(5, (r, i) => visitModule(r, `m${i}`)), ['first_module', 'five_modules']],
    ['two simulations', times(2, (r, i) => recordSimulation(r, `s${i}`)), []],
    ['three simulations', times(3, (r, i) => recordSimulation(r, `s${i}`)), ['simulation_explorer']],
    ['one perfect quiz', [(r) => completeQuiz(r, true)], ['perfect_score']],
    ['a slip, then a perfect quiz', [(r) => completeQuiz(r, false), (r) => completeQuiz(r, true)], ['perfect_score']],
    ['nine quizzes with mistakes', times(9, (r) => completeQuiz(r, false)), []],
    ['ten quizzes with mistakes', times(10, (r) => completeQuiz(r, false)), ['quiz_master']],
    ['59 minutes', times(59, (r) => addTime(r, 60)), []],
    ['60 minutes', times(60, (r) => addTime(r, 60)), ['time_investor']],
    ['four tasks', times(4, (r, i) => completeTask(r, TASKS[i].id)), []],
    ['five tasks', times(5, (r, i) => completeTask(r, TASKS[i].id)), ['task_completer']],
    ['all ten tasks', times(10, (r, i) => completeTask(r, TASKS[i].id)), ['task_completer', 'all_tasks']],
  ])('%s unlocks %j', (_, steps, expected) => {
    expect(apply(steps).achievements).toEqual(expected);
  });

  it('unlocks in table order when several hold at once, and never locks again', () => {
    const record = withAchievements({
      ...emptyRecord(),
      progress: { ...emptyRecord().progress, modulesVisited: ['a', 'b', 'c', 'd', 'e'], simulationsUsed: ['x', 'y', 'z'] },
    });
    expect(record.achievements).toEqual(['first_module', 'five_modules', 'simulation_explorer']);
    const emptied = withAchievements({ ...record, progress: emptyRecord().progress });
    expect(emptied.achievements).toEqual(record.achievements);
  });

  it('has every achievement reachable by the recorded events', () => {
    const record = apply([
      ...times(5, (r, i) => visitModule(r, `m${i}`)),
      ...times(3, (r, i) => recordSimulation(r, `s${i}`)),
      ...times(10, (r, i) => completeQuiz(r, i === 9)),
      ...times(60, (r) => addTime(r, 60)),
      ...times(10, (r, i) => completeTask(r, TASKS[i].id)),
    ]);
    expect([...record.achievements].sort()).toEqual(ACHIEVEMENTS.map((a) => a.id).sort());
  });
});

describe('tasks', () => {
  it('counts a task once however often it is marked', () => {
    const record = apply(times(3, (r) => completeTask(r, 'task_3')));
    expect(record.tasks).toEqual(['task_3']);
    expect(record.progress.explorationTasksCompleted).toBe(1);
  });

  it.each([
    [0, 0],
    [1, 10],
    [5, 50],
    [10, 100],
  ])('%i done reads %i %%', (done, percent) => expect(taskPercent(done)).toBe(percent));
});

describe('quizzes', () => {
  it('counts finished quizzes and the all-correct ones apart', () => {
    const { progress } = apply([(r) => completeQuiz(r, true), (r) => completeQuiz(r, false), (r) => completeQuiz(r, true)]);
    expect(progress.quizzesCompleted).toBe(3);
    expect(progress.quizzesCorrect).toBe(2);
  });
});

describe('time counter', () => {
  it.each([
    [0, 0],
    [59, 0],
    [60, 1],
    [3599, 59],
    [3600, 60],
  ])('%i s spent reads %i minutes', (seconds, minutes) => {
    expect(minutesSpent(addTime(emptyRecord(), seconds).progress)).toBe(minutes);
  });

  it('accumulates across visits', () => {
    const first = apply(times(30, (r) => addTime(r, 60)));
    const second = times(30, (r) => addTime(r, 60)).reduce((r, step) => step(r), first);
    expect(second.progress.timeSpent).toBe(3600);
    expect(second.achievements).toContain('time_investor');
  });
});

describe('stored progress', () => {
  it.each<[string, unknown]>([
    ['nothing', null],
    ['a list', []],
    ['text', 'progress'],
    ['wrong field types', { modulesVisited: 'a', quizzesCompleted: '3', timeSpent: -5, simulationsUsed: [1, 2] }],
  ])('reads %s as the start value', (_, stored) => {
    expect(parseProgress(stored)).toEqual(emptyRecord().progress);
  });

  it('keeps good fields, drops duplicate ids and never counts more perfect quizzes than quizzes', () => {
    expect(parseProgress({ modulesVisited: ['a', 'a', 'b'], quizzesCompleted: 2, quizzesCorrect: 7, timeSpent: 90.5 })).toEqual({
      ...emptyRecord().progress,
      modulesVisited: ['a', 'b'],
      quizzesCompleted: 2,
      quizzesCorrect: 2,
      timeSpent: 90,
    });
  });
});
