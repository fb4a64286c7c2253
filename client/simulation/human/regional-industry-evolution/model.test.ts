import { describe, expect, it } from 'vitest';
import { GDP_RANGE, STAGES, leadingSector, roundedShares, sectorShares, shareSeries, stageOf } from './model';

const series = shareSeries(200);

describe('regional industry evolution', () => {
  it('shares sum to 100 at every point, and so do the rounded readouts', () => {
    for (const p of series) {
      expect(p.primary + p.secondary + p.tertiary).toBeCloseTo(100, 9);
      for (const v of [p.primary, p.secondary, p.tertiary]) expect(v).toBeGreaterThan(0);
      const r = roundedShares(p);
      expect(r.primary + r.secondary + r.tertiary).toBe(100);
    }
  });

  it('the primary sector falls all the way, the tertiary rises all the way', () => {
    for (let k = 1; k < series.length; k++) {
      expect(series[k].primary).toBeLessThan(series[k - 1].primary);
      expect(series[k].tertiary).toBeGreaterThan(series[k - 1].tertiary);
    }
  });

  it('the secondary sector rises then falls, peaking in the middle or late stage of industrialisation', () => {
    const peak = series.reduce((best, p) => (p.secondary > best.secondary ? p : best));
    expect(['middle', 'late']).toContain(stageOf(peak.gdp).key);
    expect(peak.secondary).toBeGreaterThan(series[0].secondary + 15);
    expect(peak.secondary).toBeGreaterThan(series[series.length - 1].secondary + 10);
  });

  it.each([
    [GDP_RANGE.min, 'primary', 'pre'],
    [4000, 'secondary', 'middle'],
    [GDP_RANGE.max, 'tertiary', 'post'],
  ] as const)('at %d US$ the %s sector leads (stage %s)', (gdp, lead, stage) => {
    expect(leadingSector(sectorShares(gdp))).toBe(lead);
    expect(stageOf(gdp).key).toBe(stage);
  });

  it('names each stage from its lower bound on', () => {
    for (const s of STAGES.slice(1)) {
      expect(stageOf(s.from).key).toBe(s.key);
      expect(stageOf(s.from - 1).key).not.toBe(s.key);
    }
  });

  it('post-industrial economies keep a primary share under 5 %', () => {
    expect(sectorShares(20000).primary).toBeLessThan(5);
  });
});
