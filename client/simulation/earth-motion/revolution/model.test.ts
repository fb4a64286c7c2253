import { describe, expect, it } from 'vitest';
import { advanceOrbit, BACKDROP_STARS, earthPosition, leanTowardSun, ORBIT_MARKERS, seasonSegment } from './model';

describe('season segments', () => {
  it.each([
    [0, '春分前后', '全球昼夜近等长'],
    [44.99, '春分前后', '全球昼夜近等长'],
    [45, '夏至前后', '北半球昼长夜短'],
    [90, '夏至前后', '北半球昼长夜短'],
    [134.99, '夏至前后', '北半球昼长夜短'],
    [135, '秋分前后', '全球昼夜近等长'],
    [180, '秋分前后', '全球昼夜近等长'],
    [225, '冬至前后', '北半球昼短夜长'],
    [270, '冬至前后', '北半球昼短夜长'],
    [314.99, '冬至前后', '北半球昼短夜长'],
    [315, '春分前后', '全球昼夜近等长'],
    [359.99, '春分前后', '全球昼夜近等长'],
  ])('θ = %d is %s · %s', (theta, name, text) => {
    const segment = seasonSegment(theta);
    expect(segment.name).toBe(name);
    expect(segment.text).toBe(text);
  });

  it('always names the marker the Earth is nearest to', () => {
    for (let theta = 0; theta < 360; theta += 0.45) {
      const { x, y } = earthPosition(theta);
      // Nearest by angle along the orbit (the ellipse distorts plain distance).
      const markerAngles = [0, 90, 180, 270];
      const gap = (m: number) => Math.min(Math.abs(theta - m), 360 - Math.abs(theta - m));
      const nearest = markerAngles.reduce((best, m) => (gap(m) < gap(best) ? m : best));
      expect(seasonSegment(theta).name.slice(0, 2)).toBe(ORBIT_MARKERS[markerAngles.indexOf(nearest)].name);
      expect(Number.isFinite(x + y)).toBe(true);
    }
  });
});

describe('earth position', () => {
  it.each([
    [0, '春分'],
    [90, '夏至'],
    [180, '秋分'],
    [270, '冬至'],
  ])('θ = %d sits on the %s marker', (theta, name) => {
    const marker = ORBIT_MARKERS.find((m) => m.name === name)!;
    const p = earthPosition(theta);
    expect(p.x).toBeCloseTo(marker.x, 9);
    expect(p.y).toBeCloseTo(marker.y, 9);
  });

  it('moves counter-clockwise on screen, as seen from above the North Pole in every view', () => {
    for (let theta = 0; theta < 360; theta += 5) {
      const a = earthPosition(theta);
      const b = earthPosition(theta + 1);
      // y points down: a counter-clockwise step round the Sun has a negative cross product.
      expect(a.x * b.y - a.y * b.x).toBeLessThan(0);
    }
  });
});

describe('the axis and the seasons', () => {
  it('leans the North Pole toward the Sun at 夏至, away at 冬至 and sideways at the equinoxes', () => {
    expect(leanTowardSun(90)).toBeCloseTo(1, 9);
    expect(leanTowardSun(270)).toBeCloseTo(-1, 9);
    expect(leanTowardSun(0)).toBeCloseTo(0, 9);
    expect(leanTowardSun(180)).toBeCloseTo(0, 9);
  });

  it('gives the lean toward the Sun the sign the season needs all the way round', () => {
    for (let theta = 0; theta < 360; theta += 0.45) {
      const lean = leanTowardSun(theta);
      const segment = seasonSegment(theta).name;
      // Northern summer half-year (after 春分, before 秋分): toward the Sun; winter half-year: away.
      if (theta > 0.1 && theta < 179.9) expect(lean).toBeGreaterThan(0);
      if (theta > 180.1 && theta < 359.9) expect(lean).toBeLessThan(0);
      if (segment === '夏至前后') expect(lean).toBeGreaterThan(0.7);
      if (segment === '冬至前后') expect(lean).toBeLessThan(-0.7);
      if (segment === '春分前后' || segment === '秋分前后') expect(Math.abs(lean)).toBeLessThan(0.85);
    }
  });
});

describe('animation', () => {
  it('turns 0.45° per tick at speed 1, one orbit in 32 s of 40 ms ticks', () => {
    let theta = 0;
    for (let i = 0; i < 799; i += 1) theta = advanceOrbit(theta, 1);
    expect(theta).toBe(359.55);
    expect(advanceOrbit(theta, 1)).toBe(0);
  });

  it('wraps at a full turn', () => {
    expect(advanceOrbit(359, 5)).toBeCloseTo(1.25, 9);
  });
});

it('lays out the backdrop stars on their fixed pattern', () => {
  expect(BACKDROP_STARS).toHaveLength(58);
  const star = BACKDROP_STARS[3];
  expect([star.x, star.y]).toEqual([411, 249]);
  expect(star.r).toBeCloseTo(1.75, 9);
  expect(star.opacity).toBeCloseTo(0.52, 9);
});
