import { describe, expect, it } from 'vitest';
import { SCENARIOS, END_YEAR, emissionAt, equilibriumWarming, hotExtremesPerDecade, project, type ScenarioKey } from './model';

const at2100 = (key: ScenarioKey, s = 3) => project(key, s).at(-1)!;

describe('climate change', () => {
  it('orders the scenarios by emission in every year', () => {
    for (let year = 2020; year <= END_YEAR; year += 5)
      for (let i = 1; i < SCENARIOS.length; i++) expect(emissionAt(SCENARIOS[i], year)).toBeGreaterThanOrEqual(emissionAt(SCENARIOS[i - 1], year));
  });

  it('gives more concentration, more warming, more sea-level rise and more extremes for more emission', () => {
    const ends = SCENARIOS.map((s) => at2100(s.key));
    for (let i = 1; i < ends.length; i++) {
      expect(ends[i].ppm).toBeGreaterThan(ends[i - 1].ppm);
      expect(ends[i].warming).toBeGreaterThan(ends[i - 1].warming);
      expect(ends[i].seaLevelCm).toBeGreaterThan(ends[i - 1].seaLevelCm);
      expect(ends[i].hotExtremes).toBeGreaterThan(ends[i - 1].hotExtremes);
    }
  });

  it('warms more with a higher sensitivity and not at all at 280 ppm', () => {
    expect(at2100('steady', 4.5).warming).toBeGreaterThan(at2100('steady', 2).warming);
    expect(equilibriumWarming(280, 3)).toBe(0);
    expect(equilibriumWarming(560, 3)).toBeCloseTo(3, 9);
  });

  it('keeps the sea rising even where emission has stopped', () => {
    const run = project('neutral');
    for (let i = 1; i < run.length; i++) expect(run[i].seaLevelCm).toBeGreaterThan(run[i - 1].seaLevelCm);
  });

  it('lands in the assessed ranges by 2100 (warming in °C, sea level in cm)', () => {
    const high = at2100('high');
    const low = at2100('neutral');
    expect(high.warming).toBeGreaterThan(3.3);
    expect(high.warming).toBeLessThan(5.7);
    expect(low.warming).toBeLessThan(2);
    expect(high.seaLevelCm).toBeGreaterThan(45);
    expect(high.seaLevelCm).toBeLessThan(100);
  });

  it('reads hot extremes once a decade without warming and more often with it', () => {
    expect(hotExtremesPerDecade(0)).toBe(1);
    expect(hotExtremesPerDecade(1.5)).toBeCloseTo(4.1, 9);
    expect(hotExtremesPerDecade(3)).toBeGreaterThan(hotExtremesPerDecade(2));
  });
});
