import { startTransition, useEffect, useState } from 'react';
import { isFirstPaintDone, onFirstPaint } from './firstPaint';

/** Cards a list draws before the first paint: more than a 1920 × 1080 screen shows of any card list. */
export const FIRST_SCREEN_CARDS = 12;

/**
 * False while the page's first content is still waiting to be painted, then
 * true (as a transition, so drawing the rest yields to input). A page draws
 * what is on its first screen at once and the rest after this turns true.
 */
export function useFirstPaintDone(): boolean {
  const [done, setDone] = useState(isFirstPaintDone);
  useEffect(() => (done ? undefined : onFirstPaint(() => startTransition(() => setDone(true)))), [done]);
  return done;
}

/** The first `first` items until the first paint, then all of them. */
export function useFirstScreenOf<T>(items: readonly T[], first: number): readonly T[] {
  const done = useFirstPaintDone();
  return done || items.length <= first ? items : items.slice(0, first);
}
