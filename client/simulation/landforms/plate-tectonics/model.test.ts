import {
  BLOCK_FRONT,
  COAST_X,
  CONTINENT_BASE_Z,
  CONVERGENT_ARROWS,
  DEPTH,
  DIVERGENT_ARROWS,
  FAULT_TRACE,
  FAULT_X,
  MELT_Z,
  OCEAN_FLOOR_Z,
  PLAIN_Z,
  RIDGE_BASE_Z,
  RIDGE_FLOOR,
  RIDGE_FLOOR_Z,
  RIDGE_PLATES,
  RIDGE_SEA,
  RIDGE_X,
  RIFT,
  SECTION_X,
  STRIPE_STEP,
  TRANSFORM_ARROWS,
  TRENCH_X,
  convergentSection,
  faultFoci,
  indexText,
  inside,
  nextBoundary,
  plateIndices,
  quakeMarkCount,
  ridgeFoci,
  slabDip,
  slabTopAt,
  toView,
  transformSlide,
  zAt,
  type BoundaryType,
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

const dx = (a: { from: { x: number }; to: { x: number } }) => a.to.x - a.from.x;
const DENSITIES = [0, 35, 70, 100];
const UPLIFTS = [0, 62, 100];
const SEISMICITIES = [10, 67, 100];

describe('convergent boundary section', () => {
  const sections = DENSITIES.flatMap((d) => UPLIFTS.map((u) => ({ d, u, c: convergentSection(d, u, 55, 100) })));

  it('keeps the sea surface level across the trench, no higher than the coast, and fills only down to the sea floor', () => {
    for (const { c } of sections) {
      const surface = c.sea.filter((p) => p.z === 0);
      expect(Math.min(...surface.map((p) => p.x))).toBe(COAST_X);
      expect(Math.max(...surface.map((p) => p.x))).toBe(SECTION_X[1]);
      // Nothing of the sea stands above sea level; it spans the trench.
      expect(Math.max(...c.sea.map((p) => p.z))).toBe(0);
      expect(Math.min(...c.sea.map((p) => p.z))).toBeCloseTo(c.trench.z, 9);
      // The land reaches the coast at sea level and stands at or above it everywhere inland.
      expect(zAt(c.land, COAST_X)).toBeCloseTo(0, 9);
      for (const p of c.land) expect(p.z).toBeGreaterThanOrEqual(0);
      // Under water there is sea floor; no water lies over the land.
      for (let x = 10; x < COAST_X; x += 10) expect(inside({ x, z: -1 }, c.sea)).toBe(false);
      for (let x = COAST_X + 10; x < SECTION_X[1]; x += 10) expect(inside({ x, z: -1 }, c.sea)).toBe(true);
    }
  });

  it('cuts the trench as the deepest sea floor, seaward of the coast, where the plates meet', () => {
    for (const { c } of sections) {
      expect(c.trench.x).toBe(TRENCH_X);
      expect(c.trench.x).toBeGreaterThan(COAST_X);
      expect(c.trench.z).toBeLessThan(OCEAN_FLOOR_Z);
      expect(slabTopAt(c.slab, TRENCH_X)).toBeCloseTo(c.trench.z, 9);
    }
  });

  it('never paints the slab over the continent: the continent rests on the slab or on the mantle above it', () => {
    for (const { c } of sections) {
      for (let x = 5; x < TRENCH_X; x += 5) {
        const top = slabTopAt(c.slab, x);
        if (top === null) continue;
        // Just below the slab's surface is slab, not continent; just above it is continent or mantle, not slab.
        expect(inside({ x, z: top - 1 }, c.continent)).toBe(false);
        expect(inside({ x, z: top + 1 }, c.slab.outline)).toBe(false);
      }
      for (let x = 20; x < COAST_X; x += 20) expect(inside({ x, z: (CONTINENT_BASE_Z + PLAIN_Z) / 2 }, c.slab.outline)).toBe(false);
    }
  });

  it('sinks the slab only downward, more steeply when denser, and raises the volcanic arc over its melting depth on land', () => {
    for (const { d, c } of sections) {
      let last = Infinity;
      for (const p of c.slab.top) {
        expect(p.z).toBeLessThanOrEqual(last);
        last = p.z;
      }
      const arc = c.volcano.summit;
      expect(slabTopAt(c.slab, arc.x)).toBeCloseTo(MELT_Z, 0);
      expect(c.volcano.base[1].x).toBeLessThan(COAST_X);
      expect(c.volcano.base.every((b) => b.z >= 0 && b.z < arc.z)).toBe(true);
      expect(c.magma.from.z).toBeCloseTo(MELT_Z, 0);
      if (d > 0) expect(slabDip(d)).toBeGreaterThan(slabDip(0));
    }
    // A steeper slab reaches the melting depth nearer the trench.
    expect(convergentSection(100, 62, 55, 67).volcano.summit.x).toBeGreaterThan(convergentSection(0, 62, 55, 67).volcano.summit.x);
  });

  it('raises the range with uplift', () => {
    expect(convergentSection(70, 90, 55, 67).peak.z).toBeGreaterThan(convergentSection(70, 10, 55, 67).peak.z);
  });

  it('puts every earthquake focus inside the sinking plate, shallow near the trench and deeper down the slab', () => {
    for (const density of DENSITIES) {
      for (const seismicity of SEISMICITIES) {
        const c = convergentSection(density, 62, 55, seismicity);
        expect(c.foci).toHaveLength(quakeMarkCount(seismicity));
        for (const f of c.foci) {
          expect(inside(f, c.slab.outline)).toBe(true);
          expect(inside(f, c.sea)).toBe(false);
        }
        const depths = c.foci.map((f) => f.z);
        expect([...depths].sort((a, b) => b - a)).toEqual(depths);
        expect(c.foci[0].x).toBeLessThan(TRENCH_X);
        expect(c.foci[0].z).toBeGreaterThan(CONTINENT_BASE_Z);
        // Every focus lies within the picture.
        for (const f of c.foci) expect(toView(f).y).toBeLessThan(520);
      }
    }
  });

  it('points both plates at the boundary, each arrow inside its own plate', () => {
    const c = convergentSection(70, 62, 55, 67);
    for (const a of CONVERGENT_ARROWS) {
      expect(Math.sign(dx(a))).toBe(a.from.x < TRENCH_X ? 1 : -1);
      expect(a.to.z).toBe(a.from.z);
      const plate = a.from.x < TRENCH_X ? c.continent : c.slab.outline;
      expect(inside(a.from, plate) && inside(a.to, plate)).toBe(true);
    }
  });
});

describe('divergent boundary section', () => {
  it('keeps the ridge under a level sea and splits its crest with a rift', () => {
    for (const p of RIDGE_FLOOR) expect(p.z).toBeLessThan(0);
    for (const crest of RIFT.crests) expect(RIFT.floor.z).toBeLessThan(crest.z);
    expect(RIFT.floor.x).toBe(RIDGE_X);
    expect(RIDGE_SEA.filter((p) => p.z === 0)).toHaveLength(2);
  });

  it('puts every focus in the plates, shallow, near the ridge axis', () => {
    for (const seismicity of SEISMICITIES) {
      const foci = ridgeFoci(seismicity);
      expect(foci).toHaveLength(quakeMarkCount(seismicity));
      for (const f of foci) {
        expect(inside(f, RIDGE_PLATES)).toBe(true);
        expect(inside(f, RIDGE_SEA)).toBe(false);
        // Shallow: within the top third of the plates' thickness.
        expect(zAt(RIDGE_FLOOR, f.x) - f.z).toBeLessThanOrEqual((RIDGE_FLOOR_Z - RIDGE_BASE_Z) / 3);
        expect(Math.abs(f.x - RIDGE_X)).toBeLessThan(60);
      }
    }
  });

  it('moves the plates apart from the ridge, each arrow inside its plate', () => {
    for (const a of DIVERGENT_ARROWS) {
      expect(Math.sign(dx(a))).toBe(a.from.x < RIDGE_X ? -1 : 1);
      expect(inside(a.from, RIDGE_PLATES) && inside(a.to, RIDGE_PLATES)).toBe(true);
    }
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
  });
});

describe('transform fault foci', () => {
  it('lie on the fault, inside the blocks, in their upper part', () => {
    for (const seismicity of SEISMICITIES) {
      const foci = faultFoci(seismicity);
      expect(foci).toHaveLength(quakeMarkCount(seismicity));
      for (const f of foci) {
        expect(Math.abs(f.x - FAULT_X)).toBeLessThanOrEqual(6);
        expect(f.y).toBeGreaterThan(BLOCK_FRONT.top);
        expect(f.y).toBeLessThan(BLOCK_FRONT.top + 0.65 * (BLOCK_FRONT.bottom - BLOCK_FRONT.top));
      }
    }
  });
});
