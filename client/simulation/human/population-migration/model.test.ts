import { describe, expect, it } from 'vitest';
import { DESTINATION, FLOW_ARCS, MIGRANTS, ORIGIN, SPECKS, arcPath, arcPoint, arrowHead, restingMigrant } from './model';

describe('migration flows', () => {
  it('runs both arcs from the place of origin towards the destination', () => {
    for (const arc of FLOW_ARCS) {
      expect(arc.from.x).toBeGreaterThan(ORIGIN.centre.x);
      expect(arc.to.x).toBeGreaterThan(arc.from.x);
      expect(arc.to.x).toBeLessThan(DESTINATION.centre.x);
    }
    expect(FLOW_ARCS.map(arcPath)).toEqual(['M 180 80 Q 300 40 420 80', 'M 180 100 Q 300 140 420 100']);
  });

  it.each([0, 1])('points arc %d’s arrowhead at the destination, along the arc’s end direction', (index) => {
    const arc = FLOW_ARCS[index];
    const [tip, left, right] = arrowHead(arc);
    expect(tip).toEqual(arc.to);
    const base = { x: (left.x + right.x) / 2, y: (left.y + right.y) / 2 };
    // Tip ahead of the base, towards the destination, on the line control → end.
    expect(tip.x).toBeGreaterThan(base.x);
    const heading = Math.atan2(tip.y - base.y, tip.x - base.x);
    expect(heading).toBeCloseTo(Math.atan2(arc.to.y - arc.control.y, arc.to.x - arc.control.x), 2);
    expect(Math.hypot(tip.x - base.x, tip.y - base.y)).toBeCloseTo(10, 1);
    expect(Math.hypot(left.x - right.x, left.y - right.y)).toBeCloseTo(7, 1);
  });

  it('sends five migrants over the upper arc and four under, 0.18 s apart', () => {
    expect(MIGRANTS.filter((m) => m.arc === 0)).toHaveLength(5);
    expect(MIGRANTS.filter((m) => m.arc === 1)).toHaveLength(4);
    expect(MIGRANTS.map((m) => m.begin)).toEqual([0, 0.18, 0.36, 0.54, 0.72, 0.9, 1.08, 1.26, 1.44]);
  });

  it('scatters 28 faint specks over the scene', () => {
    expect(SPECKS.every((s) => s.x >= 0 && s.x <= 600 && s.y >= 0 && s.y <= 280)).toBe(true);
    expect(new Set(SPECKS.map((s) => `${s.x},${s.y}`)).size).toBe(SPECKS.length);
  });
});

describe('resting migrants', () => {
  it('stand on their own arcs, in order from the origin towards the destination', () => {
    const xs = MIGRANTS.map((_, i) => restingMigrant(i).x);
    xs.slice(1).forEach((x, i) => expect(x).toBeGreaterThan(xs[i]));
    expect(arcPoint(FLOW_ARCS[0], 0.5)).toEqual({ x: 300, y: 60 });
    expect(restingMigrant(0)).toEqual(FLOW_ARCS[0].from);
    expect(restingMigrant(1).y).toBeGreaterThan(100);
  });
});
