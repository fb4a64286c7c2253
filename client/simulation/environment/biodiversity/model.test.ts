import { describe, expect, it } from 'vitest';
import { FRAGMENT_CHOICES, REGION_KM, SPECIES_FULL, Z, effectiveArea, habitatArea, interiorArea, patches, species, speciesForArea, type Landscape } from './model';

const L = (habitat: number, fragments: Landscape['fragments'] = 1, corridors = false): Landscape => ({ habitat, fragments, corridors });

describe('species–area rule', () => {
  it('the unbroken region holds the full count, and halving an area keeps 2^-z of its species', () => {
    expect(species(L(100))).toBeCloseTo(SPECIES_FULL);
    for (const a of [100, 2500, 10000]) expect(speciesForArea(a / 2) / speciesForArea(a)).toBeCloseTo(2 ** -Z);
    expect(speciesForArea(0)).toBe(0);
  });

  it('more habitat never means fewer species, at any fragmentation, with or without corridors', () => {
    for (const n of FRAGMENT_CHOICES)
      for (const corridors of [false, true]) {
        let previous = -1;
        for (let h = 5; h <= 100; h += 5) {
          const s = species(L(h, n, corridors));
          expect(s).toBeGreaterThanOrEqual(previous);
          previous = s;
        }
      }
  });

  it('breaking the same habitat into more patches loses species; corridors win some back but never exceed the unbroken count', () => {
    for (const h of [20, 60, 90]) {
      const counts = FRAGMENT_CHOICES.map((n) => species(L(h, n)));
      for (let i = 1; i < counts.length; i++) expect(counts[i]).toBeLessThan(counts[i - 1]);
      for (const n of FRAGMENT_CHOICES) {
        expect(species(L(h, n, true))).toBeGreaterThanOrEqual(species(L(h, n)));
        expect(species(L(h, n, true))).toBeLessThanOrEqual(species(L(h, 1)) + 1e-9);
      }
    }
  });

  it('interior and effective areas never exceed the habitat', () => {
    for (const n of FRAGMENT_CHOICES)
      for (let h = 5; h <= 100; h += 5) {
        const l = L(h, n);
        expect(interiorArea(l)).toBeLessThanOrEqual(habitatArea(l) + 1e-9);
        expect(effectiveArea(l)).toBeLessThanOrEqual(interiorArea(l) + 1e-9);
      }
  });
});

describe('drawn patches', () => {
  it.each(FRAGMENT_CHOICES)('%s patches lie inside the region, do not overlap and add up to the habitat area', (n) => {
    const l = L(50, n);
    const ps = patches(l);
    expect(ps).toHaveLength(n);
    const total = ps.reduce((sum, p) => sum + p.side * p.side, 0);
    expect(total).toBeCloseTo(habitatArea(l));
    for (const p of ps) {
      expect(p.x).toBeGreaterThanOrEqual(0);
      expect(p.y).toBeGreaterThanOrEqual(0);
      expect(p.x + p.side).toBeLessThanOrEqual(REGION_KM + 1e-9);
      expect(p.y + p.side).toBeLessThanOrEqual(REGION_KM + 1e-9);
    }
    for (let i = 0; i < ps.length; i++)
      for (let j = i + 1; j < ps.length; j++) {
        const a = ps[i];
        const b = ps[j];
        const apart = a.x + a.side <= b.x + 1e-9 || b.x + b.side <= a.x + 1e-9 || a.y + a.side <= b.y + 1e-9 || b.y + b.side <= a.y + 1e-9;
        expect(apart).toBe(true);
      }
  });
});
