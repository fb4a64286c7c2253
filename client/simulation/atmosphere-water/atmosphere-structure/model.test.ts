import { describe, expect, it } from 'vitest';
import {
  AIRLINER_KM,
  LAYERS,
  PLANE,
  TEMPERATURE_PROFILE,
  altitudeY,
  layerById,
  profileDots,
  profilePoint,
  temperatureX,
  toggleLayer,
  type LayerId,
} from './model';

const dotAt = (km: number) => profilePoint(TEMPERATURE_PROFILE.find((p) => p.km === km)!);

describe('layer table', () => {
  it.each([
    ['troposphere', '0-12km', '随高度递减', 3],
    ['stratosphere', '12-50km', '随高度递增', 3],
    ['mesosphere', '50-85km', '随高度递减', 2],
    ['thermosphere', '85-500km', '随高度递增', 3],
  ] as const)('%s spans %s, temperature %s, %d features', (id, height, trend, features) => {
    const layer = layerById(id);
    expect(layer.height).toBe(height);
    expect(layer.trend).toBe(trend);
    expect(layer.features).toHaveLength(features);
  });

  it('stacks the bands without gaps from the ground at y 280 to the top at y 30', () => {
    expect(LAYERS[0].yBottom).toBe(280);
    for (let i = 1; i < LAYERS.length; i += 1) {
      expect(LAYERS[i].yBottom).toBe(LAYERS[i - 1].yTop);
      expect(LAYERS[i].kmBottom).toBe(LAYERS[i - 1].kmTop);
    }
    expect(LAYERS[LAYERS.length - 1].yTop).toBe(30);
  });

  it('selects a clicked layer and clears it on a second click', () => {
    let selected: LayerId | null = null;
    selected = toggleLayer(selected, 'stratosphere');
    expect(selected).toBe('stratosphere');
    expect(toggleLayer(selected, 'mesosphere')).toBe('mesosphere');
    expect(toggleLayer(selected, 'stratosphere')).toBeNull();
  });
});

describe('temperature profile', () => {
  it('places every boundary altitude on its band edge', () => {
    for (const layer of LAYERS) {
      expect(altitudeY(layer.kmBottom)).toBeCloseTo(layer.yBottom, 9);
      expect(altitudeY(layer.kmTop)).toBeCloseTo(layer.yTop, 9);
    }
  });

  it('draws colder to the left', () => {
    const temps = [-100, -56, -3, 0, 15, 90, 600, 1000];
    const xs = temps.map(temperatureX);
    for (let i = 1; i < xs.length; i += 1) expect(xs[i]).toBeGreaterThan(xs[i - 1]);
  });

  it('follows each layer’s temperature trend within its band', () => {
    for (const layer of LAYERS) {
      const inLayer = TEMPERATURE_PROFILE.filter((p) => p.km >= layer.kmBottom && p.km <= layer.kmTop).map(profilePoint);
      expect(inLayer.length).toBeGreaterThanOrEqual(2);
      for (const p of inLayer) {
        expect(p.y).toBeLessThanOrEqual(layer.yBottom);
        expect(p.y).toBeGreaterThanOrEqual(layer.yTop);
      }
      const rising = layer.trend === '随高度递增';
      for (let i = 1; i < inLayer.length; i += 1) {
        const dx = inLayer[i].x - inLayer[i - 1].x;
        // Upwards the curve goes right where it warms, left where it cools; the lower stratosphere is isothermal.
        if (rising) expect(dx).toBeGreaterThanOrEqual(0);
        else expect(dx).toBeLessThan(0);
      }
      const first = inLayer[0];
      const last = inLayer[inLayer.length - 1];
      expect(rising ? last.x > first.x : last.x < first.x).toBe(true);
    }
  });

  it('keeps the stratopause colder than the ground and the mesopause the coldest level', () => {
    const ground = dotAt(0);
    const tropopause = dotAt(12);
    const stratopause = dotAt(50);
    const mesopause = dotAt(85);
    const top = dotAt(500);
    expect(stratopause.x).toBeLessThan(ground.x);
    expect(stratopause.x).toBeGreaterThan(tropopause.x);
    expect(mesopause.x).toBeLessThan(tropopause.x);
    expect(Math.min(...TEMPERATURE_PROFILE.map((p) => profilePoint(p).x))).toBe(mesopause.x);
    expect(top.x).toBeGreaterThan(ground.x);
  });

  it('labels the dots at the ground, the pauses and the top', () => {
    expect(profileDots().map((d) => d.label)).toEqual(['约15°C', '约-56°C', '约-3°C', '约-90°C', '1000°C以上']);
    expect(profileDots()[0]).toMatchObject({ x: 300, y: 280 });
  });
});

describe('the aeroplane', () => {
  it('flies at airliner cruising height, near the tropopause, not high in the stratosphere', () => {
    const tropopause = layerById('troposphere').kmTop;
    expect(AIRLINER_KM).toBeGreaterThanOrEqual(9);
    expect(AIRLINER_KM).toBeLessThanOrEqual(tropopause + 1);
    // Drawn where the diagram's own scale puts that height: between the 10 km and 12 km levels.
    expect(PLANE.y).toBeLessThanOrEqual(altitudeY(10));
    expect(PLANE.y).toBeGreaterThanOrEqual(altitudeY(12));
  });
});
