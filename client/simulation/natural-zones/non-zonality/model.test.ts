import { describe, expect, it } from 'vitest';
import { CASES, FACTOR_ORDER, actualClimate, nonZonalReadout, strips, zonalClimate } from './model';

describe('non-zonal factors', () => {
  it('change nothing at zero strength: the strip is the zonal one', () => {
    for (const f of FACTOR_ORDER) {
      const s = strips(f, 0);
      expect(s.actual).toEqual(s.zonal);
    }
  });

  it('a warm current carries the conifer forest poleward, more with more warmth', () => {
    const edge = (a: number) => nonZonalReadout('warm-current', a).actualEdge!;
    expect(edge(4)).toBeGreaterThan(edge(0) + 3);
    expect(edge(6)).toBeGreaterThanOrEqual(edge(4));
    expect(nonZonalReadout('warm-current', 4).shiftText).toMatch(/高纬/);
  });

  it('a cold current brings the coastal desert toward the equator', () => {
    const zonal = nonZonalReadout('cold-current', 0).actualEdge!;
    const cold = nonZonalReadout('cold-current', CASES['cold-current'].slider.initial).actualEdge!;
    expect(Math.abs(cold)).toBeLessThan(Math.abs(zonal) - 8);
    expect(nonZonalReadout('cold-current', 5).shiftText).toMatch(/低纬/);
  });

  it('a high plateau replaces the lowland forest with alpine belts at the same latitudes', () => {
    const s = strips('plateau', 4500);
    expect(s.zonal.some((r) => r.belt === 'subtropical-evergreen')).toBe(true);
    expect(s.actual.every((r) => r.belt === 'alpine-meadow' || r.belt === 'alpine-desert')).toBe(true);
  });

  it('ends the lowland subtropical forest near the Qinling–Huaihe line, 33–34°N', () => {
    const edge = nonZonalReadout('plateau', 0).zonalEdge!;
    expect(edge).toBeGreaterThan(32);
    expect(edge).toBeLessThan(35);
  });

  it('cools on the plateau and over the cold current, warms over the warm one', () => {
    expect(actualClimate('plateau', 30, 4000).annualC).toBeCloseTo(zonalClimate('plateau', 30).annualC - 24);
    expect(actualClimate('cold-current', -10, 4).precipitationMm).toBeLessThan(zonalClimate('cold-current', -10).precipitationMm);
    expect(actualClimate('warm-current', 65, 3).warmestC).toBeGreaterThan(zonalClimate('warm-current', 65).warmestC);
  });
});
