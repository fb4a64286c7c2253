import { useEffect, useRef } from 'react';

/**
 * Calls `callback` every `periodMs` while `periodMs` is a number; null pauses.
 * The timer restarts whenever the period changes and stops on unmount. The
 * latest callback is always the one called, so callers need not memoise it.
 */
export function useInterval(callback: () => void, periodMs: number | null): void {
  const saved = useRef(callback);
  saved.current = callback;
  useEffect(() => {
    if (periodMs === null) return undefined;
    const id = window.setInterval(() => saved.current(), periodMs);
    return () => window.clearInterval(id);
  }, [periodMs]);
}

/**
 * Runs `callback(deltaMs, timeMs)` on every animation frame while `active`.
 * The first frame after (re)starting reports a delta of 0, so a paused loop
 * never jumps when resumed. The loop stops on unmount.
 */
export function useAnimationFrame(callback: (deltaMs: number, timeMs: number) => void, active = true): void {
  const saved = useRef(callback);
  saved.current = callback;
  useEffect(() => {
    if (!active) return undefined;
    let frame = 0;
    let last: number | null = null;
    const tick = (time: number) => {
      const delta = last === null ? 0 : time - last;
      last = time;
      saved.current(delta, time);
      frame = window.requestAnimationFrame(tick);
    };
    frame = window.requestAnimationFrame(tick);
    return () => window.cancelAnimationFrame(frame);
  }, [active]);
}

/** True when the user asked the system for reduced motion. */
export function prefersReducedMotion(): boolean {
  return typeof window !== 'undefined' && typeof window.matchMedia === 'function'
    ? window.matchMedia('(prefers-reduced-motion: reduce)').matches
    : false;
}
