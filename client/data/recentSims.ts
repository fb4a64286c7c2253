import { readJson, writeJson } from '../lib/storage';

/** Knowledge ids of the simulations opened last, most recent first. */
export const RECENT_SIMS_KEY = 'orvane-recent-sims';
export const RECENT_SIMS_LIMIT = 8;

function isIdList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((item) => typeof item === 'string');
}

/** The list with `id` moved (or added) to the front, without duplicates, cut to the limit. */
export function pushRecentSim(list: readonly string[], id: string): string[] {
  return [id, ...list.filter((item) => item !== id)].slice(0, RECENT_SIMS_LIMIT);
}

/** The stored list; a missing or unreadable value reads as empty. */
export function getRecentSims(): string[] {
  return readJson<string[]>(RECENT_SIMS_KEY, [], isIdList).slice(0, RECENT_SIMS_LIMIT);
}

/**
 * Puts `id` first in the stored list and returns the new list. An unreadable
 * stored value is replaced by a list holding only `id`.
 */
export function recordRecentSim(id: string): string[] {
  const next = pushRecentSim(getRecentSims(), id);
  writeJson(RECENT_SIMS_KEY, next);
  return next;
}
