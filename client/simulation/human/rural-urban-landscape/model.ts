import type { FrameTexts } from '../../shared/model';

/** The transect runs from the city centre (0 km) out into the countryside. */
export const TRANSECT_KM = 20;
export const URBANISATION_RANGE = { min: 10, max: 80, step: 5 } as const;

export interface LandscapeState {
  /** 城镇化率, % of people living in towns. */
  urbanisation: number;
  /** Where the reader stands, km from the centre. */
  position: number;
}

export const INITIAL_LANDSCAPE: LandscapeState = { urbanisation: 45, position: 3 };

/** Radius of the built-up area, km: the city spreads as more people live in it. */
export function urbanRadius(urbanisation: number): number {
  return 1 + (11 * (urbanisation - URBANISATION_RANGE.min)) / (URBANISATION_RANGE.max - URBANISATION_RANGE.min);
}

/** How urban a place is, 0 (country) – 1 (city): a soft edge about the built-up radius. */
export function urbanIntensity(x: number, radius: number): number {
  return 1 / (1 + Math.exp((x - radius) / 0.7));
}

/** How central: 1 at the centre, falling off within the inner third of the city. */
export function centrality(x: number, radius: number): number {
  return Math.exp(-x / (0.3 * radius));
}

export type LandUse = 'cbd' | 'residential' | 'fringe' | 'rural';

export const LAND_USE: Readonly<Record<LandUse, { name: string; color: string }>> = {
  cbd: { name: '商业区', color: '#ef4444' },
  residential: { name: '住宅区', color: '#f59e0b' },
  fringe: { name: '城乡结合部', color: '#a78bfa' },
  rural: { name: '农田与村落', color: '#22c55e' },
};

export interface Place {
  landUse: LandUse;
  /** Building footprint over land, %. */
  buildingDensity: number;
  /** Mean storeys. */
  storeys: number;
  /** Green space in town, crops, woods and grass in the country, % of land. */
  greenCover: number;
  /** Cropland, % of land. */
  cropland: number;
}

export function placeAt(x: number, urbanisation: number): Place {
  const r = urbanRadius(urbanisation);
  const i = urbanIntensity(x, r);
  const c = centrality(x, r);
  const landUse: LandUse = i < 0.3 ? 'rural' : i < 0.7 ? 'fringe' : c > 0.35 ? 'cbd' : 'residential';
  return {
    landUse,
    buildingDensity: 3 + 30 * i + 17 * i * c,
    storeys: 1.5 + 5 * i + 22 * i * c,
    greenCover: 88 - 58 * i - 12 * i * c,
    cropland: 72 * (1 - i),
  };
}

export interface TransectSummary {
  builtUpKm: number;
  meanDensity: number;
  meanGreen: number;
  meanCropland: number;
}

const STEP = 0.25;

/** Averages over the whole transect. */
export function transectSummary(urbanisation: number): TransectSummary {
  const xs = Array.from({ length: TRANSECT_KM / STEP }, (_, k) => (k + 0.5) * STEP);
  const places = xs.map((x) => placeAt(x, urbanisation));
  const mean = (f: (p: Place) => number) => places.reduce((s, p) => s + f(p), 0) / places.length;
  return {
    builtUpKm: Math.min(TRANSECT_KM, urbanRadius(urbanisation)),
    meanDensity: mean((p) => p.buildingDensity),
    meanGreen: mean((p) => p.greenCover),
    meanCropland: mean((p) => p.cropland),
  };
}

export const LANDSCAPE_FRAME: FrameTexts = {
  title: '乡村与城镇空间结构',
  description: '沿一条从市中心通向乡村的剖面线，调节城镇化水平和观察位置，比较城乡景观的差异与演变',
  keywords: ['城乡景观', '建筑密度', '绿地', '城镇化', '城乡结合部'],
  facts: ['城市景观：建筑高而密，绿地少，以商业和住宅用地为主', '乡村景观：农田、林草连片，村落低矮分散', '城镇化推进时，城区向外扩展，耕地转为建设用地'],
  tip: '固定观察位置，把城镇化率从低调到高，看这里如何由乡村变为城区',
};
