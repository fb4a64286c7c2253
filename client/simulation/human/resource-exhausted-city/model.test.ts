import { describe, expect, it } from 'vitest';
import { PEAK_YEAR, STRATEGIES, YEAR_RANGE, cityReadout, lifeStage, miningOutput, type CityState } from './model';

const years = Array.from({ length: YEAR_RANGE.max - YEAR_RANGE.min + 1 }, (_, k) => YEAR_RANGE.min + k);
const at = (strategy: CityState['strategy'], year: number, start = 2005) => cityReadout({ strategy, year, start });

describe('resource-exhausted city', () => {
  it('the mine grows, peaks and runs out', () => {
    expect(miningOutput(PEAK_YEAR)).toBeCloseTo(100);
    for (const y of years) {
      if (y < PEAK_YEAR) expect(miningOutput(y + 1)).toBeGreaterThan(miningOutput(y));
      if (y > PEAK_YEAR) expect(miningOutput(y)).toBeLessThan(miningOutput(y - 1));
    }
    expect(miningOutput(YEAR_RANGE.max)).toBeLessThan(1);
    expect(lifeStage(1960)).toBe('growth');
    expect(lifeStage(PEAK_YEAR)).toBe('mature');
    expect(lifeStage(2000)).toBe('decline');
    expect(lifeStage(2030)).toBe('exhausted');
  });

  it('without transformation GDP, jobs and people fall every year after the peak', () => {
    for (const y of years.filter((y) => y > PEAK_YEAR)) {
      const now = at('none', y);
      const before = at('none', y - 1);
      expect(now.gdp).toBeLessThan(before.gdp);
      expect(now.employment).toBeLessThan(before.employment);
      expect(now.population).toBeLessThan(before.population);
    }
  });

  it.each(STRATEGIES.filter((s) => s.key !== 'none').map((s) => [s.name, s.key] as const))('with %s the decline is smaller and the mining share lower', (_, key) => {
    const peak = at('none', PEAK_YEAR).gdp;
    for (const y of [2010, 2030, 2050]) {
      const bare = at('none', y);
      const turned = at(key, y);
      expect(turned.gdp).toBeGreaterThan(bare.gdp);
      expect(turned.population).toBeGreaterThan(bare.population);
      expect(turned.miningShare).toBeLessThan(bare.miningShare);
      expect(peak - turned.gdp).toBeLessThan(peak - bare.gdp);
    }
  });

  it('transformation changes nothing before it begins, and an earlier start leaves a larger economy', () => {
    expect(at('combined', 2000, 2005)).toEqual(at('none', 2000, 2005));
    expect(at('combined', 2025, 1995).gdp).toBeGreaterThan(at('combined', 2025, 2015).gdp);
  });

  it('parts add up to GDP; shares and counts stay in range', () => {
    for (const s of STRATEGIES) {
      for (const y of years) {
        const r = at(s.key, y);
        expect(r.mining + r.services + r.other + r.fresh).toBeCloseTo(r.gdp, 9);
        expect(r.miningShare).toBeGreaterThanOrEqual(0);
        expect(r.miningShare).toBeLessThan(100);
        expect(r.miningJobs).toBeLessThanOrEqual(r.employment);
      }
    }
  });
});
