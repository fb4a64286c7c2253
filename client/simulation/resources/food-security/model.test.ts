import { describe, expect, it } from 'vitest';
import { DEFAULT_FOOD, DIETS, GRAIN_SHARE, foodBalance, grainSupply, sufficiencyByArea, type FoodState } from './model';

const at = (patch: Partial<FoodState>) => foodBalance({ ...DEFAULT_FOOD, ...patch });

describe('food balance', () => {
  it.each([
    [19.2, 390, 1.3],
    [18, 500, 1],
    [15, 250, 2],
  ])('supply is area × cropping × grain share × yield (%s 亿亩, %s kg, %s)', (area, yieldKg, cropping) => {
    const b = at({ area, yieldKg, cropping });
    expect(b.supply).toBeCloseTo((area * cropping * GRAIN_SHARE * yieldKg) / 1000, 10);
    expect(b.supply).toBeCloseTo((b.grainArea * yieldKg) / 1000, 10);
    expect(b.surplus).toBeCloseTo(b.supply - b.demand, 10);
  });

  it('the defaults give about 6.8 亿吨 against 6.9 亿吨, close to self-sufficient', () => {
    const b = at({});
    expect(b.supply).toBeCloseTo(6.81, 2);
    expect(b.demand).toBeCloseTo(6.91, 2);
    expect(b.selfSufficiency).toBeGreaterThan(0.95);
    expect(b.selfSufficiency).toBeLessThan(1);
  });

  it('supply is proportional to area and to yield', () => {
    expect(grainSupply(20, 400, 1.3) / grainSupply(10, 400, 1.3)).toBeCloseTo(2, 10);
    expect(grainSupply(18, 500, 1.3) / grainSupply(18, 250, 1.3)).toBeCloseTo(2, 10);
  });

  it('self-sufficiency rises with yield, area and cropping and falls with population and richer diets', () => {
    const rising = (values: number[], key: keyof FoodState) => values.map((v) => at({ [key]: v }).selfSufficiency);
    const increasing = (xs: number[]) => xs.every((x, i) => i === 0 || x > xs[i - 1]);
    expect(increasing(rising([250, 350, 450, 550], 'yieldKg'))).toBe(true);
    expect(increasing(rising([15, 17, 18, 19, 21], 'area'))).toBe(true);
    expect(increasing(rising([1, 1.3, 1.6, 2], 'cropping'))).toBe(true);
    expect(increasing(rising([16, 14, 12, 10], 'population'))).toBe(true);
    expect(increasing(DIETS.map((d) => at({ diet: d.key }).selfSufficiency).reverse())).toBe(true);
  });

  it('flags cropland below the 18 亿亩 red line and not at it', () => {
    expect([17.9, 18, 19].map((area) => at({ area }).belowRedLine)).toEqual([true, false, false]);
  });

  it('the chart curve agrees with the readout at each of its points', () => {
    for (const p of sufficiencyByArea(DEFAULT_FOOD)) expect(p.percent).toBeCloseTo(100 * at({ area: p.area }).selfSufficiency, 10);
  });
});
