import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

/** One nautical mile in kilometres. */
export const KM_PER_NMI = 1.852;

/** Ship range along the section, n mile from the baseline; negative is landward (internal waters). */
export const SHIP_MIN = -10;
export const SHIP_MAX = 400;
export const INITIAL_SHIP = 18;

export type WaterZoneKey = 'internal' | 'territorial' | 'contiguous' | 'eez' | 'high-seas';

export interface WaterZone {
  key: WaterZoneKey;
  name: string;
  /** Outer limit, n mile from the baseline (the zone reaches from the baseline out to it). */
  outer: number;
  rights: string;
  /** What other states may do there. */
  others: string;
  color: string;
}

/**
 * The water zones, innermost first. Each reaches from the baseline to its
 * outer limit, so the inner ones lie inside the outer ones (the contiguous
 * zone is part of the EEZ); the rights at a distance are those of the
 * innermost zone that contains it.
 */
export const WATER_ZONES: readonly WaterZone[] = [
  { key: 'internal', name: '内水', outer: 0, rights: '完全主权，等同陆地领土', others: '外国船舶未经许可不得进入', color: '#1e3a8a' },
  { key: 'territorial', name: '领海', outer: 12, rights: '主权，及于上空、海床和底土', others: '外国船舶享有无害通过权', color: '#1d4ed8' },
  {
    key: 'contiguous',
    name: '毗连区',
    outer: 24,
    rights: '对海关、财政、移民、卫生事项行使管制',
    others: '航行和飞越自由（同专属经济区）',
    color: '#0369a1',
  },
  {
    key: 'eez',
    name: '专属经济区',
    outer: 200,
    rights: '勘探、开发、养护和管理自然资源的主权权利',
    others: '航行和飞越自由，可铺设海底电缆和管道',
    color: '#0e7490',
  },
  { key: 'high-seas', name: '公海', outer: Infinity, rights: '不属于任何国家，沿海国无管辖权', others: '各国享有航行、飞越、捕鱼、科研等公海自由', color: '#475569' },
];

/** The innermost water zone containing a distance (n mile from the baseline; ≤ 0 is landward). */
export function waterZoneAt(distance: number): WaterZone {
  if (distance < 0) return WATER_ZONES[0];
  return WATER_ZONES.find((z) => z.key !== 'internal' && distance <= z.outer) ?? WATER_ZONES[WATER_ZONES.length - 1];
}

export type MarginKey = 'narrow' | 'wide' | 'very-wide';

export interface Margin {
  key: MarginKey;
  name: string;
  detail: string;
  /** Outer edge of the continental margin (natural prolongation of the land), n mile from the baseline. */
  marginEdge: number;
  /** Where the 2500 m isobath lies, n mile from the baseline. */
  isobath2500: number;
}

export const MARGINS: readonly Margin[] = [
  { key: 'narrow', name: '窄大陆边', detail: '陆坡很快入深海', marginEdge: 70, isobath2500: 50 },
  { key: 'wide', name: '宽大陆边', detail: '自然延伸约280海里', marginEdge: 280, isobath2500: 150 },
  { key: 'very-wide', name: '极宽大陆边', detail: '自然延伸约450海里', marginEdge: 450, isobath2500: 190 },
];

export const marginOf = (key: MarginKey): Margin => MARGINS.find((m) => m.key === key) ?? MARGINS[0];

/**
 * Outer limit of the legal continental shelf, n mile: at least 200; where the
 * land's natural prolongation reaches further, out to the margin's edge, but
 * no further than 350 n mile or 100 n mile beyond the 2500 m isobath, whichever
 * is further.
 */
export function shelfLimit({ marginEdge, isobath2500 }: Pick<Margin, 'marginEdge' | 'isobath2500'>): number {
  if (marginEdge <= 200) return 200;
  return Math.max(200, Math.min(marginEdge, Math.max(350, isobath2500 + 100)));
}

export type SeabedKey = 'sovereign' | 'shelf' | 'area';

export interface SeabedStatus {
  key: SeabedKey;
  name: string;
  rights: string;
}

/** Legal status of the seabed under a distance. */
export function seabedAt(distance: number, margin: Margin): SeabedStatus {
  if (distance <= 12) return { key: 'sovereign', name: '领土（海床和底土）', rights: '沿海国主权' };
  if (distance <= shelfLimit(margin)) return { key: 'shelf', name: '大陆架', rights: '勘探开发海床和底土资源的主权权利' };
  return { key: 'area', name: '国际海底区域', rights: '人类共同继承财产，由国际海底管理局管理' };
}

/** Ship distance after an arrow key: 1 n mile near the coast, 10 further out (Shift: ten times that). */
export function stepShip(distance: number, direction: 1 | -1, big: boolean): number {
  const fine = direction > 0 ? distance < 30 : distance <= 30;
  const base = fine ? 1 : 10;
  return clamp(Math.round(distance + direction * base * (big ? 10 : 1)), SHIP_MIN, SHIP_MAX);
}

/** Seabed depth, m below sea level, along the section: shelf, slope, rise, abyssal plain. */
export function seabedDepth(distance: number, margin: Margin): number {
  if (distance <= 0) return 0;
  const shelfBreak = Math.min(margin.isobath2500 * 0.6, 120);
  if (distance <= shelfBreak) return 20 + (180 * distance) / shelfBreak;
  if (distance <= margin.isobath2500) return 200 + (2300 * (distance - shelfBreak)) / (margin.isobath2500 - shelfBreak);
  if (distance <= margin.marginEdge) return 2500 + (1500 * (distance - margin.isobath2500)) / (margin.marginEdge - margin.isobath2500);
  return 4000 + Math.min(1000, (distance - margin.marginEdge) * 10);
}

export const distanceText = (d: number): string =>
  d < 0 ? `基线向陆一侧 ${Math.abs(d)} 海里` : `距领海基线 ${d} 海里（约 ${Math.round(d * KM_PER_NMI)} 千米）`;

export const MARINE_RIGHTS_FRAME: FrameTexts = {
  title: '海洋权益与安全',
  description: '依据国际海洋法划分领海、毗连区、专属经济区和大陆架，维护国家海洋权益与海洋安全',
  keywords: ['领海', '专属经济区', '大陆架', '海洋权益'],
  facts: [
    '《联合国海洋法公约》规范海洋权益',
    '领海：基线起≤12海里，沿海国享有主权',
    '专属经济区：基线起≤200海里，享有资源主权权利',
    '维护岛礁主权与海洋权益',
  ],
};
