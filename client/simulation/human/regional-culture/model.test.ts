import { describe, expect, it } from 'vitest';
import { EXAMPLES, MATERIALS, PRECIPITATION_RANGE, TEMPERATURE_RANGE, dwellingFor, exampleMatching, featureNotes, roofPitch, wallThickness, type Factors } from './model';

const range = (r: { min: number; max: number; step: number }) => Array.from({ length: Math.round((r.max - r.min) / r.step) + 1 }, (_, k) => r.min + k * r.step);
const grid: Factors[] = range(PRECIPITATION_RANGE).flatMap((precipitation) =>
  range(TEMPERATURE_RANGE).flatMap((temperature) => MATERIALS.flatMap((m) => (['settled', 'nomadic'] as const).map((mobility) => ({ precipitation, temperature, material: m.key, mobility })))),
);

describe('regional culture: environment shapes dwellings', () => {
  it('more rain never makes a roof flatter, and the wettest roofs are steep', () => {
    const pitches = range(PRECIPITATION_RANGE).map(roofPitch);
    pitches.slice(1).forEach((p, k) => expect(p).toBeGreaterThanOrEqual(pitches[k]));
    expect(roofPitch(300)).toBeLessThan(10);
    expect(roofPitch(1800)).toBeGreaterThanOrEqual(40);
  });

  it('colder climates never get thinner walls', () => {
    const walls = range(TEMPERATURE_RANGE).map(wallThickness);
    walls.slice(1).forEach((w, k) => expect(w).toBeLessThanOrEqual(walls[k]));
  });

  it('over every combination: nomadic is portable, hot and wet settled timber homes are raised, the cold ones are not', () => {
    for (const f of grid) {
      const d = dwellingFor(f);
      expect(d.portable).toBe(f.mobility === 'nomadic');
      if (f.mobility === 'settled' && f.material === 'wood' && f.temperature >= 18 && f.precipitation >= 1200) expect(d.raised).toBe(true);
      if (f.temperature < 10) expect(d.raised).toBe(false);
      if (d.form === 'cave') expect(f.precipitation).toBeLessThan(800);
      if (f.material === 'earth' || f.material === 'brick') expect(d.raised).toBe(false);
      expect(featureNotes(f, d).length).toBeGreaterThan(0);
    }
  });

  it.each([
    ['yaodong', 'cave'],
    ['dai', 'stilt'],
    ['yurt', 'yurt'],
    ['hui', 'house'],
    ['siheyuan', 'courtyard'],
    ['tulou', 'tulou'],
  ] as const)('%s comes out of its factors as a %s', (key, form) => {
    const example = EXAMPLES.find((e) => e.key === key)!;
    expect(dwellingFor(example.factors).form).toBe(form);
    expect(exampleMatching(example.factors)).toBe(key);
  });

  it('the Huizhou roof is steeper than the Beijing courtyard roof, and the Beijing walls thicker than the Dai ones', () => {
    const of = (key: string) => dwellingFor(EXAMPLES.find((e) => e.key === key)!.factors);
    expect(of('hui').roofPitch).toBeGreaterThan(of('siheyuan').roofPitch);
    expect(of('siheyuan').wallThickness).toBeGreaterThan(of('dai').wallThickness);
  });
});
