import { describe, expect, it } from 'vitest';
import { formatClock, formatFixed, roundHalfUp, wrapDegrees, wrapHours, wrapSignedDegrees } from './format';

describe('roundHalfUp', () => {
  it.each([
    [1.005, 2, 1.01],
    [2.5, 0, 3],
    [0.45, 1, 0.5],
    [-2.5, 0, -2],
    [14.85, 1, 14.9],
    [-0.4, 0, 0],
  ])('%d to %d places is %d', (value, decimals, expected) => {
    expect(roundHalfUp(value, decimals)).toBe(expected);
  });

  it('keeps trailing zeros in fixed text', () => {
    expect(formatFixed(12, 1)).toBe('12.0');
  });
});

describe('wrapping', () => {
  it.each([
    [370, 10],
    [-90, 270],
    [360, 0],
  ])('wrapDegrees(%d) = %d', (a, e) => expect(wrapDegrees(a)).toBe(e));
  it.each([
    [0, 0],
    [90, 90],
    [200, -160],
    [180, -180],
    [-200, 160],
  ])('wrapSignedDegrees(%d) = %d', (a, e) => expect(wrapSignedDegrees(a)).toBe(e));
  it('wraps hours into a day', () => {
    expect(wrapHours(-1)).toBe(23);
    expect(wrapHours(24)).toBe(0);
  });
});

describe('formatClock', () => {
  it.each([
    [0, '00:00'],
    [10.99999, '11:00'],
    [23.9999, '00:00'],
    [-0.5, '23:30'],
    [13.25, '13:15'],
    [7.991, '07:59'],
  ])('%d h reads %s', (h, text) => expect(formatClock(h)).toBe(text));
});
