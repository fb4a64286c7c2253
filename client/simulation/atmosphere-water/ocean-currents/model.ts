import { latticeStars, type FrameTexts } from '../../shared/model';
import { distanceToOutline, insidePolygon, pt, type Point, type SegmentPath } from '../../shared/geometry';
import { LAND_MASSES } from '../climate-types/continents';

export const OCEAN_FRAME: FrameTexts = {
  title: '世界洋流分布',
  description: '观察世界主要洋流的分布规律及其对气候的影响',
  keywords: ['洋流', '暖流', '寒流', '渔场', '气候影响'],
  facts: ['洋流分布规律：以副热带为中心的大洋环流，北半球顺时针，南半球逆时针', '暖流增温增湿，寒流降温减湿', '渔场形成：寒暖流交汇处或上升流区域'],
  tip: '点击洋流线条或列表查看详细信息',
};

export const OCEAN_KEY_POINTS: readonly string[] = [
  '洋流分布规律：以副热带为中心的大洋环流，北半球顺时针，南半球逆时针',
  '暖流：从低纬流向高纬，水温高于流经海区；寒流相反',
  '洋流对气候影响：暖流增温增湿，寒流降温减湿',
  '渔场形成：寒暖流交汇处（如纽芬兰、北海道）或上升流区域（如秘鲁）',
];

export type CurrentId = 'gulf-stream' | 'kuroshio' | 'labrador' | 'peru' | 'west-wind-drift';
export type CurrentType = 'warm' | 'cold';

export interface CurrentInfo {
  id: CurrentId;
  name: string;
  type: CurrentType;
  effect: string;
}

/** In card order. */
export const CURRENTS: readonly CurrentInfo[] = [
  { id: 'gulf-stream', name: '墨西哥湾暖流', type: 'warm', effect: '使西欧气候温和湿润' },
  { id: 'kuroshio', name: '日本暖流（黑潮）', type: 'warm', effect: '使日本东部气候温暖' },
  { id: 'labrador', name: '拉布拉多寒流', type: 'cold', effect: '与暖流交汇形成渔场' },
  { id: 'peru', name: '秘鲁寒流', type: 'cold', effect: '使沿岸形成荒漠' },
  { id: 'west-wind-drift', name: '西风漂流', type: 'cold', effect: '环绕南极大陆流动' },
];

export const TYPE_BADGES: Readonly<Record<CurrentType, string>> = { warm: '暖流', cold: '寒流' };

// ---- The map: longitude and latitude in degrees (east and north positive) ----

/**
 * One equirectangular projection, 2 view units per degree both ways: 180°W
 * at x 0 to 180°E at x 720, 80°N at y 10 down to 75°S at y 320.
 */
export const MAP = { width: 720, height: 320, perDegree: 2, north: 80 } as const;
export const MAP_SIZE = { width: MAP.width, height: MAP.height } as const;

export function mapX(lng: number): number {
  return (lng + 180) * MAP.perDegree;
}

export function mapY(lat: number): number {
  return 10 + (MAP.north - lat) * MAP.perDegree;
}

/** A model point (x = longitude, y = latitude) in view units. */
export function project(p: Point): Point {
  return pt(mapX(p.x), mapY(p.y));
}

export const EQUATOR_Y = mapY(0);

/** The land layer of the family, as model points. */
export const LAND: readonly { id: string; points: readonly Point[] }[] = LAND_MASSES.map((land) => ({
  id: land.id,
  points: land.outline.map(([lng, lat]) => pt(lng, lat)),
}));

export function onLand(p: Point): boolean {
  return LAND.some((land) => insidePolygon(p, land.points));
}

/** Degrees from `p` to the nearest coast. */
export function distanceToCoast(p: Point): number {
  return Math.min(...LAND.map((l) => distanceToOutline(p, l.points)));
}

/**
 * How many degrees from `p` the first land lies in a direction (unit steps of
 * a quarter degree); Infinity when the ray leaves the map over open sea.
 */
export function gapToLand(p: Point, dx: number, dy: number): number {
  for (let d = 0.25; d < 360; d += 0.25) {
    const at = pt(p.x + dx * d, p.y + dy * d);
    if (at.x < -180 || at.x > 180 || at.y < -90 || at.y > 90) return Infinity;
    if (onLand(at)) return d;
  }
  return Infinity;
}

/** A smooth path through waypoints (Catmull-Rom as cubic Béziers), so the tests sample exactly what is drawn. */
export function smoothPath(points: readonly Point[]): SegmentPath {
  const segments = points.slice(1).map((to, i) => {
    const p0 = points[Math.max(0, i - 1)];
    const p1 = points[i];
    const p3 = points[Math.min(points.length - 1, i + 2)];
    return {
      kind: 'cubic',
      c1: pt(p1.x + (to.x - p0.x) / 6, p1.y + (to.y - p0.y) / 6),
      c2: pt(to.x - (p3.x - p1.x) / 6, to.y - (p3.y - p1.y) / 6),
      to,
    } as const;
  });
  return { from: points[0], segments };
}

/** A model path in view units (the projection is affine, so the control points map exactly). */
export function projectPath(path: SegmentPath): SegmentPath {
  return {
    from: project(path.from),
    segments: path.segments.map((s) =>
      s.kind === 'line'
        ? { kind: 'line', to: project(s.to) }
        : s.kind === 'quad'
          ? { kind: 'quad', c: project(s.c), to: project(s.to) }
          : { kind: 'cubic', c1: project(s.c1), c2: project(s.c2), to: project(s.to) },
    ),
  };
}

export interface CurrentLine {
  /** The selectable current it draws, or null for the Gulf Stream's continuation. */
  id: CurrentId | null;
  key: string;
  type: CurrentType;
  /** In degrees (x = longitude, y = latitude). */
  path: SegmentPath;
  width: number;
  dash: readonly [number, number];
  /** Centre of the label's baseline, in degrees. */
  label: { text: string; at: Point } | null;
}

const through = (...points: [number, number][]) => smoothPath(points.map(([lng, lat]) => pt(lng, lat)));

/**
 * The currents as they run along the coasts: the warm ones poleward off the
 * east coasts (the western side of each ocean), the cold ones equatorward,
 * the Peru Current off South America's west coast, and the west-wind drift
 * eastward round Antarctica, through the Drake Passage.
 */
export const CURRENT_LINES: readonly CurrentLine[] = [
  {
    id: 'gulf-stream',
    key: 'gulf-stream',
    type: 'warm',
    path: through([-79, 27], [-78.6, 29.5], [-76.5, 32.5], [-73, 35.5], [-68, 38.5], [-60, 40.5], [-50, 42]),
    width: 4,
    dash: [12, 10],
    label: { text: '墨西哥湾暖流', at: pt(-56, 27.5) },
  },
  {
    // The North Atlantic Drift carries the warm water on to north-western Europe.
    id: null,
    key: 'north-atlantic-drift',
    type: 'warm',
    path: through([-50, 42], [-40, 46], [-28, 51], [-17, 56], [-7, 60.5], [1, 63.5]),
    width: 3,
    dash: [10, 9],
    label: null,
  },
  {
    id: 'kuroshio',
    key: 'kuroshio',
    type: 'warm',
    path: through([124.6, 16], [124.2, 20.5], [124, 24.5], [127.5, 28], [132, 30.3], [137, 32], [141.5, 33.8], [147, 36], [156, 38.5], [166, 40]),
    width: 4,
    dash: [12, 10],
    label: { text: '黑潮', at: pt(141, 24) },
  },
  {
    id: 'labrador',
    key: 'labrador',
    type: 'cold',
    path: through([-58, 67], [-59.5, 62.5], [-57, 58], [-52.5, 54], [-50.5, 50], [-49.5, 46], [-50, 43]),
    width: 4,
    dash: [12, 10],
    label: { text: '拉布拉多', at: pt(-38.5, 53) },
  },
  {
    id: 'peru',
    key: 'peru',
    type: 'cold',
    path: through([-78, -43], [-75.5, -32], [-74, -21], [-78, -13.5], [-83.5, -6], [-90, -2.5]),
    width: 4,
    dash: [12, 10],
    label: { text: '秘鲁寒流', at: pt(-98, -22) },
  },
  {
    id: 'west-wind-drift',
    key: 'west-wind-drift',
    type: 'cold',
    path: through([-176, -57], [-120, -58], [-64, -58.5], [-10, -57], [60, -57], [120, -57], [176, -57]),
    width: 3,
    dash: [12, 10],
    label: { text: '西风漂流', at: pt(20, -50) },
  },
];

/** Where the Labrador Current meets the Gulf Stream off Newfoundland (degrees; r in degrees). */
export const FISHING_GROUND = { at: pt(-50.5, 43.5), r: 3, label: { text: '纽芬兰渔场', at: pt(-32, 36.5) } } as const;

/** Font size of the map labels, view units (legible on a projector and, scrolled, on a phone). */
export const LABEL_SIZE = 12;

/** A label's box in degrees: each character about one font size wide, the baseline at `at`. */
export function labelBox(text: string, at: Point): { west: number; east: number; south: number; north: number } {
  const half = (text.length * LABEL_SIZE) / MAP.perDegree / 2;
  return { west: at.x - half, east: at.x + half, south: at.y - 0.2 * LABEL_SIZE / MAP.perDegree, north: at.y + LABEL_SIZE / MAP.perDegree };
}

/** Dash offset of one full animation run: two dash cycles, so the loop is seamless. */
export function dashRun(dash: readonly [number, number]): number {
  return 2 * (dash[0] + dash[1]);
}

/** Faint specks on the water, on a fixed lattice. */
export const SPECKS = latticeStars({ count: 34, size: [720, 320], step: [97, 53], radius: [0.5, 1, 3], opacity: [0.08, 0.03, 4] });
