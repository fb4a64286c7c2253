import { latticeStars, type FrameTexts } from '../../shared/model';
import { insidePolygon, pt, type Point, type SegmentPath } from '../../shared/geometry';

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

// ---- The map (view box 700 × 400, the equator at y 200, north up) ----

export const MAP_SIZE = { width: 700, height: 400 } as const;
export const EQUATOR_Y = 200;

export type LandId = 'north-america' | 'south-america' | 'europe' | 'africa' | 'asia' | 'australia';

export interface LandMass {
  id: LandId;
  points: readonly Point[];
}

/** Six schematic five-cornered continents. */
export const LAND: readonly LandMass[] = [
  { id: 'north-america', points: [pt(80, 72), pt(188, 60), pt(198, 118), pt(148, 200), pt(90, 150)] },
  { id: 'south-america', points: [pt(108, 212), pt(160, 200), pt(200, 238), pt(165, 340), pt(106, 262)] },
  { id: 'europe', points: [pt(302, 100), pt(345, 52), pt(420, 56), pt(414, 138), pt(318, 140)] },
  { id: 'africa', points: [pt(300, 180), pt(332, 142), pt(448, 150), pt(440, 232), pt(385, 320)] },
  { id: 'asia', points: [pt(452, 62), pt(560, 40), pt(648, 58), pt(640, 150), pt(545, 198)] },
  { id: 'australia', points: [pt(542, 262), pt(600, 240), pt(648, 256), pt(630, 328), pt(560, 318)] },
];

const q = (cx: number, cy: number, x: number, y: number) => ({ kind: 'quad', c: pt(cx, cy), to: pt(x, y) }) as const;

export interface CurrentLine {
  /** The selectable current it draws, or null for the Gulf Stream's continuation. */
  id: CurrentId | null;
  key: string;
  type: CurrentType;
  path: SegmentPath;
  width: number;
  dash: readonly [number, number];
  label: { text: string; x: number; y: number } | null;
}

/**
 * The currents as they run along the coasts: the warm ones poleward off the
 * east coasts (the western side of each ocean), the cold ones equatorward,
 * the Peru Current off South America's west coast, and the west-wind drift
 * eastward south of the continents.
 */
export const CURRENT_LINES: readonly CurrentLine[] = [
  {
    id: 'gulf-stream',
    key: 'gulf-stream',
    type: 'warm',
    path: { from: pt(168, 192), segments: [q(200, 160, 212, 128), q(222, 108, 252, 104)] },
    width: 4,
    dash: [12, 10],
    label: { text: '墨西哥湾暖流', x: 238, y: 166 },
  },
  {
    // The North Atlantic Drift carries the warm water on to north-western Europe.
    id: null,
    key: 'north-atlantic-drift',
    type: 'warm',
    path: { from: pt(252, 104), segments: [q(290, 96, 310, 66)] },
    width: 3,
    dash: [10, 9],
    label: null,
  },
  {
    id: 'kuroshio',
    key: 'kuroshio',
    type: 'warm',
    path: { from: pt(580, 194), segments: [q(640, 180, 660, 136), q(668, 108, 690, 96)] },
    width: 4,
    dash: [12, 10],
    label: { text: '黑潮', x: 680, y: 168 },
  },
  {
    id: 'labrador',
    key: 'labrador',
    type: 'cold',
    path: { from: pt(204, 50), segments: [q(216, 86, 218, 124)] },
    width: 4,
    dash: [12, 10],
    label: { text: '拉布拉多', x: 246, y: 78 },
  },
  {
    id: 'peru',
    key: 'peru',
    type: 'cold',
    path: { from: pt(140, 332), segments: [q(104, 296, 92, 250), q(88, 220, 70, 206)] },
    width: 4,
    dash: [12, 10],
    label: { text: '秘鲁寒流', x: 60, y: 270 },
  },
  {
    id: 'west-wind-drift',
    key: 'west-wind-drift',
    type: 'cold',
    path: { from: pt(50, 350), segments: [q(200, 360, 350, 355), q(500, 350, 650, 360)] },
    width: 3,
    dash: [12, 10],
    label: { text: '西风漂流', x: 350, y: 375 },
  },
];

/** Where the Labrador Current meets the Gulf Stream off Newfoundland. */
export const FISHING_GROUND = { x: 220, y: 130, r: 15, label: { text: '纽芬兰渔场', x: 264, y: 140 } } as const;

/** Dash offset of one full animation run: two dash cycles, so the loop is seamless. */
export function dashRun(dash: readonly [number, number]): number {
  return 2 * (dash[0] + dash[1]);
}

export function onLand(p: Point): boolean {
  return LAND.some((land) => insidePolygon(p, land.points));
}

/**
 * How far from `p` the first land lies in a direction (units), stepping one
 * unit at a time to the map's edge; Infinity when the ray reaches open sea.
 */
export function gapToLand(p: Point, dx: number, dy: number): number {
  for (let d = 1; d < MAP_SIZE.width; d += 1) {
    const at = pt(p.x + dx * d, p.y + dy * d);
    if (at.x < 0 || at.x > MAP_SIZE.width || at.y < 0 || at.y > MAP_SIZE.height) return Infinity;
    if (onLand(at)) return d;
  }
  return Infinity;
}

/** Faint specks on the water, on a fixed lattice. */
export const SPECKS = latticeStars({ count: 34, size: [700, 400], step: [97, 53], radius: [0.5, 1, 3], opacity: [0.08, 0.03, 4] });
