import { describe, expect, it } from 'vitest';
import { coverLimit, desertState, frontAfter, thresholdWind, type DesertInput } from './model';

const base: DesertInput = { wind: 10, rain: 200, cover: 15, grid: false, shelterbelt: false, restore: false, grazing: 'moderate' };
const at = (over: Partial<DesertInput>) => desertState({ ...base, ...over });
const falls = (values: number[]) => values.every((v, i) => i === 0 || v <= values[i - 1]);

describe('sand encroachment', () => {
  it('stronger wind moves the front faster; below the threshold it stands still', () => {
    const advances = [6, 8, 10, 12, 14].map((wind) => at({ wind }).advance);
    for (let i = 1; i < advances.length; i++) expect(advances[i]).toBeGreaterThan(advances[i - 1]);
    expect(at({ wind: thresholdWind(200) }).advance).toBe(0);
    expect(at({ wind: 4 }).advance).toBe(0);
  });

  it('more cover and more rain slow it', () => {
    expect(falls([0, 10, 20, 30].map((cover) => at({ cover }).advance))).toBe(true);
    expect(at({ cover: 30 }).advance).toBeLessThan(at({ cover: 0 }).advance);
    expect(falls([50, 150, 250, 450].map((rain) => at({ rain, cover: 40 }).advance))).toBe(true);
  });

  it('rain caps the cover the land can hold', () => {
    expect(at({ rain: 50, cover: 60 }).cover).toBe(coverLimit(50));
    expect(at({ rain: 450, cover: 60 }).cover).toBe(60);
  });

  it.each(['grid', 'shelterbelt', 'restore'] as const)('%s never speeds the front and slows it under a strong wind', (m) => {
    expect(at({ [m]: true }).advance).toBeLessThan(at({}).advance);
    expect(at({ [m]: true, wind: 5 }).advance).toBeLessThanOrEqual(at({ wind: 5 }).advance);
  });

  it('overgrazing speeds the front, moderate grazing keeps the cover', () => {
    expect(at({ grazing: 'over' }).advance).toBeGreaterThan(at({}).advance);
    expect(at({}).cover).toBe(15);
  });

  it('the front moves at its readout speed and never goes back', () => {
    const s = at({});
    expect(frontAfter(s, 0)).toBe(0);
    expect(frontAfter(s, 5)).toBeCloseTo(5 * s.advance, 9);
    expect(frontAfter(s, 10)).toBeGreaterThanOrEqual(frontAfter(s, 5));
  });
});
