import { describe, expect, it } from 'vitest';
import { FACTORY, FACTORY_LABEL_DY, NODE_R, ORIENTATIONS, OTHER_FACTORS, SMOKE_RISE, arrowHead } from './model';

describe('industry orientations', () => {
  it('lists the four orientations in screen order', () => {
    expect(ORIENTATIONS.map((o) => o.name)).toEqual(['原料导向型', '市场导向型', '劳动力导向型', '技术导向型']);
  });

  it('points every arrow from its factor node toward the factory', () => {
    for (const o of ORIENTATIONS) {
      const dist = (p: { x: number; y: number }) => Math.hypot(p.x - FACTORY.x, p.y - FACTORY.y);
      expect(dist(o.arrow.to), o.key).toBeLessThan(dist(o.arrow.from));
      expect(Math.hypot(o.arrow.from.x - o.node.x, o.arrow.from.y - o.node.y), o.key).toBeCloseTo(35, 6);
    }
  });

  it('puts the arrowhead’s tip at the line’s end, its base 10 units back along the line', () => {
    const arrow = { from: { x: 0, y: 0 }, to: { x: 100, y: 0 } };
    expect(arrowHead(arrow)).toBe('100,0 90,3.5 90,-3.5');
  });

  it('sets the other factors’ line below the factory, its label and the nodes, nowhere near the smoke', () => {
    const top = OTHER_FACTORS.y - 16;
    expect(top).toBeGreaterThan(FACTORY.y + FACTORY_LABEL_DY);
    expect(top).toBeGreaterThan(FACTORY.y);
    for (const o of ORIENTATIONS) expect(top, o.key).toBeGreaterThan(o.node.y + NODE_R);
    // The smoke rises above the factory; the line is under it.
    expect(OTHER_FACTORS.y).toBeGreaterThan(FACTORY.y - SMOKE_RISE);
  });
});
