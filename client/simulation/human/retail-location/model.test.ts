import { describe, expect, it } from 'vitest';
import { INITIAL_RETAIL, ORDERS, PLAIN, centralPlaces, marketHexagon, serviceRange, thresholdPopulation, type RetailState } from './model';

const cases: RetailState[] = [
  INITIAL_RETAIL,
  { density: 50, income: 1, speed: 10 },
  { density: 400, income: 5, speed: 60 },
  { density: 120, income: 2, speed: 20 },
  { density: 300, income: 4, speed: 45 },
];

describe('central places', () => {
  it.each(cases)('higher orders have larger thresholds, ranges and spacing, and fewer centres (%o)', (state) => {
    const r = centralPlaces(state);
    for (let i = 1; i < r.length; i += 1) {
      expect(r[i].threshold).toBeGreaterThan(r[i - 1].threshold);
      expect(r[i].range).toBeGreaterThan(r[i - 1].range);
      expect(r[i].spacing).toBeGreaterThan(r[i - 1].spacing);
      if (r[i].viable && r[i - 1].viable) expect(r[i].centres.length).toBeLessThan(r[i - 1].centres.length);
    }
  });

  it.each(cases)('a good is offered only where its market area holds the threshold within the range (%o)', (state) => {
    for (const r of centralPlaces(state)) {
      const hexArea = (Math.sqrt(3) / 2) * r.spacing ** 2;
      expect(hexArea * state.density).toBeGreaterThanOrEqual(r.threshold - 1e-6);
      expect(r.viable).toBe(r.marketRadius <= r.range);
      if (r.viable) expect(Math.PI * r.range ** 2 * state.density).toBeGreaterThanOrEqual(r.threshold);
      else expect(r.centres).toHaveLength(0);
    }
  });

  it('nests: every higher-order centre is also a lower-order centre', () => {
    const r = centralPlaces({ density: 300, income: 4, speed: 60 });
    expect(r.every((o) => o.viable)).toBe(true);
    for (let i = 1; i < r.length; i += 1) {
      for (const c of r[i].centres) expect(r[i - 1].centres.some((d) => Math.hypot(d.x - c.x, d.y - c.y) < 1e-6)).toBe(true);
    }
  });

  it('slow transport leaves only the lowest order; faster transport brings the higher ones', () => {
    const slow = centralPlaces({ ...INITIAL_RETAIL, speed: 10 });
    expect(slow.map((r) => r.viable)).toEqual([true, false, false]);
    const fast = centralPlaces({ ...INITIAL_RETAIL, speed: 60 });
    expect(fast.map((r) => r.viable)).toEqual([true, true, true]);
  });

  it('higher income lowers the threshold; range grows with speed', () => {
    expect(thresholdPopulation(ORDERS[1], 5)).toBeLessThan(thresholdPopulation(ORDERS[1], 2));
    expect(serviceRange(ORDERS[0], 40)).toBe(10);
  });

  it('centres lie on the plain and hexagons are regular with the market radius', () => {
    for (const r of centralPlaces(INITIAL_RETAIL)) {
      for (const c of r.centres) {
        expect(c.x).toBeGreaterThanOrEqual(-1e-9);
        expect(c.x).toBeLessThanOrEqual(PLAIN.width + 1e-9);
      }
      const hex = marketHexagon({ x: 0, y: 0 }, r);
      for (const p of hex) expect(Math.hypot(p.x, p.y)).toBeCloseTo(r.marketRadius);
      // Neighbouring hexagons share an edge: the inscribed radius is half the spacing.
      const mid = { x: (hex[0].x + hex[1].x) / 2, y: (hex[0].y + hex[1].y) / 2 };
      expect(Math.hypot(mid.x, mid.y)).toBeCloseTo(r.spacing / 2);
    }
  });
});
