import { describe, expect, it } from 'vitest';
import { PROJECTS, transfer, type TransferSettings } from './model';

const base: TransferSettings = { sourceSupply: 400, sourceDemand: 150, destSupply: 20, destDemand: 600, capacity: 300 };

describe('resource transfer', () => {
  const cases: [string, Partial<TransferSettings>, number, string][] = [
    ['surplus is the smallest', {}, 250, 'surplus'],
    ['capacity is the smallest', { capacity: 100 }, 100, 'capacity'],
    ['the shortfall is the smallest', { destDemand: 120 }, 100, 'deficit'],
    ['no surplus at the source', { sourceDemand: 500 }, 0, 'none'],
    ['no shortfall at the destination', { destSupply: 700 }, 0, 'none'],
    ['no line', { capacity: 0 }, 0, 'none'],
  ];

  it.each(cases)('%s', (_name, patch, volume, limit) => {
    const r = transfer({ ...base, ...patch });
    expect(r.volume).toBe(volume);
    expect(r.limit).toBe(limit);
  });

  it('creates nothing, never exceeds the capacity and never leaves the source short, for every project over a grid', () => {
    for (const p of PROJECTS) {
      const grid = [0, 0.25, 0.5, 0.75, 1].map((f) => Math.round(f * p.max));
      for (const sourceSupply of grid)
        for (const sourceDemand of grid)
          for (const destDemand of grid)
            for (const capacity of grid) {
              const s = { sourceSupply, sourceDemand, destSupply: p.defaults.destSupply, destDemand, capacity };
              const r = transfer(s);
              expect(r.sourceBefore + r.destBefore).toBeCloseTo(r.sourceAfter + r.destAfter, 9);
              expect(r.sourceBefore - r.sourceAfter).toBeCloseTo(r.destAfter - r.destBefore, 9);
              expect(r.volume).toBeGreaterThanOrEqual(0);
              expect(r.volume).toBeLessThanOrEqual(capacity);
              if (r.sourceBefore >= 0) expect(r.sourceAfter).toBeGreaterThanOrEqual(0);
              if (r.destBefore <= 0) expect(r.destAfter).toBeLessThanOrEqual(0);
              expect(r.load).toBeLessThanOrEqual(1);
            }
    }
  });

  it('each project sends its resource from the west or south towards the east or north, as the lines run', () => {
    const byKey = Object.fromEntries(PROJECTS.map((p) => [p.key, p]));
    expect(byKey.gas.dest.lon).toBeGreaterThan(byKey.gas.source.lon);
    expect(byKey.water.dest.lat).toBeGreaterThan(byKey.water.source.lat);
    expect(byKey.power.dest.lon).toBeGreaterThan(byKey.power.source.lon);
    for (const p of PROJECTS) expect(transfer(p.defaults).volume).toBeGreaterThan(0);
  });
});
