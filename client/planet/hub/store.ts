import { readJson, writeJson } from '../../lib/storage';
import { completeQuiz, idList, parseProgress, recordSimulation, visitModule, type HubRecord } from './model';

export const PROGRESS_KEY = 'orvane-progress';
export const ACHIEVEMENTS_KEY = 'orvane-achievements';
export const TASKS_KEY = 'orvane-tasks';

/** The three stored values; each missing or unreadable one reads as its start value. */
export function loadHubRecord(): HubRecord {
  return {
    progress: parseProgress(readJson<unknown>(PROGRESS_KEY, null)),
    achievements: idList(readJson<unknown>(ACHIEVEMENTS_KEY, [])),
    tasks: idList(readJson<unknown>(TASKS_KEY, [])),
  };
}

/** Rewrites the values that changed between `before` and `after`. */
export function saveHubRecord(after: HubRecord, before?: HubRecord): void {
  if (after.progress !== before?.progress) writeJson(PROGRESS_KEY, after.progress);
  if (after.achievements !== before?.achievements) writeJson(ACHIEVEMENTS_KEY, after.achievements);
  if (after.tasks !== before?.tasks) writeJson(TASKS_KEY, after.tasks);
}

function update(change: (record: HubRecord) => HubRecord): void {
  const before = loadHubRecord();
  saveHubRecord(change(before), before);
}

// What the rest of the client feeds into the hub's record.

/** A category page was opened. */
export function recordModuleVisit(categoryId: string): void {
  update((r) => visitModule(r, categoryId));
}

/** A knowledge point (and so its simulation) was opened. */
export function recordSimulationUse(knowledgeId: string): void {
  update((r) => recordSimulation(r, knowledgeId));
}

/** A self-test was submitted; all correct when the score equals the total. */
export function recordQuizCompleted(score: number, total: number): void {
  update((r) => completeQuiz(r, total > 0 && score === total));
}
