import { describe, expect, it } from 'vitest';
import { PRESETS, profileReadout, soilProfile, yearsOf, type SoilState, type Vegetation } from './model';

const at = (patch: Partial<SoilState>): SoilState => ({ temperatureC: 10, precipitationMm: 800, vegetation: 'broadleaf', years: 10000, ...patch });
const thickness = (s: SoilState, id: string) => {
  const h = soilProfile(s).find((x) => x.id === id);
  return h ? h.bottomCm - h.topCm : 0;
};

const cases: SoilState[] = [];
for (const temperatureC of [-5, 5, 15, 28])
  for (const precipitationMm of [50, 400, 1200, 2400])
    for (const vegetation of ['conifer', 'broadleaf', 'grass', 'desert'] as Vegetation[])
      for (const years of [100, 3000, 100000]) cases.push({ temperatureC, precipitationMm, vegetation, years });

describe('soil profile', () => {
  it('stacks O, A, E, B, C, R from the surface down without gaps, bedrock last', () => {
    const order = ['O', 'A', 'E', 'B', 'C', 'R'];
    for (const s of cases) {
      const p = soilProfile(s);
      expect(p[0].topCm).toBe(0);
      expect(p.at(-1)!.id).toBe('R');
      p.slice(1).forEach((h, i) => {
        expect(h.topCm).toBeCloseTo(p[i].bottomCm);
        expect(order.indexOf(h.id)).toBeGreaterThan(order.indexOf(p[i].id));
      });
    }
  });

  it('holds the most organic matter in O, then A, more than in the horizons below', () => {
    for (const s of cases) {
      const p = soilProfile(s);
      const om = (id: string) => p.find((h) => h.id === id)?.organicPct;
      const o = om('O');
      const a = om('A');
      if (o !== undefined && a !== undefined) expect(o).toBeGreaterThan(a);
      for (const below of ['E', 'B', 'C'])
        if (a !== undefined && om(below) !== undefined) expect(a).toBeGreaterThan(om(below)!);
    }
  });

  it('grows the litter layer where it decays slowly, thin in the humid tropics', () => {
    expect(thickness(at({ temperatureC: -3, vegetation: 'conifer' }), 'O')).toBeGreaterThan(thickness(at({ temperatureC: 26, vegetation: 'conifer' }), 'O'));
    expect(thickness(at({ vegetation: 'desert' }), 'O')).toBe(0);
  });

  it('gives grassland the thickest, darkest humus layer', () => {
    const grass = soilProfile(at({ vegetation: 'grass', precipitationMm: 550, temperatureC: 3 })).find((h) => h.id === 'A')!;
    const forest = soilProfile(at({ vegetation: 'broadleaf', precipitationMm: 550, temperatureC: 3 })).find((h) => h.id === 'A')!;
    expect(grass.bottomCm - grass.topCm).toBeGreaterThan(forest.bottomCm - forest.topCm);
    expect(grass.organicPct).toBeGreaterThan(forest.organicPct);
  });

  it('leaches (E) only where water passes down, more with more rain', () => {
    expect(thickness(at({ precipitationMm: 200 }), 'E')).toBe(0);
    expect(thickness(at({ precipitationMm: 1800 }), 'E')).toBeGreaterThan(thickness(at({ precipitationMm: 900 }), 'E'));
    expect(profileReadout(at({ precipitationMm: 100 })).hasE).toBe(false);
  });

  it('develops with time: every horizon is at least as thick later', () => {
    for (const id of ['O', 'A', 'E', 'B', 'C']) {
      let last = -1;
      for (const years of [100, 1000, 5000, 20000, 100000]) {
        const t = thickness(at({ years, precipitationMm: 1500 }), id);
        expect(t).toBeGreaterThanOrEqual(last);
        last = t;
      }
    }
    expect(thickness(at({ years: 100 }), 'B')).toBeLessThan(thickness(at({ years: 100000 }), 'B'));
  });

  it('weathers deepest in the warm, wet subtropics', () => {
    const subtropics = { ...PRESETS[2].state, years: 100000 };
    expect(thickness(subtropics, 'C')).toBeGreaterThan(thickness({ ...PRESETS[0].state, years: 100000 }, 'C'));
  });

  it('reads the soil age off a log slider in round years', () => {
    expect(yearsOf(2)).toBe(100);
    expect(yearsOf(4)).toBe(10000);
    expect(yearsOf(3.5)).toBe(3200);
  });
});
