import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export const SOIL_PROFILE_FRAME: FrameTexts = {
  title: '土壤剖面与成土因素',
  description: '土壤剖面自上而下分为有机层、腐殖质层、淋溶层、淀积层和母质层，其发育受气候、生物、成土母质、地形和时间共同影响',
  keywords: ['土壤剖面', '腐殖质', '淋溶', '淀积', '成土因素'],
};

export type Vegetation = 'conifer' | 'broadleaf' | 'grass' | 'desert';
export type HorizonId = 'O' | 'A' | 'E' | 'B' | 'C' | 'R';

export interface SoilState {
  temperatureC: number;
  precipitationMm: number;
  vegetation: Vegetation;
  years: number;
}

export const TEMPERATURE_RANGE = { min: -5, max: 28, step: 1 } as const;
export const PRECIPITATION_RANGE = { min: 50, max: 2400, step: 50 } as const;
/** Soil age on a log scale: 10^2 to 10^5 years. */
export const AGE_EXPONENT_RANGE = { min: 2, max: 5, step: 0.1 } as const;

export const VEGETATION_NAMES: Readonly<Record<Vegetation, string>> = {
  conifer: '针叶林',
  broadleaf: '阔叶林',
  grass: '草原',
  desert: '荒漠稀疏植被',
};

/** Yearly leaf and needle litter on the surface (feeds O), roots dying in the soil (feeds A), and acidity of the litter (drives leaching). */
const PLANT_INPUT: Readonly<Record<Vegetation, { litter: number; roots: number; acid: number }>> = {
  conifer: { litter: 1, roots: 0.4, acid: 1 },
  broadleaf: { litter: 0.8, roots: 0.6, acid: 0.5 },
  grass: { litter: 0.15, roots: 1, acid: 0.1 },
  desert: { litter: 0, roots: 0.05, acid: 0 },
};

export const HORIZON_NAMES: Readonly<Record<HorizonId, string>> = {
  O: '有机层（枯枝落叶层）',
  A: '腐殖质层',
  E: '淋溶层',
  B: '淀积层',
  C: '母质层',
  R: '基岩',
};

export interface Horizon {
  id: HorizonId;
  /** Depth of its top and bottom below the surface (cm). */
  topCm: number;
  bottomCm: number;
  /** Organic matter (% of mass). */
  organicPct: number;
  colour: string;
}

/** Depth the profile shows (cm); the bedrock fills what the horizons leave. */
export const SHOWN_DEPTH_CM = 400;

/** Warmth 0..1, plant growth 0..1 (water-limited), leaching 0..1 (water passing down through the soil). */
export function factors({ temperatureC, precipitationMm }: Pick<SoilState, 'temperatureC' | 'precipitationMm'>) {
  const warmth = clamp((temperatureC + 5) / 33, 0, 1);
  return {
    warmth,
    /** Microbes break litter and humus down faster in the warmth. */
    decay: 0.2 + 1.6 * warmth,
    growth: clamp(precipitationMm / 600, 0.1, 1),
    leaching: clamp((precipitationMm - 300) / 1500, 0, 1),
  };
}

const grow = (years: number, tau: number) => 1 - Math.exp(-years / tau);

/**
 * The horizons from the surface down. Litter piles up where it decays slowly,
 * humus where roots feed it, leaching needs water passing through, the B
 * horizon collects what is leached and grows over millennia, and warm wet
 * climates weather the parent rock deep.
 */
export function soilProfile(state: SoilState): Horizon[] {
  const f = factors(state);
  const plants = PLANT_INPUT[state.vegetation];
  const t = Math.max(0, state.years);
  const thick: Record<Exclude<HorizonId, 'R'>, number> = {
    O: clamp((6 * plants.litter * f.growth) / f.decay, 0, 15) * grow(t, 50),
    A: clamp((50 * plants.roots * f.growth) / (0.5 + f.decay), 0, 60) * grow(t, 500),
    E: 30 * f.leaching * plants.acid * grow(t, 3000),
    B: (15 + 60 * f.leaching + 40 * f.warmth * f.leaching) * grow(t, 5000),
    C: (30 + 300 * f.warmth * f.leaching) * grow(t, 20000) + 10,
  };
  const humus = clamp((10 * plants.roots * f.growth) / (0.5 + f.decay), 0.3, 9);
  const organic: Record<HorizonId, number> = {
    O: 45 + 35 * (1 - f.warmth),
    A: humus,
    E: humus * 0.25,
    B: humus * 0.2,
    C: 0.1,
    R: 0,
  };
  const out: Horizon[] = [];
  let depth = 0;
  for (const id of ['O', 'A', 'E', 'B', 'C'] as const) {
    const cm = Math.round(thick[id] * 10) / 10;
    // Thinner than this, a horizon cannot be told apart in the field.
    if (cm < (id === 'E' ? 2 : 0.5)) continue;
    out.push({ id, topCm: depth, bottomCm: depth + cm, organicPct: round1(organic[id]), colour: horizonColour(id, state, organic[id]) });
    depth += cm;
  }
  out.push({ id: 'R', topCm: depth, bottomCm: Math.max(depth + 20, SHOWN_DEPTH_CM), organicPct: 0, colour: '#6b7280' });
  return out;
}

const round1 = (v: number) => Math.round(v * 10) / 10;

function horizonColour(id: HorizonId, state: SoilState, organicPct: number): string {
  const f = factors(state);
  switch (id) {
    case 'O':
      return '#4a3020';
    case 'A':
      // The more humus, the darker: black soils under grass.
      return organicPct > 5 ? '#1f1a17' : organicPct > 2.5 ? '#3f3328' : '#6b5a45';
    case 'E':
      return '#d6cfc0';
    case 'B':
      // Iron and aluminium oxides colour a strongly weathered B red; a dry B keeps its lime pale.
      if (f.leaching === 0) return '#d8c7a4';
      return f.warmth * f.leaching > 0.45 ? '#b4452c' : f.warmth > 0.55 ? '#c2703d' : '#9a6b3f';
    case 'C':
      return f.warmth * f.leaching > 0.45 ? '#d08a5a' : '#b9a486';
    default:
      return '#6b7280';
  }
}

export function yearsOf(exponent: number): number {
  const y = 10 ** exponent;
  const p = 10 ** Math.floor(Math.log10(y) - 1);
  return Math.round(y / p) * p;
}

export function yearsText(years: number): string {
  return years >= 10000 ? `${years / 10000} 万年` : `${years} 年`;
}

export interface SoilPreset {
  key: string;
  label: string;
  state: Omit<SoilState, 'years'>;
}

export const PRESETS: readonly SoilPreset[] = [
  { key: 'taiga', label: '寒温带针叶林', state: { temperatureC: -3, precipitationMm: 500, vegetation: 'conifer' } },
  { key: 'steppe', label: '温带草原', state: { temperatureC: 3, precipitationMm: 550, vegetation: 'grass' } },
  { key: 'subtropics', label: '亚热带常绿阔叶林', state: { temperatureC: 18, precipitationMm: 1600, vegetation: 'broadleaf' } },
  { key: 'desert', label: '温带荒漠', state: { temperatureC: 9, precipitationMm: 80, vegetation: 'desert' } },
];

export const DEFAULT_STATE: SoilState = { ...PRESETS[1].state, years: 10000 };
export const DEFAULT_EXPONENT = 4;

export interface ProfileReadout {
  soilCm: number;
  humusPct: number;
  leaching: string;
  hasE: boolean;
}

export function profileReadout(state: SoilState): ProfileReadout {
  const profile = soilProfile(state);
  const f = factors(state);
  const above = profile.filter((h) => h.id !== 'C' && h.id !== 'R');
  const a = profile.find((h) => h.id === 'A');
  return {
    soilCm: Math.round(above.reduce((s, h) => s + h.bottomCm - h.topCm, 0)),
    humusPct: a ? a.organicPct : 0,
    leaching: f.leaching > 0.6 ? '强' : f.leaching > 0.2 ? '中等' : f.leaching > 0 ? '弱' : '几乎没有',
    hasE: profile.some((h) => h.id === 'E'),
  };
}

export const SOIL_PROFILE_OBSERVE =
  '改变气候、植被和成土时间，观察剖面各层的厚度与颜色：枯枝落叶多、分解慢时O层厚；草原根系多，A层厚而黑；降水多则淋溶强，E层和B层发育；湿热地区风化深，母质层厚。（深度轴为平方根刻度，便于看清薄层）';

export const SOIL_PROFILE_KEY_POINTS: readonly string[] = [
  '有机层（O层）由枯枝落叶及其半分解物组成，有机质含量最高',
  '腐殖质层（A层）腐殖质积累，颜色深暗，是肥力最高的矿质土层',
  '淋溶层（E层）随下渗水失去可溶物质和细粒，颜色较浅；淀积层（B层）接收这些物质，质地较黏',
  '成土母质是土壤的物质基础，生物是最活跃的因素，气候影响风化、淋溶和有机质分解，时间越长剖面发育越完整',
];
