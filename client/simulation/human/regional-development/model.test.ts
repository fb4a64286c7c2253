import { describe, expect, it } from 'vitest';
import { SECTOR_AREAS, STAGES, edgeEnds, regionalSceneFor } from './model';

describe('regional development', () => {
  it.each([
    ['regional-strategy', 'pole', true],
    ['regional-industry-evolution', 'transition', true],
    ['river-basin-governance', 'basin', true],
    ['regional-characteristics', 'contrast', false],
    ['resource-exhausted-city', 'contrast', false],
  ])('%s shows the %s scene (bare: %s)', (id, scene, bare) => expect(regionalSceneFor(id)).toEqual({ scene, bare }));

  it('draws the primary sector largest at the agricultural stage and falling, the tertiary rising to lead', () => {
    const [primary, secondary, tertiary] = SECTOR_AREAS.map((a) => edgeEnds(a.d));
    // Smaller y is a larger share.
    expect(primary.start).toBeLessThan(secondary.start);
    expect(primary.start).toBeLessThan(tertiary.start);
    expect(primary.end).toBeGreaterThan(primary.start);
    expect(tertiary.end).toBeLessThan(tertiary.start);
    expect(tertiary.end).toBeLessThan(secondary.end);
    expect(tertiary.end).toBeLessThan(primary.end);
    expect(STAGES[0].label).toBe('农业基础');
  });
});
