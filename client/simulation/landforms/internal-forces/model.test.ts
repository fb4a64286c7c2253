import { describe, expect, it } from 'vitest';
import {
  ANTICLINE_AXIS_X,
  FAULT_LAYOUT,
  FOLD,
  FOLD_LAYERS,
  GRABEN,
  HORST,
  QUAKE,
  SPECKS,
  STAGE_HEIGHT,
  SYNCLINE_AXIS_X,
  VOLCANO,
  VOLCANO_LAYERS,
  coneHalfWidth,
  foldBoundary,
  foldLayerOutlines,
  insideEllipse,
  layerAt,
  layerBand,
  outcropAt,
  waveRing,
} from './model';

const middle = (blocks: typeof HORST.blocks) => blocks.find((b) => b.x === 60)!;
const sides = (blocks: typeof HORST.blocks) => blocks.filter((b) => b.x !== 60);

describe('fault blocks', () => {
  it.each([
    ['horst', HORST, -40, -1],
    ['graben', GRABEN, 40, 1],
  ] as const)('the %s middle block stands %d units from its neighbours and its arrow points that way', (_name, section, offset, sign) => {
    for (const side of sides(section.blocks)) expect(middle(section.blocks).y - side.y).toBe(offset);
    // Every block reaches the same depth: only the top moves along the faults.
    const bottoms = new Set(section.blocks.map((b) => b.y + b.height));
    expect(bottoms.size).toBe(1);
    expect(Math.sign(section.arrow.to.y - section.arrow.from.y)).toBe(sign);
    expect(section.arrow.to.x).toBe(section.arrow.from.x);
  });
});

describe('volcano section', () => {
  const [bottomLeft, topLeft, topRight, bottomRight] = VOLCANO.conduit;

  it('joins the magma chamber to the crater through the cone', () => {
    expect(insideEllipse(bottomLeft, VOLCANO.chamber)).toBe(true);
    expect(insideEllipse(bottomRight, VOLCANO.chamber)).toBe(true);
    expect(insideEllipse(topLeft, VOLCANO.crater)).toBe(true);
    expect(insideEllipse(topRight, VOLCANO.crater)).toBe(true);
  });

  it('narrows upward and stays inside the cone above the ground', () => {
    expect(topRight.x - topLeft.x).toBeLessThan(bottomRight.x - bottomLeft.x);
    for (let y = topLeft.y; y <= VOLCANO.crust.y; y += 4) {
      const t = (y - topLeft.y) / (bottomLeft.y - topLeft.y);
      const left = topLeft.x + t * (bottomLeft.x - topLeft.x);
      const right = topRight.x + t * (bottomRight.x - topRight.x);
      const half = coneHalfWidth(y);
      expect(left).toBeGreaterThanOrEqual(150 - half);
      expect(right).toBeLessThanOrEqual(150 + half);
    }
  });

  it('draws the conduit after the opaque cone, so it is seen', () => {
    expect(VOLCANO_LAYERS.indexOf('conduit')).toBeGreaterThan(VOLCANO_LAYERS.indexOf('cone'));
    expect(VOLCANO_LAYERS.indexOf('crater')).toBeGreaterThan(VOLCANO_LAYERS.indexOf('conduit'));
  });
});

describe('earthquake section', () => {
  it('puts the epicentre on the surface straight above the focus, and the buildings on the surface', () => {
    expect(QUAKE.epicentre.x).toBe(QUAKE.focus.x);
    expect(QUAKE.epicentre.y).toBe(QUAKE.crust.y);
    expect(QUAKE.focus.y).toBeGreaterThan(QUAKE.crust.y);
    for (const b of QUAKE.buildings) expect(b.y + b.size).toBe(QUAKE.crust.y);
  });

  it.each([
    [1, 60, 80, 0.4],
    [2, 90, 110, 0.3],
    [3, 120, 140, 0.2],
  ])('wave ring %d pulses from %d to %d at opacity %d', (t, from, to, opacity) => {
    expect(waveRing(t)).toEqual({ from, to, opacity });
  });
});

it('scatters the specks over the 600 × 280 scene, no two on one spot', () => {
  expect(SPECKS.every((s) => s.x >= 0 && s.x <= 600 && s.y >= 0 && s.y <= 280)).toBe(true);
  expect(new Set(SPECKS.map((s) => `${s.x},${s.y}`)).size).toBe(SPECKS.length);
});

describe('fold section', () => {
  const xs = Array.from({ length: 81 }, (_, k) => (FOLD.width * k) / 80);

  it('keeps the layers one sequence everywhere: each lies on the one before it, oldest at the bottom', () => {
    for (const x of xs) {
      for (let i = 2; i < FOLD_LAYERS.length; i += 1) expect(foldBoundary(i, x)).toBeGreaterThan(foldBoundary(i - 1, x));
      // Going up any vertical line through the section the layers never get older.
      let last = -1;
      for (let z = FOLD.bottom; z <= FOLD.surface; z += 2) {
        const layer = layerAt(x, z);
        expect(layer).toBeGreaterThanOrEqual(last);
        last = layer;
      }
      // The drawn bands of neighbouring layers touch and never overlap.
      for (let i = 1; i < FOLD_LAYERS.length; i += 1) {
        const [lo] = layerBand(i, x);
        const [, hi] = layerBand(i - 1, x);
        expect(lo).toBeCloseTo(hi, 9);
      }
    }
  });

  it('holds the oldest layer in the anticline’s core and the youngest in the syncline’s', () => {
    const outcrops = xs.map(outcropAt);
    expect(outcropAt(ANTICLINE_AXIS_X)).toBe(Math.min(...outcrops));
    expect(outcropAt(ANTICLINE_AXIS_X)).toBe(0);
    expect(outcropAt(SYNCLINE_AXIS_X)).toBe(Math.max(...outcrops));
    expect(outcropAt(SYNCLINE_AXIS_X)).toBe(FOLD_LAYERS.length - 1);
    // From the anticline's axis to the syncline's the outcrops only get younger: the flanks are younger than the anticline's core, older than the syncline's.
    const between = xs.filter((x) => x >= ANTICLINE_AXIS_X && x <= SYNCLINE_AXIS_X).map(outcropAt);
    expect([...between].sort((a, b) => a - b)).toEqual(between);
    // Arch up at the anticline, trough down at the syncline.
    expect(foldBoundary(1, ANTICLINE_AXIS_X)).toBeGreaterThan(foldBoundary(1, SYNCLINE_AXIS_X));
  });

  it('draws every layer, each once', () => {
    const outlines = foldLayerOutlines();
    expect(outlines).toHaveLength(FOLD_LAYERS.length);
    for (const o of outlines) expect(o.length).toBeGreaterThan(0);
  });
});

it('keeps each fault section’s name and example inside the picture, the example under the blocks', () => {
  for (const section of [HORST, GRABEN]) {
    const lowest = Math.max(...section.blocks.map((b) => b.y + b.height));
    expect(FAULT_LAYOUT.exampleY - FAULT_LAYOUT.exampleSize).toBeGreaterThan(lowest);
    expect(FAULT_LAYOUT.top + FAULT_LAYOUT.exampleY + 0.25 * FAULT_LAYOUT.exampleSize).toBeLessThanOrEqual(STAGE_HEIGHT);
    expect(FAULT_LAYOUT.top + FAULT_LAYOUT.labelY - 15).toBeGreaterThan(30);
  }
});
