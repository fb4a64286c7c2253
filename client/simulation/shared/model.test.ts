import { describe, expect, it } from 'vitest';
import { latticeStars, moonPhaseIndex, phaseDiscPoints, sunRays } from './model';

/** Area and horizontal extent of a polygon given as SVG points. */
function shape(points: string) {
  const pts = points.split(' ').map((p) => p.split(',').map(Number) as [number, number]);
  let twice = 0;
  for (let i = 0; i < pts.length; i += 1) {
    const [x1, y1] = pts[i];
    const [x2, y2] = pts[(i + 1) % pts.length];
    twice += x1 * y2 - x2 * y1;
  }
  const xs = pts.map(([x]) => x);
  return { area: Math.abs(twice) / 2, minX: Math.min(...xs), maxX: Math.max(...xs) };
}

const disc = Math.PI * 50 * 50;
describe('phase disc', () => {
  it.each([
    // phase angle, lit fraction of the disc, lit side
    [0, 0, null],
    [Math.PI / 2, 0.5, 'right'],
    [Math.PI, 1, null],
    [(3 * Math.PI) / 2, 0.5, 'left'],
  ] as const)('at ψ = %d the lit area is %d of the disc, %s side', (psi, fraction, side) => {
    const lit = shape(phaseDiscPoints(psi, 110, 102));
    expect(lit.area / disc).toBeCloseTo(fraction, 2);
    if (side === 'right') expect(lit.minX).toBeGreaterThanOrEqual(110 - 1e-9);
    if (side === 'left') expect(lit.maxX).toBeLessThanOrEqual(110 + 1e-9);
  });

  it('grows while waxing and shrinks while waning', () => {
    const areas = [0.3, 1, 2, 3, 4, 5, 6].map((psi) => shape(phaseDiscPoints(psi, 0, 0)).area);
    expect(areas[0]).toBeLessThan(areas[1]);
    expect(areas[1]).toBeLessThan(areas[2]);
    expect(areas[2]).toBeLessThan(areas[3]);
    expect(areas[4]).toBeGreaterThan(areas[5]);
    expect(areas[5]).toBeGreaterThan(areas[6]);
  });

  it('rounds half a step up to the next phase', () => {
    expect(moonPhaseIndex((Math.PI * 2) / 16)).toBe(1);
    expect(moonPhaseIndex((Math.PI * 2 * 15.5) / 16)).toBe(0);
  });
});

describe('decorative lattices', () => {
  it('cycles star sizes and opacities without float noise', () => {
    const stars = latticeStars({ count: 8, size: [100, 50], step: [37, 21], radius: [0.7, 0.35, 4], opacity: [0.16, 0.04, 5] });
    expect(stars[3]).toEqual({ x: 11, y: 13, r: 1.75, opacity: 0.28 });
    expect(stars[4].r).toBe(0.7);
  });

  it('spreads sun rays evenly round the origin', () => {
    const rays = sunRays(4, 90, 10, 20);
    expect(rays[0]).toEqual({ x1: 10, y1: 0, x2: 20, y2: 0 });
    expect(rays[1].x2).toBeCloseTo(0, 9);
    expect(rays[1].y2).toBeCloseTo(20, 9);
  });
});
