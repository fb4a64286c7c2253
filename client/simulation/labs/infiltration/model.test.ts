import { readingText } from '../../shared/lab/model';
import { SOIL_BOTTOM, infiltrationLine, infiltrationReadings, infiltrationState, runoffPoints, surfaceY, tuft } from './model';

describe('infiltration-runoff model', () => {
  it.each([
    // r, v, p, shown
    [64, 52, 46, ['下渗比例：64%', '坡面径流比例：36%', '侵蚀风险指数：31']],
    [90, 10, 10, ['下渗比例：18%', '坡面径流比例：82%', '侵蚀风险指数：76']],
    [10, 90, 90, ['下渗比例：92%', '坡面径流比例：8%', '侵蚀风险指数：6']],
  ])('r %i v %i p %i', (r, v, p, shown) => {
    expect(infiltrationReadings(infiltrationState({ r, v, p })).map(readingText)).toEqual(shown);
  });

  it('shares the rain between infiltration and runoff: the two never exceed 100 %, as computed or as shown', () => {
    for (let r = 10; r <= 90; r += 10)
      for (let v = 10; v <= 90; v += 20)
        for (let p = 10; p <= 90; p += 20) {
          const s = infiltrationState({ r, v, p });
          expect(s.infiltration + s.runoff).toBeCloseTo(100, 9);
          expect(s.infiltration).toBeGreaterThan(0);
          expect(s.runoff).toBeGreaterThan(0);
          const [inf, run] = infiltrationReadings(s).map((x) => parseInt(x.value, 10));
          expect(inf + run).toBe(100);
        }
    // Heavier rain sends a larger share over the surface; cover sends more into the soil.
    expect(infiltrationState({ r: 90, v: 52, p: 46 }).runoff).toBeGreaterThan(infiltrationState({ r: 30, v: 52, p: 46 }).runoff);
    expect(infiltrationState({ r: 64, v: 90, p: 46 }).infiltration).toBeGreaterThan(infiltrationState({ r: 64, v: 10, p: 46 }).infiltration);
  });

  it('roots every grass tuft on the surface and lets it stand above it', () => {
    for (let t = 0; t < 16; t += 1) {
      const { feet, tops } = tuft(t);
      for (const f of feet) expect(f.y).toBeCloseTo(surfaceY(f.x), 6);
      for (const top of tops) expect(surfaceY(top.x) - top.y).toBeGreaterThanOrEqual(20);
    }
  });

  it.each([5.44, 7.4, 12.28])('runs the overland flow on the surface, not in the soil (width %f)', (w) => {
    for (const p of runoffPoints(w)) {
      expect(p.y + w / 2).toBeCloseTo(surfaceY(p.x), 6);
    }
  });

  it('sends infiltration down into the soil, deeper when more water soaks in', () => {
    for (let t = 0; t < 9; t += 1) {
      const low = infiltrationLine(t, 12);
      const high = infiltrationLine(t, 90);
      expect(low.top).toBeGreaterThan(surfaceY(low.x));
      expect(high.deep).toBeGreaterThan(low.deep);
      expect(high.deep).toBeLessThan(SOIL_BOTTOM);
      expect(low.shallow).toBeGreaterThan(low.top);
    }
  });
});
