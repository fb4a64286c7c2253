import type { FrameTexts } from '../../shared/model';

export const SOIL_TYPES_FRAME: FrameTexts = {
  title: '土壤类型与分布',
  description: '我国土壤类型地域差异明显，东北多黑土、南方多红壤、黄土高原在黄土母质上发育黄绵土，水稻土是长期水耕形成的人为土壤',
  keywords: ['黑土', '红壤', '黄土', '水稻土', '土壤分布'],
};

export type SoilId =
  | 'latosol'
  | 'red'
  | 'dry-red'
  | 'yellow-brown'
  | 'brown'
  | 'cinnamon'
  | 'black'
  | 'chestnut'
  | 'desert'
  | 'loess'
  | 'paddy';
export type Parent = 'rock' | 'loess' | 'alluvium';
export type LandUse = 'natural' | 'paddy';

export interface SoilLayer {
  name: string;
  cm: number;
  colour: string;
}

export interface SoilType {
  id: SoilId;
  name: string;
  colour: string;
  region: string;
  nature: string;
  cause: string;
  layers: readonly SoilLayer[];
}

export const SOILS: Readonly<Record<SoilId, SoilType>> = {
  latosol: {
    id: 'latosol',
    name: '砖红壤',
    colour: '#b03a2e',
    region: '海南岛、雷州半岛、云南南部',
    nature: '深红色，酸性强，有机质分解快、含量低，铁铝氧化物富集',
    cause: '高温多雨，化学风化和淋溶作用最强',
    layers: [
      { name: '腐殖质层', cm: 12, colour: '#6e3326' },
      { name: '淀积层（铁铝富集）', cm: 110, colour: '#b03a2e' },
      { name: '风化母质', cm: 120, colour: '#d4774b' },
    ],
  },
  red: {
    id: 'red',
    name: '红壤',
    colour: '#c0503a',
    region: '长江以南低山丘陵',
    nature: '红色，酸性，黏重，有机质较少，肥力较低',
    cause: '湿热，淋溶强，铁铝氧化物相对富集',
    layers: [
      { name: '腐殖质层', cm: 15, colour: '#76402e' },
      { name: '淀积层', cm: 80, colour: '#c0503a' },
      { name: '风化母质', cm: 100, colour: '#d08a5a' },
    ],
  },
  'dry-red': {
    id: 'dry-red',
    name: '燥红土',
    colour: '#b86b3f',
    region: '云南元江、金沙江等干热河谷',
    nature: '红褐色，中性至微酸，淋溶较弱',
    cause: '高温而降水偏少，淋溶不如红壤强',
    layers: [
      { name: '腐殖质层', cm: 12, colour: '#7d5136' },
      { name: '淀积层', cm: 40, colour: '#b86b3f' },
      { name: '母质层', cm: 60, colour: '#c99a6b' },
    ],
  },
  'yellow-brown': {
    id: 'yellow-brown',
    name: '黄棕壤',
    colour: '#b5884a',
    region: '长江中下游北亚热带',
    nature: '黄棕色，微酸性，土层较厚',
    cause: '北亚热带落叶—常绿阔叶混交林下，淋溶中等',
    layers: [
      { name: '腐殖质层', cm: 15, colour: '#5a4634' },
      { name: '淀积层', cm: 60, colour: '#b5884a' },
      { name: '母质层', cm: 60, colour: '#c2a27a' },
    ],
  },
  brown: {
    id: 'brown',
    name: '棕壤',
    colour: '#94673d',
    region: '辽东半岛、山东半岛',
    nature: '棕色，微酸至中性，肥力较高',
    cause: '暖温带湿润的落叶阔叶林下，淋溶中等',
    layers: [
      { name: '腐殖质层', cm: 18, colour: '#4a3a2c' },
      { name: '淀积层', cm: 60, colour: '#94673d' },
      { name: '母质层', cm: 60, colour: '#b9a486' },
    ],
  },
  cinnamon: {
    id: 'cinnamon',
    name: '褐土',
    colour: '#a47c50',
    region: '华北平原周边山地丘陵',
    nature: '褐色，中性至微碱，剖面中有碳酸钙淀积',
    cause: '暖温带半湿润，淋溶较弱，钙未被淋失',
    layers: [
      { name: '腐殖质层', cm: 20, colour: '#5b4632' },
      { name: '钙积层', cm: 50, colour: '#c2a577' },
      { name: '母质层', cm: 60, colour: '#c9b48e' },
    ],
  },
  black: {
    id: 'black',
    name: '黑土',
    colour: '#2a211b',
    region: '东北平原（松嫩平原等）',
    nature: '腐殖质层深厚、黑色，有机质含量高，最为肥沃',
    cause: '冬季寒冷漫长、有机质分解慢，夏季温湿、草甸草原生长繁茂，大量根系残体积累',
    layers: [
      { name: '黑土层（腐殖质层）', cm: 55, colour: '#1f1a17' },
      { name: '过渡层', cm: 30, colour: '#3b2f26' },
      { name: '淀积层', cm: 40, colour: '#6b5640' },
      { name: '母质层', cm: 50, colour: '#9c8b70' },
    ],
  },
  chestnut: {
    id: 'chestnut',
    name: '栗钙土',
    colour: '#7a5a3c',
    region: '内蒙古高原中东部',
    nature: '栗色腐殖质层较薄，下有灰白色钙积层，呈碱性',
    cause: '温带半干旱草原，淋溶弱，钙在剖面中积累',
    layers: [
      { name: '腐殖质层', cm: 25, colour: '#6b513a' },
      { name: '钙积层', cm: 30, colour: '#e2d3b0' },
      { name: '母质层', cm: 60, colour: '#c7b38f' },
    ],
  },
  desert: {
    id: 'desert',
    name: '荒漠土',
    colour: '#d6c095',
    region: '新疆塔里木盆地、准噶尔盆地，河西走廊',
    nature: '土层薄，有机质极少，多砾石，常含石膏和盐分',
    cause: '极端干旱，植被稀疏，淋溶几乎没有',
    layers: [
      { name: '砾质表层', cm: 4, colour: '#cbb48a' },
      { name: '石膏、盐分积累层', cm: 20, colour: '#ebdfc6' },
      { name: '母质层', cm: 80, colour: '#c8b48c' },
    ],
  },
  loess: {
    id: 'loess',
    name: '黄绵土',
    colour: '#d4b373',
    region: '黄土高原',
    nature: '黄色，疏松多孔，有机质少，易受侵蚀',
    cause: '在深厚的黄土母质上发育，水土流失使土壤不断被剥蚀，剖面发育弱',
    layers: [
      { name: '耕作层', cm: 18, colour: '#c19a5e' },
      { name: '黄土母质', cm: 220, colour: '#d9bf86' },
    ],
  },
  paddy: {
    id: 'paddy',
    name: '水稻土',
    colour: '#6f665c',
    region: '长江中下游平原、珠江三角洲、四川盆地等水稻产区',
    nature: '耕作层灰色，下有紧实的犁底层和带锈斑的潴育层',
    cause: '在原有土壤上长期淹水种稻、耕作和施肥，经人为水耕熟化形成',
    layers: [
      { name: '耕作层', cm: 15, colour: '#5a5048' },
      { name: '犁底层', cm: 8, colour: '#7b736a' },
      { name: '潴育层（锈斑）', cm: 50, colour: '#9a8464' },
      { name: '母质层', cm: 60, colour: '#a89a80' },
    ],
  },
};

export interface SoilState {
  temperatureC: number;
  precipitationMm: number;
  parent: Parent;
  use: LandUse;
}

export const TEMPERATURE_RANGE = { min: -6, max: 26, step: 1 } as const;
export const PRECIPITATION_RANGE = { min: 50, max: 2400, step: 50 } as const;

/** Thresholds of the climatic soils: annual mean (°C) and annual precipitation (mm). */
export const SOIL_T = { tropical: 22, subtropical: 16, warmTemperate: 14, temperate: 6 } as const;
export const SOIL_P = { desert: 250, steppe: 450, humid: 800, latosol: 1200 } as const;

/** The soil climate and vegetation build on any parent rock. */
export function zonalSoil(temperatureC: number, precipitationMm: number): SoilId {
  const t = temperatureC;
  const p = precipitationMm;
  if (p < SOIL_P.desert) return 'desert';
  if (t >= SOIL_T.tropical) return p >= SOIL_P.latosol ? 'latosol' : 'dry-red';
  if (t >= SOIL_T.subtropical) return p >= SOIL_P.humid ? 'red' : 'dry-red';
  if (t >= SOIL_T.temperate) {
    if (p >= SOIL_P.humid) return t >= SOIL_T.warmTemperate ? 'yellow-brown' : 'brown';
    return p >= SOIL_P.steppe ? 'cinnamon' : 'chestnut';
  }
  return p >= SOIL_P.steppe ? 'black' : 'chestnut';
}

/** Loess on the semi-arid plateau erodes as fast as a profile forms, so it stays a young yellow soil. */
export function loessStaysYoung(s: SoilState): boolean {
  return s.parent === 'loess' && s.precipitationMm >= SOIL_P.desert && s.precipitationMm < SOIL_P.humid && s.temperatureC >= SOIL_T.temperate && s.temperatureC < SOIL_T.subtropical;
}

/** Natural soil from climate and parent material; long flooded rice growing turns any of them into paddy soil. */
export function naturalSoil(s: SoilState): SoilId {
  return loessStaysYoung(s) ? 'loess' : zonalSoil(s.temperatureC, s.precipitationMm);
}

export function soilOf(s: SoilState): SoilId {
  return s.use === 'paddy' ? 'paddy' : naturalSoil(s);
}

export const PARENT_NAMES: Readonly<Record<Parent, string>> = { rock: '基岩风化物', loess: '黄土', alluvium: '河湖沉积物' };
export const USE_NAMES: Readonly<Record<LandUse, string>> = { natural: '自然植被', paddy: '长期种植水稻' };

export interface SoilPlace {
  key: string;
  label: string;
  state: SoilState;
}

export const PLACES: readonly SoilPlace[] = [
  { key: 'hainan', label: '海南岛', state: { temperatureC: 24, precipitationMm: 1800, parent: 'rock', use: 'natural' } },
  { key: 'jiangxi', label: '江西丘陵', state: { temperatureC: 18, precipitationMm: 1600, parent: 'rock', use: 'natural' } },
  { key: 'songnen', label: '松嫩平原', state: { temperatureC: 3, precipitationMm: 550, parent: 'alluvium', use: 'natural' } },
  { key: 'loess', label: '陕北黄土高原', state: { temperatureC: 9, precipitationMm: 450, parent: 'loess', use: 'natural' } },
  { key: 'tarim', label: '塔里木盆地', state: { temperatureC: 11, precipitationMm: 50, parent: 'alluvium', use: 'natural' } },
  { key: 'taihu', label: '太湖平原', state: { temperatureC: 15, precipitationMm: 1100, parent: 'alluvium', use: 'paddy' } },
];

export const DEFAULT_PLACE = PLACES[2];

export interface SoilReadout {
  soil: SoilType;
  /** For paddy soil: the natural soil it was made from. */
  origin: string | null;
}

export function soilReadout(s: SoilState): SoilReadout {
  const soil = SOILS[soilOf(s)];
  return { soil, origin: s.use === 'paddy' ? `由${SOILS[naturalSoil(s)].name}经长期水耕熟化而成` : null };
}

/** The chart's fields for the current parent material (annual mean across, precipitation up). */
export function soilFields(parent: Parent): { soil: SoilId; t1: number; t2: number; p1: number; p2: number }[] {
  const tCuts = [TEMPERATURE_RANGE.min, SOIL_T.temperate, SOIL_T.warmTemperate, SOIL_T.subtropical, SOIL_T.tropical, TEMPERATURE_RANGE.max];
  const pCuts = [0, SOIL_P.desert, SOIL_P.steppe, SOIL_P.humid, SOIL_P.latosol, PRECIPITATION_RANGE.max];
  const out: { soil: SoilId; t1: number; t2: number; p1: number; p2: number }[] = [];
  for (let i = 0; i < tCuts.length - 1; i++)
    for (let j = 0; j < pCuts.length - 1; j++) {
      const t = (tCuts[i] + tCuts[i + 1]) / 2;
      const p = (pCuts[j] + pCuts[j + 1]) / 2;
      out.push({ soil: naturalSoil({ temperatureC: t, precipitationMm: p, parent, use: 'natural' }), t1: tCuts[i], t2: tCuts[i + 1], p1: pCuts[j], p2: pCuts[j + 1] });
    }
  return out;
}

export const SOIL_TYPES_OBSERVE =
  '点选地点或调节气候、成土母质和利用方式，红点在水热图上移动，右侧显示该处发育的土壤剖面：南方湿热多红壤、砖红壤，东北冷湿多黑土，西北干旱为荒漠土；黄土母质上发育黄绵土，长期种稻则形成水稻土。';

export const SOIL_TYPES_KEY_POINTS: readonly string[] = [
  '黑土：东北平原，冬冷漫长、有机质分解慢，腐殖质层深厚，最为肥沃',
  '红壤、砖红壤：南方湿热，淋溶强，铁铝氧化物富集，呈酸性、有机质少',
  '黄绵土：黄土高原在黄土母质上发育，疏松易蚀，剖面发育弱',
  '水稻土：在原有土壤上长期水耕熟化形成，是典型的人为土壤',
];
