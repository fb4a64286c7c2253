import { describe, expect, it } from 'vitest';
import { GRABEN, HORST, QUAKE, SPECKS, VOLCANO, VOLCANO_LAYERS, coneHalfWidth, insideEllipse, waveRing } from './model';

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

it('places the 24 specks on their lattice', () => {
  expect(SPECKS).toHaveLength(24);
  expect(SPECKS[5]).toEqual({ x: 395, y: 185, r: 2.6, opacity: 0.12 });
});
