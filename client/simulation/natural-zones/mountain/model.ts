import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { BELTS, LAPSE_C_PER_M, beltOf, heatClass, interpolate, temperaturesAt, type BeltId, type Climate, type HeatClass } from '../shared/belts';

export type Focus = 'spectrum' | 'slopes';
export type Side = 'south' | 'north';
export type MountainBelt = BeltId | 'meadow' | 'cold-desert' | 'snow';

export interface MountainState {
  /** °N: in the northern hemisphere the south slope faces the sun. */
  latitude: number;
  peakM: number;
  /** Annual precipitation of the region at the mountain's foot (mm). */
  baseMm: number;
  /** The side the moist air comes from: that slope is the windward one. */
  moistFrom: Side;
}

export const LATITUDE_RANGE = { min: 0, max: 70, step: 1 } as const;
export const PEAK_RANGE = { min: 1000, max: 8800, step: 100 } as const;
export const BASE_MM_RANGE = { min: 200, max: 2000, step: 50 } as const;

/** Each point opens on its own question: the belts against latitude, or the snow line on the two slopes. */
export const INITIAL: Readonly<Record<Focus, MountainState>> = {
  spectrum: { latitude: 15, peakM: 6000, baseMm: 1600, moistFrom: 'south' },
  slopes: { latitude: 28, peakM: 8000, baseMm: 1200, moistFrom: 'south' },
};

export function focusOf(knowledgeId: string): Focus {
  return knowledgeId === 'mountain-vertical-zones' ? 'slopes' : 'spectrum';
}

/** The sunny slope is a little warmer; the contrast grows with latitude as the noon sun stands lower. */
export const ASPECT_MAX_C = 2;

export function aspectOffsetC(side: Side, latitude: number): number {
  const k = ASPECT_MAX_C * Math.sin((clamp(latitude, 0, 90) * Math.PI) / 180);
  return side === 'south' ? k : -k;
}

/** Rising air wrings out more rain on the windward slope, up to this height; the lee is a rain shadow. */
export const OROGRAPHIC = { topM: 3000, windwardGain: 1, leewardLoss: 0.6 } as const;

export function precipitationOnSlope(state: MountainState, side: Side, heightM: number): number {
  const share = clamp(heightM / OROGRAPHIC.topM, 0, 1);
  const factor = side === state.moistFrom ? 1 + OROGRAPHIC.windwardGain * share : 1 - OROGRAPHIC.leewardLoss * share;
  return state.baseMm * factor;
}

/**
 * Summer temperature (°C) at which a glacier's snow just melts away each
 * year, for annual precipitation `mm`: more snow needs a warmer summer to melt
 * (an empirical relation found on glaciers worldwide: P = 645 + 296 T + 9 T²).
 */
export function meltTemperatureC(mm: number): number {
  const p = clamp(mm, 0, 3000);
  return (-296 + Math.sqrt(296 * 296 - 36 * (645 - p))) / 18;
}

/** Snow line (m) of a slope with 1000 mm a year and no aspect, by latitude: highest in the subtropics, falling poleward. */
export const SNOW_LINE_BY_LATITUDE: readonly (readonly [number, number])[] = [
  [0, 4800],
  [10, 4900],
  [20, 5000],
  [30, 4800],
  [40, 3800],
  [50, 2800],
  [60, 1600],
  [70, 800],
  [80, 200],
  [90, 0],
];
const REFERENCE_MM = 1000;

/** Snow line (m) at a latitude for a slope getting `mm` a year and `offsetC` warmer (sunny) or colder (shady). */
export function snowLineM(latitude: number, mm: number, offsetC: number): number {
  const base = interpolate(SNOW_LINE_BY_LATITUDE, clamp(latitude, 0, 90));
  const wetter = (meltTemperatureC(mm) - meltTemperatureC(REFERENCE_MM)) / LAPSE_C_PER_M;
  return Math.max(0, base - wetter + offsetC / LAPSE_C_PER_M);
}

export function slopeSnowLineM(state: MountainState, side: Side): number {
  return snowLineM(state.latitude, precipitationOnSlope(state, side, OROGRAPHIC.topM), aspectOffsetC(side, state.latitude));
}

/** The foot of both slopes is the same plain; the aspect's warmth comes in over the first 500 m of slope. */
const ASPECT_RAMP_M = 500;

export function slopeClimate(state: MountainState, side: Side, heightM: number): Climate {
  const aspect = aspectOffsetC(side, state.latitude) * clamp(heightM / ASPECT_RAMP_M, 0, 1);
  return {
    ...temperaturesAt(state.latitude, heightM, aspect),
    precipitationMm: precipitationOnSlope(state, side, heightM),
  };
}

/** The belt at a height on a slope: snow above the snow line, else heat then moisture, with the mountain's names for the cold belts. */
export function beltAtHeight(state: MountainState, side: Side, heightM: number): MountainBelt {
  if (heightM >= slopeSnowLineM(state, side)) return 'snow';
  const belt = beltOf(slopeClimate(state, side, heightM));
  if (belt === 'ice') return 'cold-desert';
  if (belt === 'tundra') return 'meadow';
  return belt;
}

/** Upward order of heat: each belt is at least as cold as the one below it. */
export const COLD_RANK: Readonly<Record<HeatClass | 'snow', number>> = {
  tropical: 0,
  subtropical: 1,
  temperate: 2,
  boreal: 3,
  tundra: 4,
  ice: 5,
  snow: 6,
};

export function coldRank(state: MountainState, side: Side, heightM: number): number {
  if (heightM >= slopeSnowLineM(state, side)) return COLD_RANK.snow;
  return COLD_RANK[heatClass(slopeClimate(state, side, heightM))];
}

export interface HeightRun {
  belt: MountainBelt;
  fromM: number;
  toM: number;
}

const STEP_M = 20;

/** The belts of a slope from its foot to the peak, found every 20 m. */
export function slopeBelts(state: MountainState, side: Side): HeightRun[] {
  const runs: HeightRun[] = [];
  for (let h = 0; h < state.peakM; h += STEP_M) {
    const belt = beltAtHeight(state, side, h);
    const top = Math.min(state.peakM, h + STEP_M);
    const last = runs[runs.length - 1];
    if (last && last.belt === belt) last.toM = top;
    else runs.push({ belt, fromM: h, toM: top });
  }
  return runs;
}

const MOUNTAIN_NAMES: Readonly<Record<MountainBelt, string>> = {
  rainforest: '山地雨林带',
  savanna: '山地稀树草原带',
  'tropical-desert': '山地荒漠带',
  'subtropical-evergreen': '山地常绿阔叶林带',
  sclerophyll: '山地硬叶林带',
  'temperate-deciduous': '山地落叶阔叶林带',
  'temperate-steppe': '山地草原带',
  'temperate-desert': '山地荒漠带',
  taiga: '山地针叶林带',
  tundra: '高山草甸带',
  ice: '高山寒漠带',
  meadow: '高山草甸带',
  'cold-desert': '高山寒漠带',
  snow: '高山冰雪带',
};

export const MOUNTAIN_COLOURS: Readonly<Record<MountainBelt, string>> = {
  ...Object.fromEntries(Object.values(BELTS).map((b) => [b.id, b.colour])),
  meadow: '#9bc36b',
  'cold-desert': '#a8a29e',
  snow: '#f8fafc',
} as Record<MountainBelt, string>;

/** The belt at the foot is the base belt and keeps the name of the horizontal belt around the mountain. */
export function runName(run: HeightRun): string {
  if (run.fromM === 0 && run.belt in BELTS) return `${BELTS[run.belt as BeltId].name}（基带）`;
  return MOUNTAIN_NAMES[run.belt];
}

/** The same name without "带" and the base-belt tag, for a phone's narrow label column. */
export function shortRunName(run: HeightRun): string {
  if (run.belt in BELTS) return run.fromM === 0 ? BELTS[run.belt as BeltId].vegetation : MOUNTAIN_NAMES[run.belt].replace(/带$/, '');
  return MOUNTAIN_NAMES[run.belt].replace(/带$/, '');
}

/** Highest forest on a slope (m), or null when none grows. */
export function treeLineM(runs: readonly HeightRun[]): number | null {
  const forest = runs.filter((r) => FOREST.has(r.belt));
  return forest.length ? forest[forest.length - 1].toM : null;
}
const FOREST = new Set<MountainBelt>(['rainforest', 'subtropical-evergreen', 'sclerophyll', 'temperate-deciduous', 'taiga']);

export interface SlopeReadout {
  side: Side;
  title: string;
  sunny: boolean;
  windward: boolean;
  mmAtTop: number;
  snowLineM: number;
  snowReached: boolean;
  treeLineM: number | null;
  beltCount: number;
}

export function slopeReadout(state: MountainState, side: Side): SlopeReadout {
  const runs = slopeBelts(state, side);
  const snow = slopeSnowLineM(state, side);
  return {
    side,
    title: side === 'south' ? '南坡' : '北坡',
    sunny: side === 'south',
    windward: side === state.moistFrom,
    mmAtTop: Math.round(precipitationOnSlope(state, side, OROGRAPHIC.topM) / 10) * 10,
    snowLineM: Math.round(snow / 10) * 10,
    snowReached: state.peakM > snow,
    treeLineM: treeLineM(runs),
    beltCount: runs.length,
  };
}

export function slopeTags(r: SlopeReadout): string {
  return `${r.sunny ? '阳坡' : '阴坡'}·${r.windward ? '迎风坡' : '背风坡'}`;
}

/** Latitudes of the spectrum comparison. */
export const SPECTRUM_LATITUDES: readonly number[] = [0, 15, 30, 45, 60];

/** The windward slope's belts at several latitudes, the other settings kept. */
export function spectraByLatitude(state: MountainState): { latitude: number; runs: HeightRun[] }[] {
  return SPECTRUM_LATITUDES.map((latitude) => ({ latitude, runs: slopeBelts({ ...state, latitude }, state.moistFrom) }));
}

export const MOUNTAIN_FRAMES: Readonly<Record<Focus, FrameTexts>> = {
  spectrum: {
    title: '垂直地带性',
    description: '山地随海拔升高水热条件变化，自然带从山麓到山顶依次更替，类似从低纬到高纬的变化',
    keywords: ['海拔', '垂直', '山地', '自然带'],
  },
  slopes: {
    title: '山地垂直地域分异',
    description: '山地自然带随海拔垂直更替，基带是山麓所在的水平自然带，由纬度和干湿状况(距海远近)决定，雪线高度和自然带谱受坡向与降水影响',
    keywords: ['垂直', '自然带', '基带', '雪线', '坡向'],
  },
};

export const MOUNTAIN_OBSERVE: Readonly<Record<Focus, string>> = {
  spectrum:
    '海拔每升高1000米气温约降6°C，自然带从山麓到山顶依次更替。拖动纬度：山地纬度越低、相对高度越大，基带越暖，带谱越复杂；下方对比同一座山放在不同纬度时的带谱。',
  slopes:
    '比较南北两坡：阳坡热量多，同一自然带和雪线分布更高；迎风坡降水多，积雪多、雪线更低。切换湿润气流的方向，看雪线在两坡之间如何变化。',
};

export const MOUNTAIN_KEY_POINTS: Readonly<Record<Focus, readonly string[]>> = {
  spectrum: [
    '海拔每升高1000米，气温约下降6°C，山地自然带随之垂直更替',
    '基带与山地所在地区的水平自然带一致',
    '纬度越低、相对高度越大，垂直带谱越复杂',
    '从山麓到山顶的更替，类似从低纬到高纬的水平更替',
  ],
  slopes: [
    '基带由山地的纬度和干湿状况（距海远近）决定',
    '同一自然带的分布高度：阳坡高于阴坡',
    '雪线：阳坡气温高，雪线较高；迎风坡降水多，雪线较低',
    '喜马拉雅山南坡既是阳坡又是迎风坡，降水的影响更大，雪线低于北坡',
  ],
};
