import { afterEach, describe, expect, it } from 'vitest';
import { act, renderHook } from '@testing-library/react';
import { awaitFirstPaint, isFirstPaintDone, markFirstPaint, onFirstPaint } from './firstPaint';
import { useFirstScreenOf } from './useFirstPaint';

afterEach(() => markFirstPaint());

describe('first paint signal', () => {
  it('counts as painted until the entry says it waits, and runs waiters once', () => {
    expect(isFirstPaintDone()).toBe(true);
    const runs: string[] = [];
    onFirstPaint(() => runs.push('now'));
    expect(runs).toEqual(['now']);

    awaitFirstPaint();
    onFirstPaint(() => runs.push('later'));
    const cancel = onFirstPaint(() => runs.push('cancelled'));
    cancel();
    expect(runs).toEqual(['now']);
    markFirstPaint();
    markFirstPaint();
    expect(runs).toEqual(['now', 'later']);
  });
});

describe('useFirstScreenOf', () => {
  const items = Array.from({ length: 30 }, (_, i) => i);

  it('draws the first items before the first paint and all of them after', () => {
    awaitFirstPaint();
    const { result } = renderHook(() => useFirstScreenOf(items, 12));
    expect(result.current).toHaveLength(12);
    act(() => markFirstPaint());
    expect(result.current).toBe(items);
  });

  it('draws everything at once once the page has been painted, or when the list is short', () => {
    expect(renderHook(() => useFirstScreenOf(items, 12)).result.current).toBe(items);
    awaitFirstPaint();
    const short = items.slice(0, 5);
    expect(renderHook(() => useFirstScreenOf(short, 12)).result.current).toBe(short);
  });
});
