import { readingText } from '../../../shared/lab/model';
import {
  DUNE_WAVELENGTH,
  UNITS_PER_METRE,
  YEARS_PER_SECOND,
  crestsAt,
  depositColumn,
  duneReadings,
  duneShiftAt,
  duneState,
  dunes,
  grainRadius,
  loessLandingX,
  migrationMetresPerYear,
  migrationPeriod,
  surfaceY,
} from './model';

describe('dune migration and loess sorting model', () => {
  it.each([
    // u, m, z, loess, texts
    [64, 58, 44, false, ['搬运能力指数：64', '沉积强度指数：39', '迁移速度：22 m/年']],
    [64, 58, 22, true, ['搬运能力指数：64', '沉积强度指数：30', '分选距离指数：52']],
    [90, 10, 10, false, ['搬运能力指数：90', '沉积强度指数：12', '迁移速度：44 m/年']],
    [10, 90, 90, false, ['搬运能力指数：10', '沉积强度指数：86', '迁移速度：4 m/年']],
    [90, 90, 10, true, ['搬运能力指数：90', '沉积强度指数：38', '分选距离指数：83']],
  ])('u %i m %i z %i loess %s', (u, m, z, loess, texts) => {
    expect(duneReadings(duneState({ u, m, z }, loess)).map(readingText)).toEqual(texts);
  });

  it('builds bigger dunes that move more slowly as sand supply grows; wind speeds them up, obstacles slow them', () => {
    const at = (u: number, m: number, z: number) => duneState({ u, m, z }, false);
    for (const m of [10, 30, 50, 70]) {
      expect(at(64, m + 20, 44).spread).toBeLessThan(at(64, m, 44).spread);
      expect(at(64, m + 20, 44).deposition).toBeGreaterThan(at(64, m, 44).deposition);
    }
    expect(at(80, 58, 44).spread).toBeGreaterThan(at(60, 58, 44).spread);
    expect(at(64, 58, 60).spread).toBeLessThan(at(64, 58, 40).spread);
  });

  it.each([12, 39, 92])('puts each crest downwind: gentle windward slope, steep lee (deposition %i)', (deposition) => {
    const s = { loess: false, deposition };
    for (const d of dunes(deposition)) {
      expect(d.crest - d.toe).toBeGreaterThan(d.leeToe - d.crest);
      // Steepest windward gradient stays below the slip face's.
      let windward = 0;
      for (let x = d.toe; x < d.crest; x += 1) windward = Math.max(windward, surfaceY(s, x) - surfaceY(s, x + 1));
      const lee = (surfaceY(s, d.leeToe) - surfaceY(s, d.crest)) / (d.leeToe - d.crest);
      expect(windward).toBeLessThan(lee);
      expect(surfaceY(s, d.crest)).toBeLessThan(surfaceY(s, d.toe + 1));
    }
  });

  it.each([
    [64, 58, 44],
    [90, 10, 10],
    [10, 90, 90],
  ])('moves the drawn dunes downwind with time, at the migration speed (u %i m %i z %i)', (u, m, z) => {
    const s = duneState({ u, m, z }, false);
    const step = 0.25;
    const before = crestsAt(0, s);
    const after = crestsAt(step, s);
    expect(after).not.toEqual(before);
    // Every crest advances downwind (to the right) by the speed × time, in scene units.
    const advance = UNITS_PER_METRE * migrationMetresPerYear(s.spread) * YEARS_PER_SECOND * step;
    const moved = dunes(s.deposition, duneShiftAt(step, s.spread)).map((d, i) => d.crest - dunes(s.deposition, 0)[i].crest);
    for (const d of moved) expect(d).toBeCloseTo(advance, 6);
    // One loop of the scene carries the train exactly one wavelength on: the picture repeats seamlessly.
    expect(duneShiftAt(migrationPeriod(s.spread) * 0.999, s.spread)).toBeCloseTo(0.999 * DUNE_WAVELENGTH, 6);
    // Faster dunes loop faster.
    expect(migrationPeriod(duneState({ u: 90, m, z }, false).spread)).toBeLessThanOrEqual(migrationPeriod(duneState({ u: 30, m, z }, false).spread));
  });

  it('raises the crests with deposition', () => {
    const crestY = (deposition: number) => surfaceY({ loess: false, deposition }, dunes(deposition)[0].crest);
    expect(crestY(80)).toBeLessThan(crestY(30));
  });

  it.each([8, 52, 90])('settles coarse loess grains first and fine ones furthest (sorting %i)', (sorting) => {
    const xs = [0, 1, 2].map((c) => loessLandingX(c, sorting));
    expect(xs[0]).toBeLessThan(xs[1]);
    expect(xs[1]).toBeLessThan(xs[2]);
    expect(grainRadius(0, true)).toBeGreaterThan(grainRadius(2, true));
  });

  it('thins the loess downwind: the blanket and the deposit columns, near columns coarse', () => {
    const s = { loess: true, deposition: 50 };
    expect(surfaceY(s, 150)).toBeLessThan(surfaceY(s, 750));
    const columns = [0, 1, 2, 3].map((l) => depositColumn(50, l));
    for (let l = 1; l < 4; l += 1) expect(columns[l].height).toBeLessThan(columns[l - 1].height);
    expect(columns.map((c) => c.coarse)).toEqual([true, true, false, false]);
  });
});
