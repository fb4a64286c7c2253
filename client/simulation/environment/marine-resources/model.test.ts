import { describe, expect, it } from 'vitest';
import { CATCH_MAX, STOCK, equilibriumStock, msy, outlook, simulate, surplus } from './model';

const last = (quota: number) => simulate(quota).at(-1)!;

describe('logistic fishery', () => {
  it('grows fastest at half the carrying capacity, and the MSY is that growth', () => {
    expect(surplus(STOCK.k / 2)).toBeCloseTo(msy());
    for (const b of [10, 30, 49, 51, 70, 95]) expect(surplus(b)).toBeLessThan(msy());
    expect(surplus(0)).toBe(0);
    expect(surplus(STOCK.k)).toBe(0);
  });

  it('an unfished stock stays at the carrying capacity', () => {
    expect(simulate(0).every((row) => row.stock === STOCK.k)).toBe(true);
  });

  it.each([2, 8, 12, 14.5])('a catch of %s 万吨 (below the MSY) settles at its upper equilibrium, above K/2', (q) => {
    const end = last(q);
    expect(end.stock).toBeGreaterThanOrEqual(STOCK.k / 2);
    expect(end.stock).toBeCloseTo(equilibriumStock(q), 0);
    expect(end.landed).toBe(q);
  });

  it.each([16, 20, CATCH_MAX])('a catch of %s 万吨 (above the MSY) drives the stock down to collapse', (q) => {
    const rows = simulate(q);
    for (let i = 1; i < rows.length; i++) expect(rows[i].stock).toBeLessThan(rows[i - 1].stock + 1e-9);
    expect(rows.at(-1)!.stock).toBe(0);
    expect(rows.at(-1)!.landed).toBe(0);
    expect(equilibriumStock(q)).toBe(0);
    expect(outlook(q)).toBe('over');
  });

  it('the stock is never negative and a larger catch never leaves more fish', () => {
    let previous = Infinity;
    for (let q = 0; q <= CATCH_MAX; q += 0.5) {
      const rows = simulate(q);
      expect(rows.every((row) => row.stock >= 0 && row.landed >= 0)).toBe(true);
      expect(rows.at(-1)!.stock).toBeLessThanOrEqual(previous + 1e-9);
      previous = rows.at(-1)!.stock;
    }
  });
});
