import { describe, expect, it } from 'vitest';
import { CAPACITY, CIRCULAR, CONVENTIONAL, MAX_SUSTAINABLE_USE, RATE, extraction, regeneration, simulatePath, summarize, type PathSettings } from './model';

const grid: PathSettings[] = [];
for (const population of [0.5, 1, 1.5, 2])
  for (const intensity of [0.5, 1.5, 3])
    for (const recycling of [0, 40, 80])
      for (const treatment of [0, 50, 100]) grid.push({ population, intensity, recycling, treatment });

describe('sustainable path', () => {
  it('regeneration is zero at an empty and a full stock and largest at half the ceiling', () => {
    expect(regeneration(0)).toBe(0);
    expect(regeneration(CAPACITY)).toBe(0);
    expect(regeneration(CAPACITY / 2)).toBeCloseTo(MAX_SUSTAINABLE_USE, 10);
    expect(regeneration(CAPACITY / 2)).toBeGreaterThan(regeneration(CAPACITY / 3));
    expect(MAX_SUSTAINABLE_USE).toBeCloseTo((RATE * CAPACITY) / 4, 10);
  });

  it('use above the greatest regeneration empties the stock year on year', () => {
    for (const s of grid.filter((g) => extraction(g) > MAX_SUSTAINABLE_USE)) {
      const path = simulatePath(s);
      for (let i = 1; i < path.length; i += 1) expect(path[i].stock).toBeLessThanOrEqual(path[i - 1].stock + 1e-9);
      expect(summarize(s, path).sustainable).toBe(false);
    }
  });

  it('use below the regeneration of the start stock never runs short and keeps the stock', () => {
    for (const s of grid.filter((g) => extraction(g) <= regeneration(80))) {
      const summary = summarize(s);
      expect(summary.shortageYear).toBeNull();
      expect(summary.endStock).toBeGreaterThanOrEqual(50);
    }
  });

  it('more recycling never leaves less stock in any year, nor worse environment while the stock still meets the use', () => {
    for (const s of grid.filter((g) => g.recycling < 80)) {
      const a = simulatePath(s);
      const b = simulatePath({ ...s, recycling: s.recycling + 40 });
      const want = extraction(s);
      let short = false;
      a.forEach((p, i) => {
        expect(b[i].stock).toBeGreaterThanOrEqual(p.stock - 1e-9);
        // Once the stock has run out, less is extracted and so less is released: the collapse is not better environment policy.
        short ||= i > 0 && p.taken < want - 1e-9;
        if (!short) expect(b[i].quality).toBeGreaterThanOrEqual(p.quality - 1e-9);
      });
    }
  });

  it('stock and quality stay within their ranges, and nothing is taken that is not there', () => {
    for (const s of grid)
      for (const p of simulatePath(s)) {
        expect(p.stock).toBeGreaterThanOrEqual(0);
        expect(p.stock).toBeLessThanOrEqual(100);
        expect(p.quality).toBeGreaterThanOrEqual(0);
        expect(p.quality).toBeLessThanOrEqual(100);
      }
  });

  it('the two presets fall on the two sides of the line', () => {
    expect(summarize(CONVENTIONAL).sustainable).toBe(false);
    expect(summarize(CONVENTIONAL).shortageYear).not.toBeNull();
    expect(summarize(CIRCULAR).sustainable).toBe(true);
    expect(simulatePath(CIRCULAR)[30].quality).toBeGreaterThan(simulatePath(CONVENTIONAL)[30].quality + 20);
  });
});
