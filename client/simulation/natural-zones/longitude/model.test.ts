import { describe, expect, it } from 'vitest';
import { COAST_RANGE, beltInland, distanceOfIsohyet, inlandBelts, inlandClimate, longitudeReadout, precipitationAt } from './model';

describe('coast-to-inland transect', () => {
  it('gets drier inland at every coast precipitation, with the same heat', () => {
    for (let coast = COAST_RANGE.min; coast <= COAST_RANGE.max; coast += 200) {
      for (let d = 100; d <= 3500; d += 100) {
        expect(precipitationAt(d, coast)).toBeLessThan(precipitationAt(d - 100, coast));
        expect(inlandClimate(d, coast).annualC).toBe(inlandClimate(0, coast).annualC);
      }
    }
  });

  it('runs forest → steppe → desert inland', () => {
    expect(inlandBelts(900).map((r) => r.belt)).toEqual(['temperate-deciduous', 'temperate-steppe', 'temperate-desert']);
  });

  it('pushes every boundary inland when the coast is wetter', () => {
    const limit = (coast: number) => inlandBelts(coast).find((r) => r.belt === 'temperate-deciduous')!.to;
    expect(limit(1200)).toBeGreaterThan(limit(700));
    expect(distanceOfIsohyet(200, 1200)!).toBeGreaterThan(distanceOfIsohyet(200, 700)!);
  });

  it('puts the forest edge on the 400 mm isohyet the readout names', () => {
    const edge = distanceOfIsohyet(400, 900)!;
    expect(beltInland(edge - 20, 900)).toBe('temperate-deciduous');
    expect(beltInland(edge + 20, 900)).toBe('temperate-steppe');
  });

  it.each([
    [0, '湿润区', '温带落叶阔叶林带'],
    [600, '半湿润区', '温带落叶阔叶林带'],
    [1500, '半干旱区', '温带草原带'],
    [3000, '干旱区', '温带荒漠带'],
  ])('%s km inland: %s, %s', (d, region, belt) => {
    const r = longitudeReadout(d, 900);
    expect(r.region).toBe(region);
    expect(r.beltName).toBe(belt);
  });
});
