import { describe, expect, it } from 'vitest';
import { ARROWS, NODES, NODE_SIZE, PROCESS_KEYS, ROCK_TYPES, arrowShape, arrowsOf, degree, reachable, type CycleNode } from './model';

const onBoxEdge = (node: CycleNode, p: { x: number; y: number }, slack: number) => {
  const n = NODES[node];
  const dx = Math.abs(p.x - n.x) - NODE_SIZE.w / 2;
  const dy = Math.abs(p.y - n.y) - NODE_SIZE.h / 2;
  // Outside the box by at most `slack`, and touching one of its sides.
  return Math.max(dx, dy) >= -0.01 && Math.max(dx, dy) <= slack;
};

describe('rock cycle graph', () => {
  it.each(ROCK_TYPES)('%s has an arrow in and an arrow out', (rock) => {
    const { inward, outward } = degree(rock);
    expect(inward).toBeGreaterThan(0);
    expect(outward).toBeGreaterThan(0);
  });

  it('is a true cycle: every box can reach every other', () => {
    for (const node of Object.keys(NODES) as CycleNode[]) expect(reachable(node).size).toBe(Object.keys(NODES).length);
  });

  it.each([
    ['magma', 'cooling', 'igneous'],
    ['sediment', 'lithification', 'sedimentary'],
  ] as const)('%s leaves only by %s, into %s', (node, process, to) => {
    const out = ARROWS.filter((a) => a.from === node);
    expect(out.map((a) => [a.process, a.to])).toEqual([[process, to]]);
  });

  it('every rock type melts into magma and weathers into sediment', () => {
    for (const rock of ROCK_TYPES) {
      expect(ARROWS.some((a) => a.from === rock && a.to === 'magma' && a.process === 'melting')).toBe(true);
      expect(ARROWS.some((a) => a.from === rock && a.to === 'sediment' && a.process === 'weathering')).toBe(true);
    }
  });

  it('metamorphism makes only metamorphic rock, from the other rock types', () => {
    for (const a of arrowsOf('metamorphism')) {
      expect(a.to).toBe('metamorphic');
      expect(['igneous', 'sedimentary']).toContain(a.from);
    }
  });

  it('every process has an arrow and exactly one named arrow', () => {
    for (const k of PROCESS_KEYS) {
      expect(arrowsOf(k).length).toBeGreaterThan(0);
      expect(arrowsOf(k).filter((a) => a.labelled)).toHaveLength(1);
    }
  });
});

describe('arrow geometry', () => {
  it.each(ARROWS.map((a) => [`${a.from}→${a.to}`, a] as const))('%s starts on its box and ends just short of the next', (_, arrow) => {
    const s = arrowShape(arrow);
    expect(onBoxEdge(arrow.from, s.start, 0.01)).toBe(true);
    expect(onBoxEdge(arrow.to, s.end, 7)).toBe(true);
  });

  it('arrows running both ways between two boxes do not lie on one another', () => {
    for (const a of ARROWS) {
      const back = ARROWS.find((b) => b.from === a.to && b.to === a.from);
      if (!back) continue;
      const m1 = arrowShape(a).middle;
      const m2 = arrowShape(back).middle;
      expect(Math.hypot(m1.x - m2.x, m1.y - m2.y)).toBeGreaterThan(40);
    }
  });
});
