import { describe, expect, it } from 'vitest';
import { loessState, type LoessInput } from './model';

const base: LoessInput = { intensity: 60, cover: 20, terraces: false, checkDams: false, planting: false };
const at = (over: Partial<LoessInput>) => loessState({ ...base, ...over });

describe('loess plateau soil loss', () => {
  it('more cover, less runoff and sediment', () => {
    const rs = [0, 20, 40, 60, 90].map((cover) => at({ cover }));
    for (let i = 1; i < rs.length; i++) {
      expect(rs[i].sedimentYield).toBeLessThan(rs[i - 1].sedimentYield);
      expect(rs[i].runoffMm).toBeLessThan(rs[i - 1].runoffMm);
    }
  });

  it('heavier storms wash off more', () => {
    const rs = [30, 50, 70, 100].map((intensity) => at({ intensity }));
    for (let i = 1; i < rs.length; i++) expect(rs[i].sedimentYield).toBeGreaterThan(rs[i - 1].sedimentYield);
  });

  it.each(['terraces', 'checkDams', 'planting'] as const)('%s lowers the sediment leaving the gully, alone and with the others', (m) => {
    expect(at({ [m]: true }).sedimentYield).toBeLessThan(at({}).sedimentYield);
    const others = { terraces: true, checkDams: true, planting: true, [m]: false };
    expect(at({ ...others, [m]: true }).sedimentYield).toBeLessThan(at(others).sedimentYield);
  });

  it('check dams hold sediment in the gully but do not change what the slopes lose', () => {
    const open = at({});
    const dammed = at({ checkDams: true });
    expect(dammed.slopeLoss).toBe(open.slopeLoss);
    expect(dammed.runoffMm).toBe(open.runoffMm);
    expect(dammed.sedimentYield).toBeLessThan(dammed.slopeLoss);
  });

  it('rain the soil can take in causes no runoff and no loss', () => {
    const s = at({ intensity: 10 });
    expect(s.runoffMm).toBe(0);
    expect(s.sedimentYield).toBe(0);
  });
});
