import { describe, expect, it } from 'vitest';
import { AREA_KM2, curveNumber, runoffDepth, watershed, type WatershedInput } from './model';

const base: WatershedInput = { rainMm: 100, paved: 0.3, vegetation: 0.5, wetland: false };
const run = (over: Partial<WatershedInput>) => watershed({ ...base, ...over });

describe('watershed response', () => {
  it('paving raises the peak and brings it sooner', () => {
    const rs = [0, 0.2, 0.4, 0.6, 0.9].map((paved) => run({ paved }));
    for (let i = 1; i < rs.length; i++) {
      expect(rs[i].peakFlow).toBeGreaterThan(rs[i - 1].peakFlow);
      expect(rs[i].peakHour).toBeLessThanOrEqual(rs[i - 1].peakHour);
      expect(rs[i].coefficient).toBeGreaterThan(rs[i - 1].coefficient);
    }
    expect(rs[rs.length - 1].peakHour).toBeLessThan(rs[0].peakHour);
  });

  it('vegetation lowers the peak and delays it', () => {
    const rs = [0, 0.3, 0.6, 0.9].map((vegetation) => run({ vegetation }));
    for (let i = 1; i < rs.length; i++) {
      expect(rs[i].peakFlow).toBeLessThan(rs[i - 1].peakFlow);
      expect(rs[i].peakHour).toBeGreaterThanOrEqual(rs[i - 1].peakHour);
    }
  });

  it('more rain gives a higher peak and a larger share of runoff', () => {
    const rs = [40, 80, 120, 200].map((rainMm) => run({ rainMm }));
    for (let i = 1; i < rs.length; i++) {
      expect(rs[i].peakFlow).toBeGreaterThan(rs[i - 1].peakFlow);
      expect(rs[i].coefficient).toBeGreaterThan(rs[i - 1].coefficient);
    }
  });

  it('a wetland lowers and delays the peak but passes on the same water', () => {
    const open = run({});
    const held = run({ wetland: true });
    expect(held.peakFlow).toBeLessThan(open.peakFlow);
    expect(held.peakHour).toBeGreaterThan(open.peakHour);
    expect(held.volume / open.volume).toBeGreaterThan(0.95);
  });

  it.each([
    [20, 0, 0.9],
    [100, 0.3, 0.5],
    [200, 0.9, 0],
  ])('rain %d mm, paved %d: runoff lies between nothing and all the rain, and the curve carries it', (rainMm, paved, vegetation) => {
    const r = run({ rainMm, paved, vegetation });
    expect(r.coefficient).toBeGreaterThanOrEqual(0);
    expect(r.coefficient).toBeLessThan(1);
    expect(r.runoffMm + r.infiltrationMm).toBeCloseTo(rainMm, 9);
    if (r.runoffMm > 1) expect(r.volume / ((r.runoffMm / 1000) * AREA_KM2 * 1e6)).toBeGreaterThan(0.97);
  });

  it('light rain on a forest soaks in entirely', () => {
    expect(runoffDepth(10, curveNumber({ paved: 0, vegetation: 0.9 }))).toBe(0);
  });
});
