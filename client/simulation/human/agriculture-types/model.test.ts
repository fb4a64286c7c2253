import { describe, expect, it } from 'vitest';
import { FARM_TYPES, REGIONS, bestType, fitScore, rainFit, type Conditions } from './model';

describe('agriculture types', () => {
  it.each(REGIONS)('$name gives its type', (region) => {
    expect(bestType(region.conditions).type.key).toBe(region.expected);
  });

  it('never picks a type whose heat needs are unmet', () => {
    for (const rain of [200, 500, 800, 1200, 1800]) for (const heat of ['tropical', 'temperate'] as const) {
      const c: Conditions = { heat, rain, land: 'plain', population: 'sparse', market: 'far', technology: 'high' };
      const t = bestType(c).type;
      expect(t.heat === null || t.heat === heat).toBe(true);
      expect(Number.isFinite(fitScore(t, c))).toBe(true);
    }
  });

  it('a nearby city market turns humid temperate grassland to dairying; dense population and monsoon rain give rice', () => {
    const far: Conditions = { heat: 'temperate', rain: 900, land: 'grassland', population: 'sparse', market: 'far', technology: 'high' };
    expect(bestType(far).type.key).not.toBe('dairy');
    expect(bestType({ ...far, market: 'near' }).type.key).toBe('dairy');
    expect(bestType({ heat: 'tropical', rain: 1600, land: 'hills', population: 'dense', market: 'near', technology: 'low' }).type.key).toBe('rice');
  });

  it('drying out moves temperate plains from grain to mixed farming to grazing', () => {
    const c: Conditions = { heat: 'temperate', rain: 750, land: 'plain', population: 'sparse', market: 'far', technology: 'high' };
    expect(bestType(c).type.key).toBe('grain');
    expect(bestType({ ...c, rain: 350 }).type.key).toBe('mixed');
    expect(bestType({ ...c, rain: 200, land: 'grassland' }).type.key).toBe('ranch');
  });

  it('rain fit is 1 inside the band and falls off outside; fit share lies in 0–1', () => {
    expect(rainFit(500, [400, 600])).toBe(1);
    expect(rainFit(250, [400, 600])).toBeCloseTo(0.5);
    expect(rainFit(2000, [400, 600])).toBe(0);
    for (const r of REGIONS) {
      const { fit } = bestType(r.conditions);
      expect(fit).toBeGreaterThan(0);
      expect(fit).toBeLessThanOrEqual(1);
    }
    expect(FARM_TYPES).toHaveLength(5);
  });
});
