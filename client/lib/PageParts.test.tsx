import { describe, expect, it } from 'vitest';
import { offscreenLazy } from './PageParts';
import { FIRST_SCREEN_CARDS } from './useFirstPaint';

describe('offscreenLazy', () => {
  it.each([
    [0, ''],
    [FIRST_SCREEN_CARDS - 1, ''],
    [FIRST_SCREEN_CARDS, 'offscreen-lazy'],
    [Infinity, 'offscreen-lazy'],
  ])('a card at place %s gets the class "%s"', (place, className) => {
    expect(offscreenLazy('14rem', place).className).toBe(className);
  });

  it('holds a section below the first screen at its estimate', () => {
    expect(offscreenLazy('38rem')).toEqual({ className: 'offscreen-lazy', style: { '--offscreen-estimate': '38rem' } });
  });
});
