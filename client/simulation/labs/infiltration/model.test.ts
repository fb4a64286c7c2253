import { readingText } from '../../shared/lab/model';
import { SOIL_BOTTOM, infiltrationLine, infiltrationReadings, infiltrationState, runoffPoints, surfaceY, tuft } from './model';

describe('infiltration-runoff model', () => {
  it.each([
    // r, v, p, infiltration, runoff, erosion, shown
    [64, 52, 46, 63.72, 38.32, 33.0304, ['下渗比例：64', '坡面径流：38', '侵蚀风险：33']],
    [90, 10, 10, 24.6, 80.8, 75.376, ['下渗比例：25', '坡面径流：81', '侵蚀风险：75']],
    [10, 90, 90, 90, 8, 6, ['下渗比例：90', '坡面径流：8', '侵蚀风险：6']],
  ])('r %i v %i p %i', (r, v, p, inf, run, ero, shown) => {
    const s = infiltrationState({ r, v, p });
    expect(s.infiltration).toBeCloseTo(inf, 6);
    expect(s.runoff).toBeCloseTo(run, 6);
    expect(s.erosion).toBeCloseTo(ero, 6);
    expect(infiltrationReadings(s).map(readingText)).toEqual(shown);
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
