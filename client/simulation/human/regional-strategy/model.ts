import type { FrameTexts } from '../../shared/model';

/** Longitude, latitude in degrees. */
export type LonLat = readonly [number, number];

// Mainland China and Hainan, coarsely: a schematic outline, not a boundary map.
export const MAINLAND: readonly LonLat[] = [
  [123.5, 53.5], [127, 50], [130.5, 48.5], [134.5, 48.2], [133, 45], [131, 43], [130.5, 42.5], [128, 41.8], [124.5, 40], [122, 40.5],
  [121, 39], [119.5, 39.5], [117.8, 38.8], [118.9, 37.4], [120.5, 37.8], [122.5, 37], [119.5, 35], [120.5, 33.5], [121.8, 31.5], [121.9, 30],
  [121, 28], [119.7, 26], [117.5, 23.8], [114.2, 22.4], [111, 21.5], [110.3, 20.3], [108.6, 21.6], [106.7, 22.8], [103.8, 22.6], [101.7, 21.2],
  [99.5, 22], [98.6, 24.2], [97.6, 28.3], [95.5, 29], [92, 27.8], [88.9, 27.3], [86, 27.9], [82, 30.2], [79, 32.5], [78.5, 35],
  [74.5, 37.5], [73.5, 39.5], [75, 40.5], [79, 41.5], [80.3, 42.5], [82.5, 45.3], [85.5, 47.2], [87.5, 49.1], [90.5, 46.2], [96, 42.7],
  [100.5, 42.5], [106, 42.2], [111, 43.5], [111.9, 45], [116, 46], [119.8, 47], [117.8, 49.5], [119.5, 50.3], [121.5, 53.2],
];
export const HAINAN: readonly LonLat[] = [[108.6, 19.2], [109.5, 18.2], [110.5, 18.6], [111, 19.6], [110.2, 20.1], [109, 19.9]];

export const YELLOW_RIVER: readonly LonLat[] = [
  [96.5, 35], [98, 34.6], [100, 34], [101.8, 36.1], [103.8, 36.1], [105.5, 37.5], [106.3, 38.5], [107, 40.5], [109.8, 40.6], [111.2, 40.3],
  [110.5, 38.5], [110.4, 36], [110.3, 34.6], [113.6, 34.9], [116, 36], [118.5, 37.7],
];
export const YANGTZE: readonly LonLat[] = [
  [91, 33.5], [97, 33], [99, 29], [100.2, 27], [102.5, 26.5], [104.6, 28.8], [106.5, 29.6], [111, 30.7], [114.3, 30.6], [116, 29.7],
  [117.8, 30.9], [118.8, 32.1], [121.8, 31.4],
];

export function insidePolygon([x, y]: LonLat, poly: readonly LonLat[]): boolean {
  let inside = false;
  for (let i = 0, j = poly.length - 1; i < poly.length; j = i++) {
    const [xi, yi] = poly[i];
    const [xj, yj] = poly[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

export type Zone = 'east' | 'centre' | 'west' | 'northeast';

/** The four economic zones, by coarse longitude and latitude lines (a schematic split, not provincial borders). */
export function zoneOf([lon, lat]: LonLat): Zone {
  if ((lat > 40.8 && lon > 121.5) || (lat > 38.7 && lat <= 40.8 && lon > 120.5) || (lat > 42 && lon > 123)) return 'northeast';
  const east = (lat >= 35.5 && lat <= 42.5 && lon >= 114.5) || (lat < 35.5 && lat >= 28.5 && lon >= 118) || (lat < 28.5 && lat >= 23.5 && lon >= 116) || (lat < 25.3 && lon >= 109.8) || lat < 20.5;
  if (east) return 'east';
  const centre = (lat >= 24.8 && lat < 33 && lon >= 108.5) || (lat >= 33 && lat <= 40.5 && lon >= 110.3);
  return centre ? 'centre' : 'west';
}

function distanceToPath([lon, lat]: LonLat, path: readonly LonLat[]): number {
  let best = Infinity;
  for (let k = 1; k < path.length; k++) {
    const [ax, ay] = path[k - 1];
    const [bx, by] = path[k];
    const dx = bx - ax;
    const dy = by - ay;
    const t = Math.max(0, Math.min(1, ((lon - ax) * dx + (lat - ay) * dy) / (dx * dx + dy * dy)));
    best = Math.min(best, Math.hypot(lon - (ax + t * dx), lat - (ay + t * dy)));
  }
  return best;
}

export type StrategyKey = 'west' | 'northeast' | 'centre' | 'east' | 'jingjinji' | 'yangtze' | 'bay' | 'yellow';

export interface Strategy {
  key: StrategyKey;
  name: string;
  since: number;
  problem: string;
  measures: string;
  /** The richer and the poorer side of the gap the strategy works on. */
  core: string;
  periphery: string;
  /** Per-capita GDP of the core over the periphery's when the strategy began. */
  startRatio: number;
  covers: (p: LonLat) => boolean;
}

export const STRATEGIES: readonly Strategy[] = [
  { key: 'west', name: '西部大开发', since: 2000, problem: '基础设施薄弱，生态脆弱，经济落后于东部', measures: '修建铁路、公路和西电东送、西气东输工程，退耕还林，发展特色优势产业', core: '东部', periphery: '西部', startRatio: 2.4, covers: (p) => zoneOf(p) === 'west' },
  { key: 'northeast', name: '振兴东北', since: 2003, problem: '老工业基地国有企业比重高、设备老化，资源型城市衰退，人口外流', measures: '国企改革，装备制造业升级，资源型城市转型，稳定商品粮基地', core: '东部', periphery: '东北', startRatio: 1.4, covers: (p) => zoneOf(p) === 'northeast' },
  { key: 'centre', name: '中部崛起', since: 2006, problem: '农业比重大，城镇化滞后，夹在东西部之间“塌陷”', measures: '建设粮食、能源原材料和装备制造基地，发展综合交通枢纽和城市群', core: '东部', periphery: '中部', startRatio: 2.0, covers: (p) => zoneOf(p) === 'centre' },
  { key: 'east', name: '东部率先', since: 2006, problem: '土地和劳动力成本上升，资源环境压力大，须转变发展方式', measures: '发展高新技术产业和现代服务业，提高自主创新能力，带动中西部', core: '东部', periphery: '中西部', startRatio: 2.2, covers: (p) => zoneOf(p) === 'east' },
  { key: 'jingjinji', name: '京津冀协同', since: 2014, problem: '北京“大城市病”突出，河北发展差距大，大气污染严重', measures: '疏解北京非首都功能，建设雄安新区，交通一体化，联防联治污染', core: '北京', periphery: '河北', startRatio: 2.5, covers: ([lon, lat]) => lon >= 113.5 && lon <= 119.8 && lat >= 36 && lat <= 42.6 },
  { key: 'yangtze', name: '长江经济带', since: 2016, problem: '上中下游发展不平衡，沿江污染和生态破坏', measures: '“共抓大保护、不搞大开发”，长江十年禁渔，黄金水道和沿江产业有序转移', core: '下游', periphery: '上游', startRatio: 1.9, covers: ([lon, lat]) => (lon >= 97.5 && lon < 106 && lat >= 21.5 && lat <= 34) || (lon >= 106 && lat >= 25 && lat <= 34.5 && !(lon > 115.8 && lat < 28.2)) },
  { key: 'bay', name: '粤港澳大湾区', since: 2019, problem: '“一国两制”下要素流动不畅，湾区内部分工协作不足', measures: '港珠澳大桥等互联互通，建设国际科技创新中心，便利人员、货物、资金流动', core: '珠三角核心', periphery: '粤东西北', startRatio: 3.0, covers: ([lon, lat]) => lon >= 111.8 && lon <= 114.8 && lat >= 21.5 && lat <= 24.2 },
  { key: 'yellow', name: '黄河流域生态保护和高质量发展', since: 2019, problem: '水资源短缺，上中游水土流失，下游“地上河”防洪压力大', measures: '以水定城、以水定产，上游水源涵养、中游水土保持、下游湿地保护', core: '下游', periphery: '上中游', startRatio: 1.7, covers: (p) => distanceToPath(p, YELLOW_RIVER) <= 1.6 },
];

export function strategyOf(key: StrategyKey): Strategy {
  return STRATEGIES.find((s) => s.key === key) ?? STRATEGIES[0];
}

export interface MapCell {
  lon: number;
  lat: number;
  zone: Zone;
}

/** Cells of one degree covering the outline, for the schematic map. */
export function mapCells(step = 1): MapCell[] {
  const cells: MapCell[] = [];
  for (let lat = 18.5; lat <= 53.5; lat += step) {
    for (let lon = 73.5; lon <= 134.5; lon += step) {
      const p: LonLat = [lon, lat];
      if (insidePolygon(p, MAINLAND) || insidePolygon(p, HAINAN)) cells.push({ lon, lat, zone: zoneOf(p) });
    }
  }
  return cells;
}

export const TRANSFER_RANGE = { min: 0, max: 5, step: 0.5 } as const;
export const HORIZON = 2035;
/** Core growth per year; the periphery without help grows slower (capital and people drain to the core). */
const CORE_GROWTH = 0.07;
const BACKWASH = 0.005;
/** Extra growth of the periphery per percent of core GDP transferred or invested there. */
const GROWTH_PER_TRANSFER = 0.004;

/**
 * Core over periphery per-capita GDP, year by year. The transfer lifts the periphery's
 * growth in proportion to the gap still open, so the gap narrows but never reverses.
 */
export function gapSeries(strategy: Strategy, transfer: number): { year: number; ratio: number }[] {
  const out = [{ year: strategy.since, ratio: strategy.startRatio }];
  let ratio = strategy.startRatio;
  for (let year = strategy.since + 1; year <= HORIZON; year++) {
    const periphery = CORE_GROWTH - BACKWASH + GROWTH_PER_TRANSFER * transfer * 2 * (1 - 1 / ratio);
    ratio *= (1 + CORE_GROWTH) / (1 + periphery);
    out.push({ year, ratio });
  }
  return out;
}

export const STRATEGY_FRAME: FrameTexts = {
  title: '区域发展战略',
  description: '选择一项区域发展战略，看它针对的问题和措施，并调节对落后地区的投入，观察区域差距的变化',
  keywords: ['战略', '发展', '协调', '可持续'],
  facts: ['区域发展战略要因地制宜，针对各区域的主要问题', '市场作用下资金和人口流向核心区，区域差距可能扩大', '转移支付和基础设施投资能缩小差距，促进协调发展'],
  tip: '把投入调到0，看核心区和外围的差距如何变化',
};
