import { describe, expect, it } from 'vitest';
import { exhibitionRoutes } from '../data/exhibitions';
import {
  DARK_INK,
  DARK_SURFACE,
  LIGHT_INK,
  LIGHT_SURFACE,
  TEXT_CONTRAST,
  contrastRatio,
  dataInkStyle,
  inkOn,
  labelColors,
  readableOn,
  twoDigits,
} from './display';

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

describe('contrastRatio', () => {
  it.each([
    ['#000000', '#ffffff', 21],
    ['#ffffff', '#000000', 21],
    ['#7890a4', '#ffffff', 3.32],
    ['#16a34a', '#ffffff', 3.3],
    ['#123456', '#123456', 1],
  ])('%s against %s is %d', (a, b, ratio) => expect(contrastRatio(a, b)).toBeCloseTo(ratio, 2));
});

describe('readableOn', () => {
  const routeColours = exhibitionRoutes.map((r) => r.color);

  it.each(routeColours)('%s reads on both page surfaces after shading, and only moves as far as needed', (color) => {
    for (const surface of [LIGHT_SURFACE, DARK_SURFACE, LIGHT_INK]) {
      const shaded = readableOn(color, surface);
      expect(contrastRatio(shaded, surface)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
      // Shaded only where the colour itself did not read.
      if (shaded !== color) expect(contrastRatio(color, surface)).toBeLessThan(TEXT_CONTRAST);
    }
  });

  it('darkens on a light surface and lightens on a dark one', () => {
    const lum = (hex: string) => contrastRatio(hex, '#000000');
    expect(lum(readableOn('#38bdf8', LIGHT_SURFACE))).toBeLessThan(lum('#38bdf8'));
    expect(lum(readableOn('#8b5cf6', DARK_SURFACE))).toBeGreaterThan(lum('#8b5cf6'));
  });

  it('leaves a readable colour and anything that is not a six-digit colour alone', () => {
    expect(readableOn('#0f172a', '#ffffff')).toBe('#0f172a');
    expect(readableOn('red', '#ffffff')).toBe('red');
    expect(readableOn('#38bdf8', 'white')).toBe('#38bdf8');
  });

  it('gives each theme its own shade for text in a data colour', () => {
    const style = dataInkStyle('#8b5cf6');
    expect(contrastRatio(style['--ink-light'], LIGHT_SURFACE)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
    expect(contrastRatio(style['--ink-dark'], DARK_SURFACE)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
  });
});

describe('labelColors', () => {
  it.each(exhibitionRoutes.map((r) => r.color))('a %s label reads', (color) => {
    const label = labelColors(color);
    expect(contrastRatio(label.backgroundColor, label.color)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
  });

  it('keeps a fill that one of the inks reads on and darkens violet for white text', () => {
    expect(labelColors('#38bdf8')).toEqual({ backgroundColor: '#38bdf8', color: DARK_INK });
    expect(labelColors('#e11d48')).toEqual({ backgroundColor: '#e11d48', color: LIGHT_INK });
    const violet = labelColors('#8b5cf6');
    expect(violet.color).toBe(LIGHT_INK);
    expect(violet.backgroundColor).not.toBe('#8b5cf6');
  });
});
