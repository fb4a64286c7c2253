import { seededRandom } from '../../lib/random';
import { pointRadius, ringPoints, shellPoints } from './points';

describe('point clouds', () => {
  it.each([
    [3000, 10, 15],
    [2000, 25, 50],
    [400, 5, 8],
  ])('puts %i stars between radius %i and %i more', (count, rMin, span) => {
    const points = shellPoints(count, rMin, span, seededRandom(count));
    expect(points).toHaveLength(count * 3);
    for (let i = 0; i < count; i += 1) {
      expect(pointRadius(points, i)).toBeGreaterThanOrEqual(rMin - 1e-4);
      expect(pointRadius(points, i)).toBeLessThanOrEqual(rMin + span + 1e-4);
    }
  });

  it('fills the sky evenly: as many stars above the plane as below, and not crowded at the poles', () => {
    const count = 6000;
    const points = shellPoints(count, 1, 0, seededRandom(3));
    let above = 0;
    let polar = 0;
    for (let i = 0; i < count; i += 1) {
      const y = points[3 * i + 1];
      if (y > 0) above += 1;
      if (Math.abs(y) > 0.9) polar += 1;
    }
    expect(above / count).toBeCloseTo(0.5, 1);
    // Uniform on the sphere: |y| > 0.9 covers 10 % of the area.
    expect(polar / count).toBeCloseTo(0.1, 1);
  });

  it('keeps a belt within its radii and thickness', () => {
    const points = ringPoints(2000, 1.6, 0.5, 0.15, seededRandom(5));
    for (let i = 0; i < 2000; i += 1) {
      const r = Math.hypot(points[3 * i], points[3 * i + 2]);
      expect(r).toBeGreaterThanOrEqual(1.6 - 1e-4);
      expect(r).toBeLessThanOrEqual(2.1 + 1e-4);
      expect(Math.abs(points[3 * i + 1])).toBeLessThanOrEqual(0.075 + 1e-6);
    }
  });
});
