import { describe, expect, it } from 'vitest';
import { getKnowledgePointById } from './catalogue';
import { exhibitionRoutes, getExhibitionById } from './exhibitions';

describe('exhibition routes', () => {
  it('lists the seven routes in order with their stop counts', () => {
    expect(exhibitionRoutes.map((route) => [route.id, route.stops.length])).toEqual([
      ['river-life', 5],
      ['urban-storm', 4],
      ['warming-chain', 5],
      ['sand-and-wind', 3],
      ['urbanization-story', 5],
      ['industry-transfer', 5],
      ['belt-and-road', 4],
    ]);
  });

  it('has unique route ids and six-digit hex colours', () => {
    const ids = exhibitionRoutes.map((route) => route.id);
    expect(new Set(ids).size).toBe(ids.length);
    for (const route of exhibitionRoutes) {
      expect(route.color, route.id).toMatch(/^#[0-9a-f]{6}$/);
    }
  });

  it.each(exhibitionRoutes.map((route) => [route.id, route] as const))(
    '%s stops each name a distinct catalogue point',
    (_id, route) => {
      const knowledgeIds = route.stops.map((stop) => stop.knowledgeId);
      for (const knowledgeId of knowledgeIds) {
        expect(getKnowledgePointById(knowledgeId), knowledgeId).toBeDefined();
      }
      expect(new Set(knowledgeIds).size).toBe(knowledgeIds.length);
    },
  );

  it('sends the shared-development stop of belt-and-road to a real point', () => {
    const stop = getExhibitionById('belt-and-road')?.stops[3];
    expect(stop?.title).toBe('区域共同发展');
    expect(stop?.knowledgeId).toBe('regional-strategy');
  });

  it('keeps the ASCII quotes inside the belt-and-road description', () => {
    expect(getExhibitionById('belt-and-road')?.description).toBe(
      '沿国际合作、资源调配、产业转移和区域发展，理解"一带一路"倡议的地理逻辑。',
    );
  });
});

describe('route texts', () => {
  it('follows the river downstream: slope, channel, mountain front, meanders, mouth', () => {
    // Where along a river each stop's process happens, from source to sea.
    const reach: Record<string, number> = {
      'infiltration-runoff-lab': 0,
      'river-bed-erosion-lab': 1,
      'alluvial-fan-lab': 2,
      'meander-cutoff-lab': 3,
      'delta-growth-lab': 4,
    };
    const order = getExhibitionById('river-life')!.stops.map((stop) => reach[stop.knowledgeId]);
    expect(order).toEqual([...order].sort((a, b) => a - b));
  });

  const allStops = exhibitionRoutes.flatMap((route) => route.stops);
  const text = (stop: (typeof allStops)[number]) => `${stop.focus}${stop.evidence}${stop.scene}`;

  it('draws an S-shaped curve only for urbanisation', () => {
    const sCurves = allStops.filter((stop) => /S\s*形/.test(text(stop))).map((stop) => stop.knowledgeId);
    expect(sCurves.length).toBeGreaterThan(0);
    expect(new Set(sCurves)).toEqual(new Set(['urbanization-process']));
  });

  it('puts the population explosion where deaths fall while births stay high', () => {
    const explosion = allStops.filter((stop) => text(stop).includes('人口爆炸'));
    expect(explosion.length).toBeGreaterThan(0);
    for (const stop of explosion) {
      expect(text(stop)).toMatch(/死亡率[^，。]*降/);
      expect(text(stop)).toMatch(/出生率[^，。]*高/);
    }
  });
});

describe('getExhibitionById', () => {
  it('finds river-life starting at the runoff lab', () => {
    const route = getExhibitionById('river-life');
    expect(route?.stops).toHaveLength(5);
    expect(route?.stops[0]).toMatchObject({ knowledgeId: 'infiltration-runoff-lab', title: '坡面产流' });
  });

  it.each(['no-such-route', '', 'River-Life'])('has no route %j', (id) => {
    expect(getExhibitionById(id)).toBeUndefined();
  });

  it('gives a point standing in two routes each route its own stop texts', () => {
    const stopIn = (routeId: string) =>
      getExhibitionById(routeId)?.stops.find((stop) => stop.knowledgeId === 'urban-heat-island');
    expect(getExhibitionById('urban-storm')?.stops.indexOf(stopIn('urban-storm')!)).toBe(1);
    expect(getExhibitionById('urbanization-story')?.stops.indexOf(stopIn('urbanization-story')!)).toBe(4);
    expect(stopIn('urban-storm')?.focus).toBe('城市下垫面改变热环境');
    expect(stopIn('urbanization-story')?.focus).toBe('城市扩张对热环境的影响');
  });
});
