import { markFirstPaint } from '../lib/firstPaint';

/** Class on the document element once the page's first content has been painted. */
export const DECOR_READY_CLASS = 'decor-ready';

/** Longest wait for the first contentful paint before the decoration is shown anyway. */
export const DECOR_WAIT_MS = 2500;

interface PaintEntries {
  getEntries(): ReadonlyArray<{ name: string }>;
}

export interface DecorHost {
  root: { classList: { add(name: string): void } };
  /** Starts watching paint timing entries (buffered); returns a stop function, or null where paint timing is missing. */
  observePaints(onEntries: (list: PaintEntries) => void): (() => void) | null;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  requestAnimationFrame(run: () => void): unknown;
}

/**
 * Shows the decoration (page backdrop, the hero's orbits and contours) only
 * after the first contentful paint: on a software-rendered classroom PC its
 * gradients and glows take longer to raster than the text, and held the
 * page's main text back by a few hundred milliseconds. The decoration then
 * fades in (`.decor-late`, `body::before` in index.css), and pages draw what
 * lies below their first screen (lib/firstPaint.ts).
 */
export function revealDecorAfterFirstPaint(host: DecorHost): void {
  let done = false;
  let stop: (() => void) | null = null;
  const reveal = () => {
    if (done) return;
    done = true;
    host.clearTimeout(timer);
    stop?.();
    // The next frame, so the painted text is not re-rastered with the decoration in the same frame.
    host.requestAnimationFrame(() => {
      host.root.classList.add(DECOR_READY_CLASS);
      markFirstPaint();
    });
  };
  const timer = host.setTimeout(reveal, DECOR_WAIT_MS);
  stop = host.observePaints((list) => {
    if (list.getEntries().some((entry) => entry.name === 'first-contentful-paint')) reveal();
  });
  if (stop === null) reveal();
}

/** The browser's side of `revealDecorAfterFirstPaint`. */
export function browserDecorHost(): DecorHost {
  return {
    root: document.documentElement,
    observePaints(onEntries) {
      if (typeof PerformanceObserver === 'undefined' || !PerformanceObserver.supportedEntryTypes?.includes('paint')) return null;
      const observer = new PerformanceObserver(onEntries);
      observer.observe({ type: 'paint', buffered: true });
      return () => observer.disconnect();
    },
    setTimeout: (run, ms) => window.setTimeout(run, ms),
    clearTimeout: (handle) => window.clearTimeout(handle as number),
    requestAnimationFrame: (run) => window.requestAnimationFrame(run),
  };
}
