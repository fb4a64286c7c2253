import { roundHalfUp } from '../../../lib/format';
import { insidePolygon, pt, samplePath, type Point, type Segment, type SegmentPath } from '../../shared/geometry';
import type { FrameTexts } from '../../shared/model';

export type RegionId = 'east-asia' | 'south-asia' | 'europe' | 'north-america' | 'sahara' | 'amazon';

export interface Region {
  id: RegionId;
  name: string;
  density: '高' | '较高' | '低' | '极低';
  reason: string;
  cx: number;
  cy: number;
  rx: number;
  ry: number;
}

export const REGIONS: readonly Region[] = [
  { id: 'east-asia', name: '东亚', density: '高', reason: '季风气候、平原广阔、农业发达', cx: 550, cy: 120, rx: 50, ry: 40 },
  { id: 'south-asia', name: '南亚', density: '高', reason: '热带季风、恒河平原、历史悠久', cx: 480, cy: 150, rx: 35, ry: 30 },
  { id: 'europe', name: '西欧', density: '高', reason: '温带海洋性气候、工业发达', cx: 320, cy: 90, rx: 40, ry: 35 },
  { id: 'north-america', name: '北美东部', density: '较高', reason: '气候适宜、经济发达', cx: 200, cy: 96, rx: 30, ry: 26 },
  { id: 'sahara', name: '撒哈拉', density: '极低', reason: '热带沙漠、水源匮乏', cx: 320, cy: 160, rx: 60, ry: 30 },
  { id: 'amazon', name: '亚马孙', density: '低', reason: '热带雨林、湿热环境', cx: 180, cy: 190, rx: 45, ry: 35 },
];

export function region(id: RegionId): Region | undefined {
  return REGIONS.find((r) => r.id === id);
}

/** "高" and "较高" are the dense regions. */
export function isDense({ density }: Region): boolean {
  return density === '高' || density === '较高';
}

export interface RegionLook {
  fill: string;
  opacity: number;
  hoverOpacity: number;
  labelColor: string;
  labelSize: number;
}

/** Map colours by density class, in the order of the legend. */
export const DENSITY_CLASSES: readonly { label: string; densities: readonly Region['density'][]; fill: string }[] = [
  { label: '人口稠密', densities: ['高'], fill: '#ef4444' },
  { label: '人口较稠密', densities: ['较高'], fill: '#f97316' },
  { label: '人口稀疏', densities: ['低', '极低'], fill: '#3b82f6' },
];

export function densityClass(r: Region) {
  return DENSITY_CLASSES.find((c) => c.densities.includes(r.density)) ?? DENSITY_CLASSES[DENSITY_CLASSES.length - 1];
}

export function regionLook(r: Region): RegionLook {
  const dense = isDense(r);
  return {
    fill: densityClass(r).fill,
    opacity: dense ? 0.7 : 0.4,
    hoverOpacity: dense ? 0.8 : 0.6,
    labelColor: dense ? '#ffffff' : '#dbeafe',
    labelSize: 12,
  };
}

export interface Continent extends SegmentPath {
  name: string;
}

const c = (x1: number, y1: number, x2: number, y2: number, x: number, y: number): Segment => ({
  kind: 'cubic',
  c1: pt(x1, y1),
  c2: pt(x2, y2),
  to: pt(x, y),
});

/**
 * The panel is a schematic map: about 2 units per degree of latitude with the
 * equator near y 195, longitudes squeezed in the west. The continents are
 * drawn so that every region lies on its own landmass.
 */
export const CONTINENTS: readonly Continent[] = [
  {
    name: '北美洲',
    from: pt(72, 58),
    segments: [
      c(110, 38, 205, 40, 238, 60),
      c(252, 80, 228, 110, 206, 134),
      c(196, 148, 192, 162, 200, 176),
      c(186, 176, 172, 162, 160, 148),
      c(128, 140, 96, 126, 82, 106),
      c(66, 90, 60, 70, 72, 58),
    ],
  },
  {
    name: '南美洲',
    from: pt(150, 172),
    segments: [
      c(182, 156, 232, 166, 246, 190),
      c(256, 210, 234, 230, 216, 248),
      c(206, 258, 198, 268, 192, 262),
      c(186, 240, 168, 224, 146, 208),
      c(132, 196, 134, 180, 150, 172),
    ],
  },
  {
    name: '非洲',
    from: pt(266, 130),
    segments: [
      c(300, 120, 360, 122, 386, 136),
      c(402, 150, 404, 170, 394, 188),
      c(386, 206, 378, 226, 362, 246),
      c(350, 258, 338, 262, 332, 250),
      c(322, 230, 318, 212, 300, 200),
      c(280, 192, 260, 180, 256, 162),
      c(253, 146, 256, 136, 266, 130),
    ],
  },
  {
    name: '亚欧大陆',
    from: pt(280, 70),
    segments: [
      c(300, 45, 380, 40, 450, 42),
      c(530, 40, 602, 45, 632, 60),
      c(642, 80, 626, 106, 612, 126),
      c(602, 146, 588, 162, 572, 178),
      c(562, 186, 548, 180, 544, 168),
      c(530, 160, 516, 164, 506, 176),
      c(496, 192, 482, 196, 474, 182),
      c(466, 166, 456, 150, 440, 140),
      c(420, 130, 396, 128, 376, 126),
      c(352, 125, 330, 128, 310, 128),
      c(290, 126, 278, 118, 276, 105),
      c(274, 90, 274, 80, 280, 70),
    ],
  },
];

const LAND = CONTINENTS.map((continent) => samplePath(continent, 16));

export function onLand(point: Point): boolean {
  return LAND.some((outline) => insidePolygon(point, outline));
}

export interface Speck {
  x: number;
  y: number;
  /** Twinkle group 0-11: group g starts 0.12·g s after the first. */
  group: number;
}

export const TWINKLE_GROUPS = 12;

export function twinkleBegin(group: number): number {
  return roundHalfUp(0.12 * group, 2);
}

/** Lattice position of speck t of 90 over the panel. */
export function latticeSpeck(t: number): Speck {
  return { x: 64 + ((47 * t) % 572), y: 46 + ((31 * t) % 208), group: t % TWINKLE_GROUPS };
}

/** People live on land: of the 90 lattice specks, those that fall on a continent. */
export const SPECKS: readonly Speck[] = Array.from({ length: 90 }, (_, t) => latticeSpeck(t)).filter(onLand);

export const POPULATION_DISTRIBUTION_FRAME: FrameTexts = {
  title: '人口分布',
  description: '观察世界人口分布的不均衡性，理解影响人口分布的自然和社会经济因素',
  keywords: ['人口分布', '人口稠密区', '人口稀疏区', '自然因素', '社会经济因素'],
  facts: ['世界人口分布不均：90%以上集中在北半球，沿海地区人口密集', '四大人口稠密区：东亚、南亚、西欧、北美东部', '人口稀疏区：干旱沙漠、湿热雨林、高寒地区、高山高原'],
  tip: '点击地图上的区域查看分布原因',
};

export const FACTOR_PANELS: readonly { title: string; items: readonly string[] }[] = [
  { title: '自然因素', items: ['• 气候（温和湿润）', '• 地形（平原盆地）', '• 水源（河流湖泊）', '• 土壤（肥沃）'] },
  { title: '社会经济因素', items: ['• 经济发展水平', '• 交通便利程度', '• 历史开发早晚', '• 政策因素'] },
];
