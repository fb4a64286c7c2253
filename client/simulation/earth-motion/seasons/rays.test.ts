import { describe, expect, it } from 'vitest';
import { EARTH_CENTER, EARTH_RADIUS, SUN_CENTER, seasonsScene, sunRays } from './model';

describe('sun rays', () => {
  const rays = sunRays();
  const dir = (r: (typeof rays)[number]) => {
    const len = Math.hypot(r.to.x - r.from.x, r.to.y - r.from.y);
    return { x: (r.to.x - r.from.x) / len, y: (r.to.y - r.from.y) / len };
  };

  it('are parallel: every ray runs in the one direction of the sunlight, from the Sun’s side toward the Earth', () => {
    expect(rays.length).toBeGreaterThanOrEqual(3);
    const first = dir(rays[0]);
    for (const r of rays) {
      const d = dir(r);
      // Parallel and the same way: the cross product vanishes, the dot product is 1.
      expect(first.x * d.y - first.y * d.x).toBeCloseTo(0, 12);
      expect(first.x * d.x + first.y * d.y).toBeCloseTo(1, 12);
      expect(r.from.x).toBeGreaterThan(SUN_CENTER.x);
    }
    // They do not meet: neighbouring rays keep their spacing from start to end.
    for (let i = 1; i < rays.length; i += 1) {
      expect(rays[i].to.y - rays[i - 1].to.y).toBeCloseTo(rays[i].from.y - rays[i - 1].from.y, 12);
      expect(rays[i].from.y).not.toBe(rays[i - 1].from.y);
    }
  });

  it('each end on the Earth’s sunward limb, the middle one on the overhead point', () => {
    for (const r of rays) {
      expect(Math.hypot(r.to.x - EARTH_CENTER.x, r.to.y - EARTH_CENTER.y)).toBeCloseTo(EARTH_RADIUS, 9);
      expect(r.to.x).toBeLessThan(EARTH_CENTER.x);
    }
    for (const declination of [-23.5, 0, 11.75, 23.5]) {
      const { subsolar } = seasonsScene(declination, 40);
      const middle = rays[Math.floor(rays.length / 2)].to;
      expect(middle.x).toBeCloseTo(EARTH_CENTER.x + subsolar.x, 9);
      expect(middle.y).toBeCloseTo(EARTH_CENTER.y + subsolar.y, 9);
    }
  });
});
