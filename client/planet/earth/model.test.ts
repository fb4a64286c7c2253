import {
  BOUNDARIES,
  CAMERA_POSITION,
  LABELS,
  LABEL_RADIUS,
  LAYERS,
  NORTH_PHI_LENGTH,
  NORTH_PHI_START,
  glowIntensity,
  hexColor,
  inWedge,
  layerAt,
  spherePoint,
  tempRange,
} from './model';

const norm = (v: readonly number[]) => Math.hypot(...v);

describe('interior layers', () => {
  it.each([
    ['upper/lower mantle (660 km)', 1, 0.9, 0.01],
    ['core–mantle boundary', 2, 0.55, 0.01],
    ['inner core', 3, 0.19, 0.01],
  ])('puts the %s boundary at its true fraction of the radius', (_, index, fraction, tolerance) => {
    expect(Math.abs(LAYERS[index].inner - fraction)).toBeLessThan(tolerance);
  });

  it('stacks the layers without gaps from the surface to the centre', () => {
    expect(LAYERS[0].outer).toBe(1);
    expect(LAYERS[LAYERS.length - 1].inner).toBe(0);
    LAYERS.slice(1).forEach((layer, i) => expect(layer.outer).toBe(LAYERS[i].inner));
    expect(BOUNDARIES).toEqual(LAYERS.slice(0, -1).map((l) => l.inner));
  });

  it('warms with depth, the upper mantle ending well below the core boundary’s 3700 °C', () => {
    const ranges = LAYERS.map((l) => tempRange(l.temp));
    ranges.forEach(([lo, hi]) => expect(lo).toBeLessThanOrEqual(hi));
    ranges.slice(1).forEach(([lo], i) => expect(lo).toBeGreaterThanOrEqual(ranges[i][1]));
    expect(LAYERS[1].temp).toBe('1000~2000°C');
    expect(tempRange(LAYERS[1].temp)[1]).toBeLessThan(3700);
  });

  it('gives the inner core the radius it is drawn with, and its spin as an open question', () => {
    const inner = LAYERS[LAYERS.length - 1];
    const stated = Number(inner.thickness.match(/\d+/)?.[0]);
    expect(Math.abs(stated - inner.outer * 6371)).toBeLessThan(0.01 * stated);
    expect(inner.cardText).toContain('争议');
  });

  it('shows the upper mantle’s facts', () => {
    expect(LAYERS[1]).toMatchObject({ name: '上地幔', state: '固态+软流层', thickness: '~700km' });
  });
});

describe('cutaway geometry', () => {
  it('opens the wedge toward the default camera', () => {
    expect(inWedge(CAMERA_POSITION)).toBe(true);
  });

  it('leaves the wedge out of every northern half', () => {
    for (let k = 0; k <= 60; k += 1) {
      const phi = NORTH_PHI_START + (NORTH_PHI_LENGTH * k) / 60;
      for (const theta of [0.3, 0.8, 1.4]) {
        const [x, , z] = spherePoint(1, phi, theta);
        expect(x > 1e-9 && z > 1e-9).toBe(false);
      }
    }
    // The quarter left out is exactly the wedge.
    expect(inWedge(spherePoint(1, 0.75 * Math.PI, 0.8))).toBe(true);
  });

  it.each(LABELS.map((l, i) => [l.text, l, i] as const))('anchors the %s label inside its own layer, on the open cut face', (_, label, i) => {
    expect(layerAt(norm(label.anchor))).toBe(i);
    expect(label.anchor[0]).toBe(0);
    expect(inWedge(label.anchor)).toBe(true);
    expect(norm(label.at)).toBeCloseTo(LABEL_RADIUS, 9);
    expect(label.text).toBe(LAYERS[i].name);
  });
});

describe('highlighting', () => {
  it('lights the inner core at start', () => {
    expect(LAYERS.map((_, i) => glowIntensity(i, null))).toEqual([0.3, 0.3, 0.3, 0.3, 1]);
  });

  it('lights the chosen layer and dims the rest', () => {
    expect(LAYERS.map((_, i) => glowIntensity(i, 1))).toEqual([0.08, 2.5, 0.08, 0.08, 0.08]);
  });

  it('writes colours as six-digit hex', () => {
    expect(hexColor(0x000000)).toBe('#000000');
    expect(hexColor(0xc0392b)).toBe('#c0392b');
  });
});
