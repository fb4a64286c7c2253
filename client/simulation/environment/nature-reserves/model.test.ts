import { describe, expect, it } from 'vitest';
import { ACTIVITIES, CENTRE, MAP, ZONE_ORDER, ZONE_SHAPES, activityOf, allowed, zoneAt, type ZoneKey } from './model';

describe('zones', () => {
  it('nest: every point of an inner zone lies inside the zone around it', () => {
    const shapes = [ZONE_SHAPES.core, ZONE_SHAPES.buffer, ZONE_SHAPES.experimental];
    for (let i = 1; i < shapes.length; i++) {
      expect(shapes[i].rx).toBeGreaterThan(shapes[i - 1].rx);
      expect(shapes[i].ry).toBeGreaterThan(shapes[i - 1].ry);
    }
    const e = ZONE_SHAPES.experimental;
    expect(CENTRE.x - e.rx).toBeGreaterThan(0);
    expect(CENTRE.x + e.rx).toBeLessThan(MAP.width);
    expect(CENTRE.y + e.ry).toBeLessThan(MAP.height);
  });

  it('a walk from the centre outward meets the zones in order, each once', () => {
    const met: ZoneKey[] = [];
    for (let x = CENTRE.x; x <= MAP.width; x += 0.25) {
      const z = zoneAt(x, CENTRE.y);
      if (met[met.length - 1] !== z) met.push(z);
    }
    expect(met).toEqual(ZONE_ORDER);
  });
});

describe('activities', () => {
  it('whatever is allowed in a zone is allowed in every zone outside it', () => {
    for (const a of ACTIVITIES) {
      ZONE_ORDER.forEach((z, i) => {
        if (allowed(a, z)) for (const outer of ZONE_ORDER.slice(i + 1)) expect(allowed(a, outer)).toBe(true);
      });
    }
  });

  it.each([
    ['observation', ['core', 'buffer', 'experimental', 'outside']],
    ['research', ['buffer', 'experimental', 'outside']],
    ['teaching', ['experimental', 'outside']],
    ['tourism', ['experimental', 'outside']],
    ['breeding', ['experimental', 'outside']],
    ['logging', ['outside']],
    ['grazing', ['outside']],
    ['building', ['outside']],
  ] as const)('%s is allowed in %j only', (key, zones) => {
    expect(ZONE_ORDER.filter((z) => allowed(activityOf(key), z))).toEqual(zones);
  });
});
