/**
 * Learner state lives in local storage as JSON. A missing or unreadable value
 * counts as empty; a write the browser refuses (quota, disabled storage) is
 * swallowed so that the page keeps working with its in-memory state.
 */
function storage(): Storage | null {
  try {
    return typeof window !== 'undefined' ? window.localStorage : null;
  } catch {
    return null;
  }
}

export function readText(key: string): string | null {
  try {
    return storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeText(key: string, value: string): boolean {
  try {
    const s = storage();
    if (!s) return false;
    s.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/**
 * Parsed JSON under `key`, or `fallback` when missing, unparsable or rejected
 * by `accept` (a shape check supplied by the caller).
 */
export function readJson<T>(key: string, fallback: T, accept?: (value: unknown) => value is T): T {
  const text = readText(key);
  if (text === null) return fallback;
  try {
    const value: unknown = JSON.parse(text);
    if (accept && !accept(value)) return fallback;
    return value as T;
  } catch {
    return fallback;
  }
}

/** Rewrites the whole value under `key`; false when the browser refused. */
export function writeJson(key: string, value: unknown): boolean {
  return writeText(key, JSON.stringify(value));
}

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
