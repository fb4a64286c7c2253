import { describe, expect, it } from 'vitest';
import { COVER_RANGE, DOWNSTREAM_USE, INITIAL_BASIN, STORAGE_RANGE, WITHDRAWAL_RANGE, basinReadout, floodLevel, waterLevel, type BasinState } from './model';

const steps = (r: { min: number; max: number }, n = 6) => Array.from({ length: n + 1 }, (_, k) => r.min + ((r.max - r.min) * k) / n);
const grid: BasinState[] = steps(COVER_RANGE).flatMap((cover) => steps(STORAGE_RANGE).flatMap((storage) => steps(WITHDRAWAL_RANGE).map((withdrawal) => ({ cover, storage, withdrawal }))));

describe('river basin governance', () => {
  it('more upstream conservation means less sediment downstream, everywhere on the grid', () => {
    for (const s of grid) {
      if (s.cover >= COVER_RANGE.max) continue;
      expect(basinReadout({ ...s, cover: s.cover + 5 }).sediment).toBeLessThan(basinReadout(s).sediment);
    }
  });

  it('more upstream withdrawal means no more flow downstream, and less while any reaches it', () => {
    for (const s of grid) {
      const now = basinReadout(s);
      const more = basinReadout({ ...s, withdrawal: s.withdrawal + 10 });
      expect(more.downstreamFlow).toBeLessThanOrEqual(now.downstreamFlow);
      if (now.downstreamFlow > 10) expect(more.downstreamFlow).toBeLessThan(now.downstreamFlow);
      expect(more.seaFlow).toBeLessThanOrEqual(now.seaFlow);
    }
  });

  it('reservoirs lower the flood peak and trap sediment', () => {
    for (const s of grid) {
      if (s.storage >= STORAGE_RANGE.max) continue;
      const more = basinReadout({ ...s, storage: s.storage + 50 });
      expect(more.floodPeak).toBeLessThan(basinReadout(s).floodPeak);
      expect(more.sediment).toBeLessThan(basinReadout(s).sediment);
    }
  });

  it('water balance: nothing is negative, the sea gets what the lower reaches leave', () => {
    for (const s of grid) {
      const r = basinReadout(s);
      expect(r.downstreamFlow).toBeGreaterThanOrEqual(0);
      expect(r.downstreamFlow).toBeLessThanOrEqual(r.runoff);
      expect(r.seaFlow).toBeCloseTo(Math.max(0, r.downstreamFlow - DOWNSTREAM_USE), 9);
    }
  });

  it('the texts follow the numbers', () => {
    const bare = basinReadout({ cover: 10, storage: 0, withdrawal: 400 });
    expect(floodLevel(bare.floodPeak)).toContain('决口');
    expect(waterLevel(basinReadout({ cover: 60, storage: 300, withdrawal: 400 }))).toContain('断流');
    const governed = basinReadout({ cover: 60, storage: 600, withdrawal: 150 });
    expect(floodLevel(governed.floodPeak)).toBe('洪水可控');
    expect(waterLevel(governed)).toContain('有保障');
    expect(basinReadout(INITIAL_BASIN).sediment).toBeLessThan(16);
  });
});
