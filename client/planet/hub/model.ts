/** The exploration hub's own record: progress, unlocked achievements and done tasks. */

export interface HubProgress {
  modulesVisited: string[];
  quizzesCompleted: number;
  quizzesCorrect: number;
  simulationsUsed: string[];
  /** Seconds spent on the hub page, accumulated across visits. */
  timeSpent: number;
  explorationTasksCompleted: number;
}

export interface HubRecord {
  progress: HubProgress;
  /** Achievement ids in unlocking order. */
  achievements: string[];
  /** Task ids in completion order. */
  tasks: string[];
}

export interface Achievement {
  id: string;
  title: string;
  description: string;
  icon: string;
  unlocked: (progress: HubProgress) => boolean;
}

export interface ExplorationTask {
  id: string;
  title: string;
  description: string;
  reward: string;
}

export const TASK_COUNT = 10;
export const TIME_TICK_SECONDS = 60;

export const ACHIEVEMENTS: readonly Achievement[] = [
  { id: 'first_module', title: '初次探索', description: '访问第一个模块', icon: '🌍', unlocked: (p) => p.modulesVisited.length >= 1 },
  { id: 'five_modules', title: '地理达人', description: '访问5个不同模块', icon: '🗺️', unlocked: (p) => p.modulesVisited.length >= 5 },
  { id: 'quiz_master', title: '测验高手', description: '完成10次测验', icon: '📝', unlocked: (p) => p.quizzesCompleted >= 10 },
  // "一次测验全对": one all-correct quiz is enough. Asking that every quiz so far was
  // perfect would lock the badge for good after a single slip on the first try.
  { id: 'perfect_score', title: '满分学霸', description: '一次测验全对', icon: '🏆', unlocked: (p) => p.quizzesCorrect > 0 },
  { id: 'simulation_explorer', title: '仿真探索者', description: '使用3种不同仿真', icon: '🔬', unlocked: (p) => p.simulationsUsed.length >= 3 },
  { id: 'time_investor', title: '时间投入者', description: '累计学习1小时', icon: '⏱️', unlocked: (p) => p.timeSpent >= 3600 },
  { id: 'task_completer', title: '任务完成者', description: '完成5个探索任务', icon: '✅', unlocked: (p) => p.explorationTasksCompleted >= 5 },
  { id: 'all_tasks', title: '全能学者', description: '完成所有探索任务', icon: '🌟', unlocked: (p) => p.explorationTasksCompleted >= TASK_COUNT },
];

export const TASKS: readonly ExplorationTask[] = [
  { id: 'task_1', title: '四季探秘', description: '在四季成因仿真中，调整纬度滑块观察不同纬度的季节变化差异', reward: '气候学者徽章' },
  { id: 'task_2', title: '水循环追踪', description: '使用水循环仿真，调整蒸发速率观察降水模式变化', reward: '水文专家徽章' },
  { id: 'task_3', title: '人口预测师', description: '在人口增长模型中，设置自定义出生率和死亡率，预测50年后人口', reward: '人口学家徽章' },
  { id: 'task_4', title: '地震分析师', description: '使用真实地震数据，分析环太平洋地震带分布规律', reward: '地质学家徽章' },
  { id: 'task_5', title: '气候侦探', description: '对比12个城市的真实气候数据，识别气候类型分布规律', reward: '气候学家徽章' },
  { id: 'task_6', title: '太阳系漫游', description: '在太阳系模块中，验证开普勒第三定律(周期²∝半长轴³)', reward: '天文学家徽章' },
  { id: 'task_7', title: '地球内部探索', description: '点击地球圈层，了解P波和S波传播差异', reward: '地球物理学家徽章' },
  { id: 'task_8', title: '宇宙尺度体验', description: '在太阳系模型中依次切换“真实大小”与“真实距离”，再打开银河系页面，从地球到银河系感受尺度跨越', reward: '宇宙学家徽章' },
  { id: 'task_9', title: '错题本复习', description: '复习错题本中的5道错题', reward: '学习达人徽章' },
  { id: 'task_10', title: '展览路线完成', description: '完成一条展览路线(城市化/产业转移/一带一路)', reward: '路线规划师徽章' },
];

export function emptyProgress(): HubProgress {
  return { modulesVisited: [], quizzesCompleted: 0, quizzesCorrect: 0, simulationsUsed: [], timeSpent: 0, explorationTasksCompleted: 0 };
}

export function emptyRecord(): HubRecord {
  return { progress: emptyProgress(), achievements: [], tasks: [] };
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value >= 0 ? Math.floor(value) : 0;
}

/** Distinct strings of a stored list, in their order; anything else reads as empty. */
export function idList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter((item): item is string => typeof item === 'string'))];
}

/** A stored progress value field by field: a missing or malformed field takes its start value. */
export function parseProgress(value: unknown): HubProgress {
  const v = typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
  return {
    modulesVisited: idList(v.modulesVisited),
    quizzesCompleted: count(v.quizzesCompleted),
    quizzesCorrect: Math.min(count(v.quizzesCorrect), count(v.quizzesCompleted)),
    simulationsUsed: idList(v.simulationsUsed),
    timeSpent: count(v.timeSpent),
    explorationTasksCompleted: count(v.explorationTasksCompleted),
  };
}

/** Appends every achievement whose condition now holds and that is not unlocked yet, in table order. */
export function withAchievements(record: HubRecord): HubRecord {
  const fresh = ACHIEVEMENTS.filter((a) => !record.achievements.includes(a.id) && a.unlocked(record.progress)).map((a) => a.id);
  return fresh.length === 0 ? record : { ...record, achievements: [...record.achievements, ...fresh] };
}

function updateProgress(record: HubRecord, change: Partial<HubProgress>): HubRecord {
  return withAchievements({ ...record, progress: { ...record.progress, ...change } });
}

export function completeTask(record: HubRecord, taskId: string): HubRecord {
  if (record.tasks.includes(taskId)) return record;
  return withAchievements({
    ...record,
    tasks: [...record.tasks, taskId],
    progress: { ...record.progress, explorationTasksCompleted: record.progress.explorationTasksCompleted + 1 },
  });
}

export function visitModule(record: HubRecord, moduleId: string): HubRecord {
  const visited = record.progress.modulesVisited;
  return visited.includes(moduleId) ? withAchievements(record) : updateProgress(record, { modulesVisited: [...visited, moduleId] });
}

export function recordSimulation(record: HubRecord, simulationId: string): HubRecord {
  const used = record.progress.simulationsUsed;
  return used.includes(simulationId) ? withAchievements(record) : updateProgress(record, { simulationsUsed: [...used, simulationId] });
}

export function completeQuiz(record: HubRecord, allCorrect: boolean): HubRecord {
  const { quizzesCompleted, quizzesCorrect } = record.progress;
  return updateProgress(record, {
    quizzesCompleted: quizzesCompleted + 1,
    quizzesCorrect: quizzesCorrect + (allCorrect ? 1 : 0),
  });
}

/** One tick of the page's time counter: the seconds since the previous tick. */
export function addTime(record: HubRecord, seconds: number): HubRecord {
  return updateProgress(record, { timeSpent: record.progress.timeSpent + seconds });
}

/** Whole minutes shown under "学习时长". */
export function minutesSpent(progress: HubProgress): number {
  return Math.floor(progress.timeSpent / 60);
}

/** Percent of the ten tasks done, rounded. */
export function taskPercent(done: number): number {
  return Math.round((100 * Math.min(done, TASK_COUNT)) / TASK_COUNT);
}
