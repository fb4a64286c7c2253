import { describe, expect, it } from 'vitest';
import { DEFAULT_ENERGY, energyBalance, securityLevel, type EnergyKey, type EnergyState } from './model';

const at = (patch: Partial<EnergyState>) => energyBalance({ ...DEFAULT_ENERGY, ...patch });

describe('energy balance', () => {
  it.each([
    { production: 2.1, demand: 7.5 },
    { production: 5, demand: 5 },
    { production: 4, demand: 3 },
    { production: 0, demand: 6 },
  ])('supply meets demand and the shares add up (%o)', (patch) => {
    const b = at(patch);
    expect(b.domesticUse + b.imports).toBeCloseTo(b.demand, 10);
    expect(b.importsViaStrait + b.importsOther).toBeCloseTo(b.imports, 10);
    expect(b.selfSufficiency + b.dependence).toBeCloseTo(1, 10);
    expect(b.dependence).toBeGreaterThanOrEqual(0);
    expect(b.securityIndex).toBeGreaterThanOrEqual(0);
    expect(b.securityIndex).toBeLessThanOrEqual(100);
  });

  it('the defaults depend on imports for about 72 %', () => {
    expect(at({}).dependence).toBeCloseTo(0.72, 2);
  });

  it('a country that produces all it uses imports nothing and has the full index, whatever the route', () => {
    for (const straitShare of [0, 50, 100]) {
      const b = at({ production: 8, demand: 7.5, straitShare, reserveDays: 0 });
      expect(b.imports).toBe(0);
      expect(b.surplus).toBeCloseTo(0.5, 10);
      expect(b.securityIndex).toBe(100);
    }
  });

  // Every key with the direction the index must move when it grows.
  const directions: [EnergyKey, 1 | -1, number[]][] = [
    ['production', 1, [0, 1, 2, 3, 4, 6, 8]],
    ['demand', -1, [3, 4, 5, 6, 7, 8, 9]],
    ['substitution', 1, [0, 10, 20, 30, 40]],
    ['straitShare', -1, [0, 25, 50, 75, 100]],
    ['reserveDays', 1, [0, 30, 60, 90, 120, 180]],
  ];

  it.each(directions)('the security index moves monotonically with %s', (key, sign, values) => {
    for (const base of [DEFAULT_ENERGY, { ...DEFAULT_ENERGY, straitShare: 20, reserveDays: 10 }, { ...DEFAULT_ENERGY, production: 1 }]) {
      const index = values.map((v) => energyBalance({ ...base, [key]: v }).securityIndex);
      for (let i = 1; i < index.length; i += 1) expect(sign * (index[i] - index[i - 1])).toBeGreaterThanOrEqual(-1e-9);
    }
  });

  it('dependence falls with output and substitution and rises with demand', () => {
    expect(at({ production: 3 }).dependence).toBeLessThan(at({ production: 2 }).dependence);
    expect(at({ substitution: 20 }).dependence).toBeLessThan(at({}).dependence);
    expect(at({ demand: 8.5 }).dependence).toBeGreaterThan(at({}).dependence);
  });

  it('stocks beyond 90 days add nothing; without imports through the strait its closure costs nothing', () => {
    expect(at({ reserveDays: 150 }).securityIndex).toBe(at({ reserveDays: 90 }).securityIndex);
    expect(at({ straitShare: 0 }).straitCoverDays).toBe(Infinity);
    expect(at({ straitShare: 50, reserveDays: 60 }).straitCoverDays).toBe(120);
  });

  it('names the level by thresholds', () => {
    expect([90, 80, 70, 65, 55, 50, 30].map(securityLevel)).toEqual(['较安全', '较安全', '基本安全', '基本安全', '风险较高', '风险较高', '风险很高']);
  });
});
