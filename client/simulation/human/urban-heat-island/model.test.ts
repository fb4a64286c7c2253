import { describe, expect, it } from 'vitest';
import { roundHalfUp } from '../../../lib/format';
import {
  DEFAULT_LAYOUT,
  GROUND_Y,
  INITIAL_STATE,
  SCENARIOS,
  advanceScenario,
  buildings,
  MAX_DELTA_T,
  RURAL_T,
  heatDome,
  heatIndex,
  heatIslandDeltaT,
  temperatureProfile,
  sceneCaption,
  treeCount,
  trees,
  windCorridor,
  type CityLayout,
} from './model';

describe('heat-island index', () => {
  it.each([
    [DEFAULT_LAYOUT, 55.12, 55],
    [{ building: 100, green: 0, wind: 0 }, 100, 100],
    [{ building: 0, green: 100, wind: 100 }, 0, 0],
    [SCENARIOS[0], 76, 76],
    [SCENARIOS[1], 35.68, 36],
    // Clamped from −1.76.
    [SCENARIOS[3], 0, 0],
  ] as [CityLayout, number, number][])('%j gives %d, shown as %d', (layout, value, shown) => {
    expect(heatIndex(layout)).toBeCloseTo(value, 9);
    expect(roundHalfUp(heatIndex(layout))).toBe(shown);
  });

  it('rises with building density and falls with green space and ventilation', () => {
    const base = heatIndex(DEFAULT_LAYOUT);
    expect(heatIndex({ ...DEFAULT_LAYOUT, building: 80 })).toBeGreaterThan(base);
    expect(heatIndex({ ...DEFAULT_LAYOUT, green: 40 })).toBeLessThan(base);
    expect(heatIndex({ ...DEFAULT_LAYOUT, wind: 50 })).toBeLessThan(base);
  });

  it('ranks the planning scenarios from the dense district to the eco district', () => {
    const indices = SCENARIOS.map(heatIndex);
    expect(indices[0]).toBe(Math.max(...indices));
    expect(indices[3]).toBe(Math.min(...indices));
  });
});

describe('autoplay', () => {
  it('applies the next scenario on every tick and comes round after four', () => {
    let state = { ...INITIAL_STATE, autoplay: true };
    expect(sceneCaption(state)).toBe('城市热岛效应 · 高密度城区');
    state = advanceScenario(state);
    expect(state.layout).toEqual({ building: 62, green: 58, wind: 38 });
    expect(sceneCaption(state)).toBe('城市热岛效应 · 绿地改造');
    for (let i = 0; i < 3; i += 1) state = advanceScenario(state);
    expect(state.scenario).toBe(0);
    expect(state.layout).toEqual({ building: 86, green: 18, wind: 22 });
    expect(sceneCaption({ ...state, autoplay: false })).toBe('城市热岛效应 · 手动调节');
  });
});

describe('scene', () => {
  it.each([
    [4, 0],
    [5, 1],
    [28, 3],
    [100, 10],
  ])('green space %d %% draws %d trees, all inside the picture', (green, count) => {
    expect(treeCount(green)).toBe(count);
    for (const t of trees(green)) expect(t.x).toBeLessThan(900);
  });

  it('stands the buildings on the ground and keeps the tallest inside the picture', () => {
    const blocks = buildings(100);
    for (const b of blocks) expect(b.y + b.height).toBeCloseTo(GROUND_Y, 9);
    expect(Math.min(...blocks.map((b) => b.y))).toBeGreaterThan(0);
  });

  it('grows the dome with density and temperature difference, centred over the buildings', () => {
    const weak = heatDome(20, 1.6);
    const strong = heatDome(90, 5);
    expect(strong.dome!.rx).toBeGreaterThan(weak.dome!.rx);
    expect(strong.dome!.ry).toBeGreaterThan(weak.dome!.ry);
    expect(strong.core!.opacity).toBeGreaterThan(weak.core!.opacity);
    const blocks = buildings(50);
    const middle = (blocks[0].x + blocks[10].x + blocks[10].width) / 2;
    expect(Math.abs(strong.dome!.cx - middle)).toBeLessThan(5);
    expect(strong.core!.rx).toBeLessThan(strong.dome!.rx);
  });

  it('draws no dome and no core where city and countryside are equally warm, and no core for a weak island', () => {
    const cool = { building: 0, green: 100, wind: 100 };
    expect(heatIndex(cool)).toBe(0);
    expect(heatIslandDeltaT(cool)).toBe(0);
    expect(heatDome(cool.building, heatIslandDeltaT(cool))).toEqual({ dome: null, core: null });
    expect(heatDome(50, 0.5).dome).not.toBeNull();
    expect(heatDome(50, 0.5).core).toBeNull();
  });

  it('lifts the corridor’s first bend and makes it stronger with ventilation', () => {
    expect(windCorridor(0).path).toBe('M 80 160 C 220 150 310 170 420 160 C 550 145 650 155 800 138');
    expect(windCorridor(100).path).toBe('M 80 160 C 220 100 310 130 420 160 C 550 145 650 155 800 138');
    expect(windCorridor(100).opacity).toBeGreaterThan(windCorridor(0).opacity);
  });
});

describe('temperature profile', () => {
  const layouts: CityLayout[] = [DEFAULT_LAYOUT, ...SCENARIOS, { building: 100, green: 0, wind: 0 }, { building: 0, green: 100, wind: 100 }];

  it.each(layouts)('runs level over the countryside and peaks at rural + ΔT in the centre: %j', (layout) => {
    const profile = temperatureProfile(layout);
    const dT = heatIslandDeltaT(layout);
    expect(profile[0].t).toBeCloseTo(RURAL_T, 1);
    expect(profile.at(-1)!.t).toBeCloseTo(RURAL_T, 1);
    const centre = profile.find((p) => p.km === 0)!;
    expect(centre.t).toBeCloseTo(RURAL_T + dT, 1);
    for (const p of profile) {
      expect(p.t).toBeGreaterThanOrEqual(RURAL_T);
      expect(p.t).toBeLessThanOrEqual(RURAL_T + dT + 0.005);
    }
    expect(dT).toBeLessThanOrEqual(MAX_DELTA_T);
  });

  it('is level at the rural temperature when the index is 0, and cooler beside the park with more green space', () => {
    expect(new Set(temperatureProfile({ building: 0, green: 100, wind: 100 }).map((p) => p.t))).toEqual(new Set([RURAL_T]));
    const atPark = (green: number) => {
      const profile = temperatureProfile({ building: 90, green, wind: 0 });
      const dT = heatIslandDeltaT({ building: 90, green, wind: 0 });
      return (profile.find((p) => p.km === 2.5)!.t - RURAL_T) / dT;
    };
    expect(atPark(60)).toBeLessThan(atPark(10));
  });
});
