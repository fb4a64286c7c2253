import { describe, expect, it } from 'vitest';
import { BORDER_KM, DO_SATURATION, PARK_KM, STANDARD, kmToX, riverProfile, summarise, type PollutionInput } from './model';

describe('river self-purification', () => {
  it.each([
    [30, 20, 80],
    [60, 0, 50],
    [100, 50, 95],
  ])('more treatment lowers BOD and raises oxygen everywhere (sewage %d, treatment %d → %d)', (sewage, lo, hi) => {
    const a = riverProfile({ sewage, treatment: lo });
    const b = riverProfile({ sewage, treatment: hi });
    a.forEach((p, i) => {
      expect(b[i].bod).toBeLessThanOrEqual(p.bod + 1e-12);
      expect(b[i].dissolvedOxygen).toBeGreaterThanOrEqual(p.dissolvedOxygen - 1e-12);
    });
    expect(b.some((p, i) => p.bod < a[i].bod)).toBe(true);
  });

  it('more sewage raises BOD and lowers oxygen everywhere', () => {
    const a = riverProfile({ sewage: 20, treatment: 50 });
    const b = riverProfile({ sewage: 60, treatment: 50 });
    a.forEach((p, i) => {
      expect(b[i].bod).toBeGreaterThanOrEqual(p.bod - 1e-12);
      expect(b[i].dissolvedOxygen).toBeLessThanOrEqual(p.dissolvedOxygen + 1e-12);
    });
  });

  it.each<PollutionInput>([
    { sewage: 40, treatment: 0 },
    { sewage: 100, treatment: 90 },
    { sewage: 0, treatment: 0 },
  ])('BOD falls downstream of the last outfall and oxygen stays between 0 and saturation (%o)', (input) => {
    const profile = riverProfile(input);
    const after = profile.filter((p) => p.km >= PARK_KM);
    for (let i = 1; i < after.length; i++) expect(after[i].bod).toBeLessThan(after[i - 1].bod);
    for (const p of profile) {
      expect(p.dissolvedOxygen).toBeGreaterThanOrEqual(0);
      expect(p.dissolvedOxygen).toBeLessThanOrEqual(DO_SATURATION);
    }
  });

  it('sags below an outfall and recovers further down', () => {
    const profile = riverProfile({ sewage: 40, treatment: 30 });
    const s = summarise(profile);
    expect(s.lowest.km).toBeGreaterThan(PARK_KM);
    expect(profile.at(-1)!.dissolvedOxygen).toBeGreaterThan(s.lowest.dissolvedOxygen);
  });

  it('a clean river meets the standard at the border with nothing to recover; raw sewage does not', () => {
    const clean = summarise(riverProfile({ sewage: 0, treatment: 0 }));
    expect(clean.borderMeets).toBe(true);
    expect(clean.recoveryKm).toBe(0);
    const dirty = summarise(riverProfile({ sewage: 60, treatment: 0 }));
    expect(dirty.borderMeets).toBe(false);
    expect(dirty.border.dissolvedOxygen).toBeLessThan(STANDARD.dissolvedOxygen);
    expect(summarise(riverProfile({ sewage: 60, treatment: 95 })).borderMeets).toBe(true);
  });

  it('maps kilometres downstream to the right', () => {
    expect(kmToX(BORDER_KM)).toBeGreaterThan(kmToX(PARK_KM));
  });
});
