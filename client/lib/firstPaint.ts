// Whether the page's first content has been painted (no React here: the
// app's tiny entry module reads it before any library has loaded). Until the app's entry
// says it waits for that (awaitFirstPaint), everything counts as painted: a
// page rendered on its own (a test, a later route change) draws in full.
let painted = true;
const waiting = new Set<() => void>();

/** Called by the app's entry before its first render. */
export function awaitFirstPaint(): void {
  painted = false;
}

/** Called once the first contentful paint is on screen; runs what waited for it. */
export function markFirstPaint(): void {
  if (painted) return;
  painted = true;
  const runs = [...waiting];
  waiting.clear();
  runs.forEach((run) => run());
}

export function isFirstPaintDone(): boolean {
  return painted;
}

/** Runs `run` after the first paint (now, if that has happened); returns a cancel function. */
export function onFirstPaint(run: () => void): () => void {
  if (painted) {
    run();
    return () => undefined;
  }
  waiting.add(run);
  return () => waiting.delete(run);
}
