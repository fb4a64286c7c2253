import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { BELTS, beltOf, beltRuns, interpolate, temperaturesAt, type BeltId, type BeltRun, type Climate } from '../shared/belts';
import { WEST_COAST_PRECIPITATION } from '../zonality/model';

export const NON_ZONALITY_FRAME: FrameTexts = {
  title: '非地带性因素',
  description: '地形、洋流和海陆分布等因素打破地带性规律，使自然带出现缺失、错位或延伸等非地带性现象',
  keywords: ['非地带性', '地形', '洋流', '海陆'],
};

export type Factor = 'warm-current' | 'cold-current' | 'plateau';

export interface FactorCase {
  key: Factor;
  label: string;
  place: string;
  /** Latitudes of the strip, north first (°, south negative). */
  north: number;
  south: number;
  slider: { label: string; min: number; max: number; step: number; initial: number; unit: string };
  /** The belt whose edge the case moves, and which edge. */
  watch: { belt: BeltId; edge: 'poleward' | 'equatorward'; name: string };
  explain: string;
}

export const CASES: Readonly<Record<Factor, FactorCase>> = {
  'warm-current': {
    key: 'warm-current',
    label: '暖流',
    place: '欧洲西北部沿海（北大西洋暖流）',
    north: 80,
    south: 50,
    slider: { label: '暖流增温', min: 0, max: 6, step: 0.5, initial: 4, unit: '°C' },
    watch: { belt: 'taiga', edge: 'poleward', name: '亚寒带针叶林北界' },
    explain: '暖流增温增湿，使森林向高纬延伸：挪威沿海的针叶林可伸到70°N附近，港口终年不冻。',
  },
  'cold-current': {
    key: 'cold-current',
    label: '寒流',
    place: '南美洲西岸（秘鲁寒流）',
    north: 0,
    south: -30,
    slider: { label: '寒流使海水降温', min: 0, max: 6, step: 0.5, initial: 5, unit: '°C' },
    watch: { belt: 'tropical-desert', edge: 'equatorward', name: '热带荒漠带低纬一侧界线' },
    explain: '寒流降温减湿，沿岸空气下冷上暖、难以成雨，荒漠沿海岸一直伸到赤道附近（加上安第斯山脉阻挡东来的湿润气流）。',
  },
  plateau: {
    key: 'plateau',
    label: '地形（高原）',
    place: '青藏高原（约90°E）',
    north: 40,
    south: 26,
    slider: { label: '高原平均海拔', min: 0, max: 5000, step: 100, initial: 4500, unit: 'm' },
    watch: { belt: 'subtropical-evergreen', edge: 'poleward', name: '亚热带常绿阔叶林北界' },
    explain: '地势高、气温低，高原上出现高寒草甸、高寒荒漠，取代了同纬度东部平原的亚热带、温带森林。',
  },
};

export const FACTOR_ORDER: readonly Factor[] = ['warm-current', 'cold-current', 'plateau'];

/** Precipitation (mm) the zonal pattern gives at a latitude for each case. */
function zonalPrecipitation(factor: Factor, latitude: number): number {
  // The plateau's latitudes are compared with the monsoon lowlands to the east.
  return factor === 'plateau' ? 1100 : interpolate(WEST_COAST_PRECIPITATION, Math.abs(latitude));
}

/** East Asia's winter monsoon makes its lowlands colder for their latitude: the subtropics end near 33°N (Qinling–Huaihe). */
export const EAST_ASIA_WINTER_C = 3;

/** Sea-level temperatures of the case's region at a latitude. */
function regionalTemperatures(factor: Factor, latitude: number, heightM = 0, offsetC = 0) {
  const t = temperaturesAt(latitude, heightM, offsetC);
  return factor === 'plateau' ? { ...t, annualC: t.annualC - EAST_ASIA_WINTER_C } : t;
}

/** Climate by latitude alone: what the zonal pattern would put there. */
export function zonalClimate(factor: Factor, latitude: number): Climate {
  return { ...regionalTemperatures(factor, latitude), precipitationMm: zonalPrecipitation(factor, latitude) };
}

/** The same latitude with the factor at strength `amount` (°C of warming or cooling, or m of height). */
export function actualClimate(factor: Factor, latitude: number, amount: number): Climate {
  const p = zonalPrecipitation(factor, latitude);
  switch (factor) {
    case 'warm-current':
      return { ...temperaturesAt(latitude, 0, amount), precipitationMm: p * (1 + 0.08 * amount) };
    case 'cold-current':
      // A cold sea chills the air from below: it stays stable and yields little rain. The belt moves by that
      // dryness; the air's temperature is left zonal so the coast keeps its tropical heat class.
      return { ...temperaturesAt(latitude), precipitationMm: p * clamp(1 - 0.15 * amount, 0.05, 1) };
    case 'plateau':
      // Height cools, and the mountain rim keeps out much of the monsoon's moisture.
      return { ...regionalTemperatures(factor, latitude, amount), precipitationMm: p * (1 - 0.13 * (amount / 1000)) };
  }
}

export type ShownBelt = BeltId | 'alpine-meadow' | 'alpine-desert';

/** On a high plateau the cold belts are the alpine ones. */
function shown(factor: Factor, belt: BeltId, amount: number): ShownBelt {
  if (factor === 'plateau' && amount >= 2000) {
    if (belt === 'tundra') return 'alpine-meadow';
    if (belt === 'ice') return 'alpine-desert';
  }
  return belt;
}

export const SHOWN_NAMES: Readonly<Record<ShownBelt, string>> = {
  ...Object.fromEntries(Object.values(BELTS).map((b) => [b.id, b.vegetation])),
  'alpine-meadow': '高寒草甸',
  'alpine-desert': '高寒荒漠',
} as Record<ShownBelt, string>;

export const SHOWN_COLOURS: Readonly<Record<ShownBelt, string>> = {
  ...Object.fromEntries(Object.values(BELTS).map((b) => [b.id, b.colour])),
  'alpine-meadow': '#9bc36b',
  'alpine-desert': '#b8b0a4',
} as Record<ShownBelt, string>;

export interface ShownRun {
  belt: ShownBelt;
  from: number;
  to: number;
}

const toShown = (factor: Factor, runs: BeltRun[], amount: number): ShownRun[] => runs.map((r) => ({ ...r, belt: shown(factor, r.belt, amount) }));

/** Belts along the strip from its north end to its south end, by latitude alone and with the factor. */
export function strips(factor: Factor, amount: number): { zonal: ShownRun[]; actual: ShownRun[] } {
  const c = CASES[factor];
  return {
    zonal: toShown(factor, beltRuns(c.north, c.south, 300, (lat) => beltOf(zonalClimate(factor, lat))), 0),
    actual: toShown(factor, beltRuns(c.north, c.south, 300, (lat) => beltOf(actualClimate(factor, lat, amount))), amount),
  };
}

/** Latitude of the watched edge of the watched belt, or null where the belt is missing from the strip. */
export function watchedEdge(factor: Factor, runs: readonly ShownRun[]): number | null {
  const c = CASES[factor];
  const hits = runs.filter((r) => r.belt === c.watch.belt);
  if (!hits.length) return null;
  const north = Math.max(...hits.map((r) => Math.max(r.from, r.to)));
  const south = Math.min(...hits.map((r) => Math.min(r.from, r.to)));
  // Poleward: the edge nearer the pole of its hemisphere; equatorward: the one nearer the equator.
  const poleward = c.north > 0 || c.south >= 0 ? north : south;
  const equatorward = c.north > 0 || c.south >= 0 ? south : north;
  return c.watch.edge === 'poleward' ? poleward : equatorward;
}

export interface NonZonalReadout {
  zonalEdge: number | null;
  actualEdge: number | null;
  shiftText: string;
}

export function nonZonalReadout(factor: Factor, amount: number): NonZonalReadout {
  const s = strips(factor, amount);
  const zonalEdge = watchedEdge(factor, s.zonal);
  const actualEdge = watchedEdge(factor, s.actual);
  let shiftText: string;
  if (actualEdge === null) shiftText = '该自然带在这里消失';
  else if (zonalEdge === null) shiftText = '出现了按纬度不该有的自然带';
  else {
    const d = Math.round(Math.abs(actualEdge) - Math.abs(zonalEdge));
    shiftText = d === 0 ? '与纬度推测基本一致' : d > 0 ? `向高纬移动约 ${d}°` : `向低纬移动约 ${-d}°`;
  }
  return { zonalEdge, actualEdge, shiftText };
}

export const NON_ZONALITY_OBSERVE =
  '选一种因素，比较左列“只按纬度推测”的自然带与右列“实际”的自然带；拖动滑块加强或减弱这一因素，看自然带如何偏离它的纬度。';

export const NON_ZONALITY_KEY_POINTS: readonly string[] = [
  '海陆分布、洋流、地形（海拔）等非地带性因素会打破纬度和经度地带性',
  '暖流增温增湿，使森林向高纬延伸（如挪威沿海）；寒流降温减湿，使荒漠延伸到低纬（如秘鲁、阿塔卡马沿岸）',
  '地形抬升使气温下降，青藏高原出现高寒草甸、高寒荒漠，而不是同纬度的亚热带森林',
  '马达加斯加岛东部受东南信风和山地抬升影响，形成热带雨林',
];
