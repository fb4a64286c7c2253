import { describe, expect, it } from 'vitest';
import { pathEnd, samplePath } from '../../shared/geometry';
import {
  CYCLE_TYPES,
  INLAND_LAKE,
  SHORE_X,
  cycleType,
  flows,
  fluxes,
  frameTexts,
  rainStreaks,
  readablePath,
  type CycleKey,
  RUNOFF_LIFT,
  cloudAnchor,
  inCloud,
  terrainY,
} from './model';

const values = (cycle: CycleKey, rainfall: number, vegetationCover: number, airTemperature: number) =>
  Object.values(fluxes(cycle, { rainfall, vegetationCover, airTemperature }));

describe('flux indices', () => {
  it.each([
    ['sea-land', 70, 50, 25, [79, 71, 70, 51, 37]],
    ['land', 70, 50, 25, [48, 18, 48, 22, 53]],
    ['sea', 70, 50, 25, [86, 33, 81, 0, 0]],
    ['sea-land', 85, 20, 25, [79, 76, 75, 62, 24]],
    ['sea-land', 10, 100, -10, [53, 53, 49, 23, 64]],
  ] as const)('%s at rainfall %i, cover %i, %i °C gives %j', (cycle, r, v, t, expected) => {
    expect(values(cycle, r, v, t)).toEqual(expected);
  });

  it('leaves the sea cycle’s runoff and infiltration at 0 and moves it with temperature only', () => {
    expect(values('sea', 10, 0, 25)).toEqual(values('sea', 100, 100, 25));
    expect(fluxes('sea', { rainfall: 70, vegetationCover: 50, airTemperature: 40 }).evap).toBe(95);
  });

  it('never goes below 0 within the slider ranges', () => {
    for (const { key } of CYCLE_TYPES) {
      for (const r of [10, 100]) for (const v of [0, 100]) for (const t of [-10, 40]) expect(Math.min(...values(key, r, v, t))).toBeGreaterThanOrEqual(0);
    }
  });
});

describe('frame texts by mode', () => {
  const f = fluxes('sea-land', { rainfall: 70, vegetationCover: 50, airTemperature: 25 });
  it('gives the course its title, description and facts', () => {
    const texts = frameTexts('course', cycleType('sea-land'), f);
    expect(texts.title).toBe('水循环：海陆间循环');
    expect(texts.description).toBe(cycleType('sea-land').description);
    expect(texts.tip).toBe('调节参数观察水循环各环节响应');
    expect(texts.keywords).toEqual(['海洋蒸发', '水汽输送', '陆地降水', '地表径流', '地下径流']);
  });

  it('writes the experiment facts from the current numbers', () => {
    const texts = frameTexts('experiment', cycleType('sea-land'), f);
    expect(texts.facts).toEqual(['当前循环类型：海陆间循环', '蒸发=79, 降水=70, 径流=51', cycleType('sea-land').experimentTip]);
    expect(texts.description).toBeUndefined();
  });

  it('uses the exhibition stop’s scene and evidence, dropping empty lines', () => {
    const stop = { title: 't', focus: 'f', scene: '', evidence: '证据' };
    expect(frameTexts('exhibition', cycleType('land'), f, stop).facts).toEqual(['内陆湖泊萎缩：循环减弱', '证据']);
    expect(frameTexts('exhibition', cycleType('land'), f).facts).toEqual(['内陆湖泊萎缩：循环减弱']);
  });
});

describe('the flows of each cycle stay where the cycle happens', () => {
  const lit = (cycle: CycleKey) => flows(cycle).filter((flow) => flow.active);

  it('lights the right steps', () => {
    expect(lit('sea-land').map((f) => f.label)).toEqual(['海洋蒸发', '水汽输送', '陆地降水', '地表径流', '地下径流']);
    expect(lit('land').map((f) => f.label).sort()).toEqual([...cycleType('land').steps].sort());
    expect(lit('sea').map((f) => f.label)).toEqual(['海洋蒸发', '海上降水']);
  });

  it('keeps every lit arrow of the land cycle over the land', () => {
    for (const flow of lit('land')) {
      for (const p of samplePath(flow.path)) expect(p.x, flow.label).toBeGreaterThan(SHORE_X + 20);
    }
  });

  it('ends the land cycle’s runoff and seepage in the inland lake', () => {
    for (const flow of lit('land').filter((f) => f.kind === 'drain' || f.kind === 'seep')) {
      const end = pathEnd(flow.path);
      expect(Math.abs(end.x - INLAND_LAKE.cx), flow.label).toBeLessThanOrEqual(INLAND_LAKE.rx);
      expect(Math.abs(end.y - INLAND_LAKE.cy), flow.label).toBeLessThanOrEqual(INLAND_LAKE.ry + 5);
    }
  });

  it('keeps every lit arrow of the sea cycle over the sea', () => {
    for (const flow of lit('sea')) {
      for (const p of samplePath(flow.path)) expect(p.x, flow.label).toBeLessThan(SHORE_X);
    }
  });

  it('carries the sea-land cycle from the sea to the land and back', () => {
    const byKey = Object.fromEntries(lit('sea-land').map((f) => [f.key, f]));
    expect(byKey.seaEvap.path.from.x).toBeLessThan(SHORE_X);
    expect(byKey.vaporTransport.path.from.x).toBeLessThan(SHORE_X);
    expect(pathEnd(byKey.vaporTransport.path).x).toBeGreaterThan(SHORE_X);
    expect(pathEnd(byKey.landRain.path).x).toBeGreaterThan(SHORE_X);
    for (const key of ['runoff', 'groundwater']) {
      expect(byKey[key].path.from.x).toBeGreaterThan(SHORE_X);
      expect(pathEnd(byKey[key].path).x).toBeLessThan(SHORE_X);
    }
  });

  it('sends vapour up, rain down and drainage never uphill to its end', () => {
    for (const cycle of ['sea-land', 'land', 'sea'] as const) {
      for (const flow of flows(cycle)) {
        const start = flow.path.from;
        const end = pathEnd(flow.path);
        if (flow.kind === 'rise') expect(end.y, flow.label).toBeLessThan(start.y);
        if (flow.kind === 'fall') expect(end.y, flow.label).toBeGreaterThan(start.y);
        // Groundwater follows the water table's head, not the ground, so only surface runoff is held to it.
        if (flow.kind === 'drain') expect(end.y, flow.label).toBeGreaterThanOrEqual(start.y);
      }
    }
  });

  it.each(['sea-land', 'land'] as const)('%s: runs the surface runoff on the land, downhill, into the water it feeds', (cycle) => {
    const runoff = flows(cycle).find((f) => f.key === 'runoff')!;
    const points = samplePath(runoff.path, 1);
    const overLand = points.filter((p) => p.x >= SHORE_X && terrainY(p.x) < Infinity).slice(0, -1);
    expect(overLand.length).toBeGreaterThan(5);
    for (const p of overLand) {
      // Never under the ground, never floating above it.
      expect(p.y, `at ${p.x}`).toBeLessThanOrEqual(terrainY(p.x));
      expect(terrainY(p.x) - p.y, `at ${p.x}`).toBeLessThanOrEqual(RUNOFF_LIFT + 1e-9);
    }
    points.slice(1).forEach((p, i) => expect(p.y, `at ${p.x}`).toBeGreaterThanOrEqual(points[i].y - 1e-9));
    const end = pathEnd(runoff.path);
    if (cycle === 'sea-land') expect(end.x).toBeLessThan(SHORE_X);
    else expect(((end.x - INLAND_LAKE.cx) / INLAND_LAKE.rx) ** 2 + ((end.y - INLAND_LAKE.cy) / INLAND_LAKE.ry) ** 2).toBeLessThanOrEqual(1);
  });

  it('lays the inland lake in the land, its top at the land’s edge', () => {
    expect(INLAND_LAKE.cy - INLAND_LAKE.ry).toBeCloseTo(terrainY(INLAND_LAKE.cx), 6);
  });

  it('lands the rain on the ground and brings the vapour to the cloud’s edge, its head in clear sky', () => {
    const rain = pathEnd(flows('sea-land').find((f) => f.key === 'landRain')!.path);
    expect(Math.abs(rain.y - terrainY(rain.x))).toBeLessThanOrEqual(RUNOFF_LIFT + 3);
    const vapour = flows('sea-land').find((f) => f.key === 'vaporTransport')!.path;
    const cloud = cloudAnchor('sea-land');
    for (const p of samplePath(vapour, 24)) expect(inCloud(p, cloud), `${p.x},${p.y}`).toBe(false);
    // Arrives: within a head's length or two of the cloud.
    const end = pathEnd(vapour);
    expect(inCloud({ x: end.x + 20, y: end.y }, cloud)).toBe(true);
  });

  it('runs labels left to right without moving the line', () => {
    for (const flow of flows('sea-land')) {
      const readable = readablePath(flow.path);
      expect(pathEnd(readable).x).toBeGreaterThanOrEqual(readable.from.x);
      const there = samplePath(flow.path, 8);
      const back = readable === flow.path ? samplePath(readable, 8) : samplePath(readable, 8).reverse();
      back.forEach((p, i) => {
        expect(p.x).toBeCloseTo(there[i].x, 9);
        expect(p.y).toBeCloseTo(there[i].y, 9);
      });
    }
  });
});

describe('rain streaks', () => {
  it('draws max(3, round(precipitation / 18)) streaks, 4 at the defaults', () => {
    expect(rainStreaks('sea-land', 70, 0)).toHaveLength(4);
    expect(rainStreaks('land', 40, 0)).toHaveLength(3);
    // 81 / 18 = 4.5 rounds up.
    expect(rainStreaks('sea', 81, 0)).toHaveLength(5);
  });

  it('falls over the sea in the sea cycle and over the land otherwise', () => {
    for (const s of rainStreaks('sea', 90, 0)) expect(Math.max(s.x1, s.x2)).toBeLessThan(SHORE_X);
    for (const s of rainStreaks('sea-land', 80, 0)) expect(Math.min(s.x1, s.x2)).toBeGreaterThan(SHORE_X);
  });

  it('moves each streak 1 unit down per tick and wraps after 36', () => {
    const at = (tick: number) => rainStreaks('sea-land', 70, tick)[0];
    expect(at(0)).toEqual({ x1: 530, y1: 174, x2: 522, y2: 198 });
    expect(at(1).y1).toBe(175);
    expect(at(36)).toEqual(at(0));
    expect(rainStreaks('sea-land', 70, 0)[1].y1).toBe(183);
  });
});
