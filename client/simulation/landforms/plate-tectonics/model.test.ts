import { describe, expect, it } from 'vitest';
import {
  BLOCK_FRONT,
  CONTINENT_BASE,
  CONVERGENT_ARROWS,
  DEPTH,
  DIVERGENT_ARROWS,
  FAULT_TRACE,
  RIDGE_X,
  RIFT,
  STRIPE_STEP,
  SURFACE_Y,
  TRANSFORM_ARROWS,
  TRENCH_X,
  VOLCANO_X,
  convergentShapes,
  indexText,
  nextBoundary,
  plateIndices,
  quakeMarkCount,
  slab,
  slabTopAt,
  transformSlide,
  type BoundaryType,
  type PlateArrow,
} from './model';

const all = (v: number) => ({ plateSpeed: v, oceanicDensity: v, compression: v });
const defaults = { plateSpeed: 64, oceanicDensity: 70, compression: 68 };

describe('plate indices', () => {
  it.each([
    // type, params, seismicity, magmatism, uplift, earthquake marks
    ['convergent', defaults, '67', '55', '62', 5],
    ['divergent', defaults, '67', '46', '23', 5],
    ['transform', defaults, '81', '14', '15', 6],
    ['convergent', all(100), '96', '80', '90', 7],
    ['divergent', all(100), '96', '72', '36', 7],
    ['transform', all(100), '100', '22', '22', 8],
    ['convergent', all(0), '10', '0', '0', 3],
    ['transform', all(0), '24', '0', '0', 3],
    ['transform', { plateSpeed: 100, oceanicDensity: 70, compression: 80 }, '100', '22', '18', 8],
  ] as const)('%s with %o reads %s, %s, %s and draws %d marks', (type, params, seismicity, magmatism, uplift, marks) => {
    const idx = plateIndices(type, params);
    expect([indexText(idx.seismicity), indexText(idx.magmatism), indexText(idx.uplift)]).toEqual([seismicity, magmatism, uplift]);
    expect(quakeMarkCount(idx.seismicity)).toBe(marks);
  });

  it('caps the transform seismicity at 100 and counts density only at convergent boundaries', () => {
    expect(plateIndices('transform', { plateSpeed: 100, oceanicDensity: 0, compression: 80 }).seismicity).toBe(100);
    for (const type of ['divergent', 'transform'] as const) {
      expect(plateIndices(type, { ...defaults, oceanicDensity: 0 })).toEqual(plateIndices(type, { ...defaults, oceanicDensity: 100 }));
    }
  });

  it('cycles the carousel through the three types', () => {
    const seen: BoundaryType[] = ['convergent'];
    for (let i = 0; i < 3; i += 1) seen.push(nextBoundary(seen[seen.length - 1]));
    expect(seen).toEqual(['convergent', 'divergent', 'transform', 'convergent']);
  });
});

const dx = (a: PlateArrow) => a.to.x - a.from.x;

describe('convergent boundary picture', () => {
  it('points both plates at the boundary', () => {
    for (const a of CONVERGENT_ARROWS) {
      expect(Math.sign(dx(a))).toBe(a.from.x < TRENCH_X ? 1 : -1);
      expect(a.to.y).toBe(a.from.y);
    }
  });

  it('cuts the trench down into the sea floor: wide at the floor, its point below', () => {
    const [left, right, point] = convergentShapes(70, 62, 55).trench;
    expect(left.y).toBe(SURFACE_Y);
    expect(right.y).toBe(SURFACE_Y);
    expect(point.y).toBeGreaterThan(SURFACE_Y);
    expect(point.x).toBeGreaterThan(left.x);
    expect(point.x).toBeLessThan(right.x);
    expect(left.x).toBeLessThan(TRENCH_X);
    expect(right.x).toBeGreaterThan(TRENCH_X);
  });

  it.each([0, 70, 100])('with density %d the slab sinks from the trench under the volcanic arc', (density) => {
    const s = slab(density);
    expect(s.top[0]).toEqual({ x: TRENCH_X, y: SURFACE_Y });
    // The arc stands inland of the trench, on the overriding plate, with the slab well below it.
    expect(VOLCANO_X).toBeLessThan(TRENCH_X - 60);
    expect(slabTopAt(s, VOLCANO_X)!).toBeGreaterThan(CONTINENT_BASE + 10);
    // The slab only goes down as it goes inland.
    let last = SURFACE_Y;
    for (let x = TRENCH_X - 10; x >= 310; x -= 10) {
      const y = slabTopAt(s, x)!;
      expect(y).toBeGreaterThanOrEqual(last);
      last = y;
    }
  });

  it('sinks a denser plate deeper and raises the range with uplift', () => {
    expect(slabTopAt(slab(100), 320)!).toBeGreaterThan(slabTopAt(slab(0), 320)!);
    expect(convergentShapes(70, 90, 55).mountainLabel.y).toBeLessThan(convergentShapes(70, 10, 55).mountainLabel.y);
  });
});

describe('divergent boundary picture', () => {
  it('moves the plates apart from the ridge, whose crest is split by a rift', () => {
    for (const a of DIVERGENT_ARROWS) expect(Math.sign(dx(a))).toBe(a.from.x < RIDGE_X ? -1 : 1);
    for (const crest of RIFT.crests) expect(RIFT.floor.y).toBeGreaterThan(crest.y);
    expect(RIFT.floor.x).toBe(RIDGE_X);
  });
});

describe('transform boundary picture', () => {
  const cross = (a: { x: number; y: number }, b: { x: number; y: number }) => a.x * b.y - a.y * b.x;
  const trace = { x: FAULT_TRACE[1].x - FAULT_TRACE[0].x, y: FAULT_TRACE[1].y - FAULT_TRACE[0].y };

  it('draws both motion arrows parallel to the fault, in opposite senses', () => {
    const [left, right] = TRANSFORM_ARROWS.map((a) => ({ x: a.to.x - a.from.x, y: a.to.y - a.from.y }));
    expect(cross(left, trace)).toBeCloseTo(0, 6);
    expect(cross(right, trace)).toBeCloseTo(0, 6);
    expect(left.x * right.x + left.y * right.y).toBeLessThan(0);
    expect(TRANSFORM_ARROWS[0].from.x).toBeLessThan(FAULT_TRACE[0].x);
    expect(TRANSFORM_ARROWS[1].from.x).toBeGreaterThan(FAULT_TRACE[0].x);
  });

  it('slides the blocks along the fault only, seamlessly, never up or down', () => {
    for (let tick = 0; tick < 60; tick += 1) {
      const s = transformSlide(tick);
      expect(cross(s, DEPTH)).toBeCloseTo(0, 2);
      expect(Math.hypot(s.x, s.y)).toBeLessThan(STRIPE_STEP * Math.hypot(DEPTH.x, DEPTH.y) + 1e-9);
    }
    expect(transformSlide(0)).toEqual({ x: 0, y: 0 });
    expect(transformSlide(3)).not.toEqual(transformSlide(4));
    // The blocks' front faces are fixed: the section never bobs.
    expect(BLOCK_FRONT).toEqual({ top: 300, bottom: 370 });
  });
});
