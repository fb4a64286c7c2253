import { seededRandom } from '../../lib/random';
import {
  ARM_NAMES,
  ARM_STARS,
  ARM_WINDING,
  BAR_ANGLE,
  BAR_HALF_LENGTH,
  BAR_STARS,
  DISC_RADIUS,
  DISC_SPIN,
  DISC_STARS,
  INNER_RADIUS,
  SUN_ANGLE,
  SUN_RADIUS,
  armAngle,
  armCrossings,
  armStar,
  galaxyStars,
  spurAngle,
  starColor,
  sunPosition,
} from './model';

const stars = galaxyStars(seededRandom(7));
const wrap = (a: number) => Math.atan2(Math.sin(a), Math.cos(a));

describe('galaxy disc', () => {
  it('has 5000 stars, all inside the disc, the arm stars between radius 0.3 and 8.3', () => {
    expect(stars).toHaveLength(DISC_STARS);
    for (const s of stars) expect(s.radius).toBeLessThanOrEqual(DISC_RADIUS + 1e-9);
    for (const s of stars.slice(0, ARM_STARS)) {
      expect(s.radius).toBeGreaterThanOrEqual(INNER_RADIUS);
      expect(Math.hypot(s.x, s.z)).toBeCloseTo(s.radius, 9);
    }
  });

  it('is densest at the centre, where the bulge and the bar crowd the arms', () => {
    const density = (lo: number, hi: number) =>
      stars.filter((s) => s.radius >= lo && s.radius < hi).length / (Math.PI * (hi * hi - lo * lo));
    expect(density(0, 2)).toBeGreaterThan(2 * density(6, 8.3));
  });

  it.each([0, 1, 2, 3])('puts stars k, k + 4, k + 8 … on arm %i, exactly on its spiral with no spread', (arm) => {
    for (const u0 of [0.01, 0.3, 0.77, 0.99]) {
      const s = armStar(arm + 4 * 17, [u0, 0.9, 0.5, 0.5, 0.5, 0.5], 0);
      expect(s.part).toBe(arm);
      expect(wrap(Math.atan2(s.z, s.x) - armAngle(arm, s.radius))).toBeCloseTo(0, 9);
    }
  });

  it('is thickest at the centre', () => {
    const thick = (lo: number, hi: number) =>
      Math.max(...stars.slice(0, ARM_STARS).filter((s) => s.radius >= lo && s.radius < hi).map((s) => Math.abs(s.y)));
    expect(thick(0.3, 1.5)).toBeGreaterThan(2 * thick(6, 8.3));
  });

  it('turns so that its arms trail: the disc turns against the sense in which the arms wind outward', () => {
    // rotation.y > 0 carries the azimuth (from +x toward +z) downward; the arms' azimuth grows outward.
    expect(Math.sign(-DISC_SPIN)).toBe(-Math.sign(ARM_WINDING));
  });
});

describe('colours', () => {
  it.each([0, 0.5, 1])('makes the bulge yellow (red over blue) and the outer arms blue (blue over red), u = %f', (u) => {
    const [r0, , b0] = starColor(0.5, u, u, u);
    const [r1, , b1] = starColor(6, u, u, u);
    expect(r0).toBeGreaterThan(b0);
    expect(b1).toBeGreaterThan(r1);
  });

  it('colours the bar as the bulge', () => {
    for (const s of stars.filter((x) => x.part === 'bar')) expect(s.r).toBeGreaterThan(s.b);
  });
});

describe('bar', () => {
  it('has its ends where arms 0 and 2 begin', () => {
    expect(wrap(BAR_ANGLE - armAngle(0, BAR_HALF_LENGTH))).toBeCloseTo(0, 9);
    expect(wrap(BAR_ANGLE + Math.PI - armAngle(2, BAR_HALF_LENGTH))).toBeCloseTo(0, 9);
  });

  it('is elongated along its axis', () => {
    const bar = stars.filter((s) => s.part === 'bar');
    expect(bar).toHaveLength(BAR_STARS);
    const along = bar.map((s) => Math.abs(s.x * Math.cos(BAR_ANGLE) + s.z * Math.sin(BAR_ANGLE)));
    const across = bar.map((s) => Math.abs(-s.x * Math.sin(BAR_ANGLE) + s.z * Math.cos(BAR_ANGLE)));
    expect(Math.max(...along)).toBeGreaterThan(3 * Math.max(...across));
  });
});

describe('the Sun and the arms round it', () => {
  it("draws the Sun's marker in the disc plane, at its radius, on the Orion spur", () => {
    const [x, y, z] = sunPosition();
    const r = Math.hypot(x, z);
    expect(y).toBe(0);
    expect(r).toBeCloseTo(SUN_RADIUS, 9);
    expect(Math.cos(Math.atan2(z, x) - spurAngle(r))).toBeCloseTo(1, 9);
  });

  it('lies on the Orion spur, between 人马臂 inside and 英仙臂 outside, nearer the inner one', () => {
    expect(spurAngle(SUN_RADIUS)).toBe(SUN_ANGLE);
    const crossings = armCrossings(SUN_ANGLE);
    const inside = crossings.filter((c) => c.radius < SUN_RADIUS);
    const outside = crossings.filter((c) => c.radius > SUN_RADIUS);
    const inner = inside[inside.length - 1];
    const outer = outside[0];
    expect(ARM_NAMES[inner.arm]).toBe('人马臂');
    expect(ARM_NAMES[outer.arm]).toBe('英仙臂');
    expect(SUN_RADIUS - inner.radius).toBeLessThan(outer.radius - SUN_RADIUS);
    // Inward past 人马臂 comes 盾牌-半人马臂.
    expect(inside.map((c) => ARM_NAMES[c.arm])).toEqual(['盾牌-半人马臂', '人马臂']);
  });

  it('keeps the spur stars close to the Sun’s radius', () => {
    for (const s of stars.filter((x) => x.part === 'spur')) expect(Math.abs(s.radius - SUN_RADIUS)).toBeLessThanOrEqual(1.1 + 1e-9);
  });
});
