import { createRequire } from 'node:module';
import { describe, expect, it } from 'vitest';

interface Point3 {
  x: number;
  y: number;
  z: number;
}

interface HeroModel {
  AXIAL_TILT: number;
  GLOBE_TURN_MS: number;
  MOON_TURN_MS: number;
  globePoint(lat: number, lon: number, spin: number, r: number): Point3;
  moonOrbitPoint(angle: number, r: number): Point3;
  heroAngles(ms: number): { spin: number; moon: number };
}

const model = createRequire(import.meta.url)('../../assets/script.js') as HeroModel;
const DEG = Math.PI / 180;

describe('landing hero globe', () => {
  it('keeps every point on the sphere', () => {
    for (const lat of [-90, -45, 0, 30, 90])
      for (const lon of [0, 100, 250]) {
        const p = model.globePoint(lat * DEG, lon * DEG, 1.3, 150);
        expect(Math.hypot(p.x, p.y, p.z)).toBeCloseTo(150, 9);
      }
  });

  it('leans the North Pole 23.5° to the left of straight up, tipped toward the viewer', () => {
    const pole = model.globePoint(90 * DEG, 0, 0.7, 1);
    expect(pole.y).toBeLessThan(0);
    expect(pole.x).toBeLessThan(0);
    expect(Math.atan2(-pole.x, -pole.y) / DEG).toBeCloseTo(23.5, 9);
    expect(pole.z).toBeGreaterThan(0);
    // The pole does not move as the globe turns.
    expect(model.globePoint(90 * DEG, 2, 3, 1).x).toBeCloseTo(pole.x, 9);
  });

  it('turns west to east: a point on the near side of the equator moves right', () => {
    for (const lon of [-40, 0, 40]) {
      const before = model.globePoint(0, lon * DEG, 0, 1);
      const after = model.globePoint(0, lon * DEG, 0.05, 1);
      expect(before.z).toBeGreaterThan(0);
      // Right along the tilted equator.
      const east = { x: Math.cos(model.AXIAL_TILT), y: -Math.sin(model.AXIAL_TILT) };
      expect((after.x - before.x) * east.x + (after.y - before.y) * east.y).toBeGreaterThan(0);
    }
  });

  it('moves the Moon the way the Earth turns: right on the near side of its orbit, left on the far side', () => {
    const near = model.moonOrbitPoint(-Math.PI / 2, 220);
    const far = model.moonOrbitPoint(Math.PI / 2, 220);
    expect(near.z).toBeGreaterThan(0);
    expect(near.y).toBeGreaterThan(0);
    expect(far.z).toBeLessThan(0);
    expect(model.moonOrbitPoint(-Math.PI / 2 + 0.05, 220).x).toBeGreaterThan(near.x);
    expect(model.moonOrbitPoint(Math.PI / 2 + 0.05, 220).x).toBeLessThan(far.x);
  });

  it('takes a sidereal month of globe days for one turn of the Moon, both turning forward', () => {
    expect(model.MOON_TURN_MS / model.GLOBE_TURN_MS).toBeCloseTo(27.32, 9);
    const start = model.heroAngles(0);
    const day = model.heroAngles(model.GLOBE_TURN_MS);
    expect(day.spin - start.spin).toBeCloseTo(2 * Math.PI, 9);
    expect(day.moon - start.moon).toBeCloseTo((2 * Math.PI) / 27.32, 9);
    expect(model.heroAngles(Number.NaN)).toEqual(start);
  });
});
