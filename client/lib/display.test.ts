import { describe, expect, it } from 'vitest';
import { DARK_INK, LIGHT_INK, inkOn, twoDigits } from './display';

describe('twoDigits', () => {
  it.each([
    [1, '01'],
    [5, '05'],
    [7, '07'],
    [9, '09'],
    [10, '10'],
    [12, '12'],
  ])('position %d reads %s', (n, text) => expect(twoDigits(n)).toBe(text));
});

describe('inkOn', () => {
  it.each([
    // the exhibition route colours
    ['#38bdf8', DARK_INK],
    ['#22c55e', DARK_INK],
    ['#f97316', DARK_INK],
    ['#f59e0b', DARK_INK],
    ['#06b6d4', DARK_INK],
    ['#8b5cf6', LIGHT_INK],
    ['#e11d48', LIGHT_INK],
    // extremes and input that is not a six-digit colour
    ['#000000', LIGHT_INK],
    ['#FFFFFF', DARK_INK],
    ['red', LIGHT_INK],
  ])('%s takes %s', (color, ink) => expect(inkOn(color)).toBe(ink));
});
