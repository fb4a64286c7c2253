import { describe, expect, it } from 'vitest';
import { INITIAL_MIGRATION, advantageTotal, flows, mainFactor, netAdvantage, type MigrationState } from './model';

const balanced: MigrationState = { incomeRatio: 1, jobs: 50, envPush: 30, distance: 1000, policy: 'neutral' };

describe('population migration', () => {
  it.each([INITIAL_MIGRATION, balanced, { ...INITIAL_MIGRATION, incomeRatio: 0.6 }, { ...INITIAL_MIGRATION, policy: 'restrict' as const }])('net migration is outflow minus return, and flows are never negative (%o)', (s) => {
    const f = flows(s);
    expect(f.net).toBeCloseTo(f.outflow - f.returnFlow);
    expect(f.outflow).toBeGreaterThan(0);
    expect(f.returnFlow).toBeGreaterThan(0);
  });

  it('no gap and no push: as many come back as leave', () => {
    expect(advantageTotal(netAdvantage(balanced))).toBeCloseTo(0);
    expect(flows(balanced).net).toBeCloseTo(0);
  });

  it('the flow grows with the income gap, jobs and push; falls with distance; policy orders it', () => {
    const series = (key: keyof MigrationState, values: number[]) => values.map((v) => flows({ ...INITIAL_MIGRATION, [key]: v }).net);
    const increasing = (xs: number[]) => xs.every((x, k) => k === 0 || x > xs[k - 1]);
    expect(increasing(series('incomeRatio', [1, 1.5, 2, 3, 4]))).toBe(true);
    expect(increasing(series('jobs', [0, 25, 50, 75, 100]))).toBe(true);
    expect(increasing(series('envPush', [0, 50, 100]))).toBe(true);
    expect(increasing(series('distance', [3000, 2000, 1000, 500, 200]))).toBe(true);
    const byPolicy = (['restrict', 'neutral', 'encourage'] as const).map((policy) => flows({ ...INITIAL_MIGRATION, policy }).net);
    expect(increasing(byPolicy)).toBe(true);
  });

  it('a reversed gap turns the net flow back to the origin', () => {
    const f = flows({ ...balanced, incomeRatio: 0.6 });
    expect(f.net).toBeLessThan(0);
    expect(f.returnFlow).toBeGreaterThan(f.outflow);
    expect(mainFactor({ ...balanced, incomeRatio: 0.6 })).toBe('迁出地收入更高');
  });
});
