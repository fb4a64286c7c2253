import {
  CAMERA_FOV,
  CAMERA_START,
  DEFAULT_TILE_URL,
  GLOBE_RADIUS,
  GLOBE_FRAME,
  LANDMARKS,
  SPIN_PER_FRAME,
  TYPE_FILTERS,
  checkTileUrl,
  cosine,
  effectiveTileUrl,
  filterLandmarks,
  landmarkPosition,
  listHeading,
  markerOpacity,
  nearestLandmark,
  ringArea,
  shortestTurn,
  spinToFace,
  splitPolygons,
  splitRing,
  tileStatus,
  turnAboutY,
  type Position,
  type TileStatus,
} from './model';
import { feature } from 'topojson-client';
import land110m from 'world-atlas/land-110m.json';

const index = (name: string) => LANDMARKS.findIndex((l) => l.name === name);

describe('landmark positions', () => {
  it.each<[string, number, number, [number, number, number]]>([
    ['(0, 22) of the table', 0, 22, [-1.31 * Math.cos((202 * Math.PI) / 180), 0, 1.31 * Math.sin((202 * Math.PI) / 180)]],
    ['the prime meridian on the equator', 0, 0, [1.31, 0, 0]],
    ['90° E on the equator', 0, 90, [0, 0, -1.31]],
    ['90° W on the equator', 0, -90, [0, 0, 1.31]],
    ['the North Pole', 90, 0, [0, 1.31, 0]],
    ['the South Pole', -90, 45, [0, -1.31, 0]],
  ])('puts %s where it belongs', (_, lat, lon, expected) => {
    landmarkPosition(lat, lon).forEach((v, i) => expect(v).toBeCloseTo(expected[i], 9));
  });

  it('puts (0, 22) at about (1.22, 0, −0.49)', () => {
    const [x, y, z] = landmarkPosition(0, 22);
    expect([x, y, z].map((v) => Math.round(v * 100) / 100)).toEqual([1.21, 0, -0.49]);
  });

  it('keeps every landmark at radius 1.31 and northern ones above the equator', () => {
    for (const l of LANDMARKS) {
      const p = landmarkPosition(l.lat, l.lon);
      expect(Math.hypot(...p)).toBeCloseTo(1.31, 9);
      if (l.lat !== 0) expect(Math.sign(p[1])).toBe(Math.sign(l.lat));
    }
  });

  it('spins west to east: turning by the frame step carries each place toward the places east of it', () => {
    for (const l of LANDMARKS) {
      const turned = turnAboutY(landmarkPosition(l.lat, l.lon), SPIN_PER_FRAME * 100);
      const east = landmarkPosition(l.lat, l.lon + (SPIN_PER_FRAME * 100 * 180) / Math.PI);
      turned.forEach((v, i) => expect(v).toBeCloseTo(east[i], 9));
    }
  });
});

describe('camera', () => {
  it('sees the whole globe at the start', () => {
    const halfView = (CAMERA_FOV / 2) * (Math.PI / 180);
    expect(Math.asin(GLOBE_RADIUS / CAMERA_START[2])).toBeLessThan(halfView);
  });
});

describe('marker opacity', () => {
  it.each([
    [1, 1],
    [0.6, 0.6],
    [0.2, 0.35],
    [0, 0.35],
    [-0.8, 0.35],
  ])('cosine %f gives %f', (c, opacity) => expect(markerOpacity(c)).toBe(opacity));

  it('measures the cosine between directions of any length', () => {
    expect(cosine([2, 0, 0], [0, 0, 3])).toBeCloseTo(0, 12);
    expect(cosine([0, 0, 3.2], landmarkPosition(0, -90))).toBeCloseTo(1, 12);
  });
});

describe('type filter', () => {
  it('starts with "all" and lists the types in order of first appearance', () => {
    expect(TYPE_FILTERS).toEqual(['all', '高原', '山峰', '洼地', '山脉', '盆地', '平原', '沙漠', '海洋', '湖泊', '裂谷']);
  });

  it.each([
    ['all', 15],
    ['盆地', 2],
    ['高原', 3],
    ['裂谷', 1],
  ])('%s passes %i landmarks', (filter, count) => expect(filterLandmarks(filter)).toHaveLength(count));

  it('lists the two basins under 盆地', () => {
    expect(filterLandmarks('盆地').map((i) => LANDMARKS[i].name)).toEqual(['刚果盆地', '吐鲁番盆地']);
    expect(listHeading(2)).toBe('地形标记 (2个)');
  });
});

describe('map picking', () => {
  it.each<[string, number, number, string | null]>([
    ['within 5° of 死海', 33, 38, '死海'],
    ['on 刚果盆地', 0, 22, '刚果盆地'],
    ['mid-Pacific', 0, -150, null],
    ['exactly 5° from 阿尔卑斯', 51, 8, null],
  ])('a click %s selects %s', (_, lat, lon, expected) => {
    const hit = nearestLandmark(lat, lon);
    expect(hit === null ? null : LANDMARKS[hit].name).toBe(expected);
  });

  it('takes the earlier of two equally near landmarks', () => {
    const pair = [
      { lat: 10, lon: 20 },
      { lat: 10, lon: 24 },
    ];
    expect(nearestLandmark(10, 22, pair)).toBe(0);
    expect(nearestLandmark(10, 22, [...pair].reverse())).toBe(0);
    expect(nearestLandmark(33.5, 88, LANDMARKS)).toBe(index('青藏高原'));
  });
});

describe('tile server setting', () => {
  it.each([
    DEFAULT_TILE_URL,
    'http://tiles.school.local/{z}/{x}/{y}.png',
    'https://10.0.0.5:8080/osm/{z}/{x}/{y}.png',
    '  https://{s}.tiles.example.cn/{z}/{x}/{y}{r}.png  ',
  ])('accepts %s', (url) => expect(checkTileUrl(url)).toEqual({ ok: true, url: url.trim() }));

  it.each([
    ['javascript:alert(1)//{z}/{x}/{y}', '只支持 http 或 https 地址'],
    ['file:///tiles/{z}/{x}/{y}.png', '只支持 http 或 https 地址'],
    ['https://tiles.example.cn/{z}/{x}.png', '地址须包含 {z}、{x}、{y}'],
    ['https://tiles.example.cn/{z}/{x}/{y}.png?key={apikey}', '只可使用 {s}、{z}、{x}、{y}、{r} 占位符'],
    ['https://user:pw@tiles.example.cn/{z}/{x}/{y}.png', '地址中不能含用户名或密码'],
    ['{z}/{x}/{y}', '不是有效的网址'],
  ])('refuses %s', (url, error) => expect(checkTileUrl(url)).toEqual({ ok: false, error }));

  it('falls back to the public service when nothing valid is stored', () => {
    expect(effectiveTileUrl(null)).toBe(DEFAULT_TILE_URL);
    expect(effectiveTileUrl('ftp://x/{z}/{x}/{y}')).toBe(DEFAULT_TILE_URL);
    expect(effectiveTileUrl('http://tiles.school.local/{z}/{x}/{y}.png')).toBe('http://tiles.school.local/{z}/{x}/{y}.png');
  });
});

describe('frame texts', () => {
  it('names the Dead Sea the lowest point on land, not of the Earth', () => {
    const fact = GLOBE_FRAME.facts?.find((f) => f.includes('死海'));
    expect(fact).toContain('陆地最低点是死海');
  });
});

describe('turning the globe to a landmark', () => {
  it.each(LANDMARKS.map((l) => [l.name, l] as const))('brings %s to the side facing the viewer', (_, l) => {
    for (const viewer of [[0, 0, 3.6], [2, 1, -2], [-3, 0, 0.5]] as Array<[number, number, number]>) {
      const turned = turnAboutY(landmarkPosition(l.lat, l.lon), spinToFace(l.lon, viewer));
      // Same azimuth as the viewer: the landmark lies on the meridian facing it.
      expect(turned[0] * viewer[2] - turned[2] * viewer[0]).toBeCloseTo(0, 9);
      expect(turned[0] * viewer[0] + turned[2] * viewer[2]).toBeGreaterThanOrEqual(0);
    }
  });

  it('turns the short way round', () => {
    for (const [from, to] of [[0, 3], [0, -3], [6, 0.2], [-10, 10]]) {
      const d = shortestTurn(from, to);
      expect(Math.abs(d)).toBeLessThanOrEqual(Math.PI);
      expect(Math.cos(from + d - to)).toBeCloseTo(1, 9);
    }
  });
});

describe('the bundled land layer split at ±180°', () => {
  const steps = (ring: readonly Position[]) => ring.slice(1).map(([x], i) => Math.abs(x - ring[i][0]));
  const area = (rings: readonly Position[][]) => rings.reduce((s, r) => s + Math.abs(ringArea(r)), 0);

  it('cuts an island that crosses the date line into two halves of the same total area', () => {
    const fiji: Position[] = [[178, -16], [-178, -16], [-178, -18], [178, -18], [178, -16]];
    const parts = splitRing(fiji);
    expect(parts).toHaveLength(2);
    expect(area(parts)).toBeCloseTo(8, 9);
    for (const part of parts) {
      expect(Math.max(...steps(part))).toBeLessThanOrEqual(180);
      expect(part.every(([x]) => x >= -180 && x <= 180)).toBe(true);
    }
  });

  it('closes a ring round the South Pole along the pole, not across the map', () => {
    const ring: Position[] = [[-180, -70], [-60, -65], [60, -72], [179.9, -70], [-180, -70]];
    const [part, ...rest] = splitRing(ring);
    expect(rest).toHaveLength(0);
    expect(Math.max(...steps(part))).toBeLessThanOrEqual(180);
    expect(Math.min(...part.map(([, y]) => y))).toBe(-90);
  });

  it('leaves a ring away from the date line as it is', () => {
    const ring: Position[] = [[10, 10], [20, 10], [20, 20], [10, 20], [10, 10]];
    expect(splitRing(ring)).toEqual([ring]);
  });

  it('leaves no segment of the real land layer spanning more than 180° of longitude, and keeps its area', () => {
    const land = feature(land110m as unknown as Parameters<typeof feature>[0], 'land') as unknown as {
      features: Array<{ geometry: { type: 'Polygon' | 'MultiPolygon'; coordinates: Position[][][] } }>;
    };
    const geometry = land.features[0].geometry;
    const before = geometry.coordinates.flatMap((p) => p);
    expect(Math.max(...before.flatMap(steps))).toBeGreaterThan(180);
    const polygons = splitPolygons(geometry);
    const rings = polygons.flat();
    expect(Math.max(...rings.flatMap(steps))).toBeLessThanOrEqual(180);
    expect(rings.every((r) => r.every(([x]) => x >= -180 && x <= 180))).toBe(true);
    // Outer rings only: apart from Antarctica's closure at the pole the land keeps its area.
    const outerBefore = geometry.coordinates.reduce((s, [outer]) => s + Math.abs(ringArea(outer)), 0);
    const outerAfter = polygons.reduce((s, [outer]) => s + Math.abs(ringArea(outer)), 0);
    expect(Math.abs(outerAfter - outerBefore) / outerBefore).toBeLessThan(0.25);
  });
});

describe('tile status', () => {
  it.each<[number, number, boolean, TileStatus]>([
    [0, 0, true, 'waiting'],
    [0, 3, true, 'offline'],
    [0, 0, false, 'offline'],
    [2, 5, true, 'online'],
  ])('%i loaded and %i failed tiles (browser online: %s) read %s', (loaded, failed, online, status) => {
    expect(tileStatus(loaded, failed, online)).toBe(status);
  });
});
