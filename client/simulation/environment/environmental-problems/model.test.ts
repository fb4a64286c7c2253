import { describe, expect, it } from 'vitest';
import { PROBLEMS, gradeOf, grassCover, outcome, problem, rainPh, severity, speciesKept, type ProblemKey } from './model';

/** Whether raising the driver makes the problem worse (every driver but the vegetation cover of slopes). */
const DRIVER_WORSENS: Record<ProblemKey, boolean> = { acidRain: true, soilErosion: false, desertification: true, waterPollution: true, biodiversity: true };

describe('environmental problems', () => {
  it.each(PROBLEMS.map((p) => [p.key, p] as const))('%s: the outcome moves one way along the driver, and severity with it', (key, p) => {
    const steps = Math.round((p.driver.max - p.driver.min) / p.driver.step);
    let prevSeverity = -1;
    for (let i = 0; i <= steps; i++) {
      const d = DRIVER_WORSENS[key] ? p.driver.min + i * p.driver.step : p.driver.max - i * p.driver.step;
      const s = severity(key, d);
      expect(s).toBeGreaterThanOrEqual(prevSeverity);
      prevSeverity = s;
    }
    expect(prevSeverity).toBeGreaterThan(0.5);
  });

  it.each(PROBLEMS.map((p) => [p.key, p] as const))('%s: grades rise in order and cover the whole scale', (_, p) => {
    for (let i = 1; i < p.grades.length; i++) expect(p.grades[i].upTo).toBeGreaterThan(p.grades[i - 1].upTo);
    expect(p.grades.at(-1)!.upTo).toBe(Infinity);
    expect(p.chain).toHaveLength(4);
  });

  it('puts unpolluted rain at pH 5.6, not acid, and heavy emission below 4.5', () => {
    expect(rainPh(0)).toBeCloseTo(5.6, 9);
    expect(gradeOf(problem('acidRain'), rainPh(0)).label).toBe('非酸雨');
    expect(gradeOf(problem('acidRain'), rainPh(30)).label).toBe('重酸雨');
  });

  it('keeps full grass at or below capacity and all species without habitat loss', () => {
    expect(grassCover(0.5)).toBe(grassCover(0.8));
    expect(speciesKept(0)).toBe(100);
    expect(speciesKept(90)).toBeCloseTo(100 * 0.1 ** 0.25, 9);
  });

  it.each([
    ['waterPollution', 0, 'I类'],
    ['waterPollution', 2000, 'IV类'],
    ['soilErosion', 90, '微度'],
    ['soilErosion', 0, '剧烈'],
    ['soilErosion', 10, '极强烈'],
    ['desertification', 3, '流动沙地'],
  ] as const)('grades %s at driver %d as %s', (key, driver, label) => {
    expect(gradeOf(problem(key), outcome(key, driver)).label).toBe(label);
  });
});
