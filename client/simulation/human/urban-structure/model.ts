import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export type ZoneId = 'cbd' | 'commercial' | 'residential' | 'industrial';

export interface Zone {
  id: ZoneId;
  name: string;
  color: string;
  features: string;
  /** Disc opacity while the zone is selected and while it is not. */
  opacity: { selected: number; idle: number };
  /**
   * What the use can pay for land at distance r from the centre:
   * `intercept − slope · r`. Uses that gain most from a central site (offices,
   * shops) bid most at the centre and least further out.
   */
  bid: { intercept: number; slope: number };
}

/** From the centre outwards: each use takes the land where it outbids every other. */
export const ZONES: readonly Zone[] = [
  {
    id: 'cbd',
    name: '中心商务区(CBD)',
    color: '#ef4444',
    features: '商业、金融、服务业集中，地价最高',
    opacity: { selected: 0.9, idle: 0.6 },
    bid: { intercept: 240, slope: 4 },
  },
  {
    id: 'commercial',
    name: '商业区',
    color: '#f97316',
    features: '零售、餐饮、娱乐，交通便利',
    opacity: { selected: 0.8, idle: 0.5 },
    bid: { intercept: 180, slope: 2 },
  },
  {
    id: 'residential',
    name: '住宅区',
    color: '#22c55e',
    features: '面积最大，分高中低档',
    opacity: { selected: 0.8, idle: 0.5 },
    bid: { intercept: 108, slope: 0.8 },
  },
  {
    id: 'industrial',
    name: '工业区',
    color: '#6b7280',
    features: '靠近交通线，远离市中心',
    opacity: { selected: 0.8, idle: 0.4 },
    bid: { intercept: 75, slope: 0.5 },
  },
];

export const DEFAULT_ZONE: ZoneId = 'cbd';

export function zone(id: ZoneId): Zone {
  return ZONES.find((z) => z.id === id) ?? ZONES[0];
}

/** Farmland's rent: the city ends where no urban use can pay more. */
export const AGRICULTURAL_RENT = 10;

export function bidRent({ bid }: Zone, distance: number): number {
  return bid.intercept - bid.slope * distance;
}

/** The use that bids most for land at a distance from the centre, or null beyond the city's edge. */
export function highestBidder(distance: number): Zone | null {
  let best: Zone | null = null;
  let bestRent = AGRICULTURAL_RENT;
  for (const z of ZONES) {
    const rent = bidRent(z, distance);
    if (rent > bestRent) {
      best = z;
      bestRent = rent;
    }
  }
  return best;
}

/**
 * Outer radius of each zone's ring: where the next use outward (or farmland,
 * for the last) starts to outbid it, so every ring is the band its use wins.
 */
export function ringRadii(): number[] {
  return ZONES.map((z, i) => {
    const next = ZONES[i + 1]?.bid ?? { intercept: AGRICULTURAL_RENT, slope: 0 };
    return roundHalfUp((z.bid.intercept - next.intercept) / (z.bid.slope - next.slope), 2);
  });
}

export const RING_RADII: readonly number[] = ringRadii();

/** Area of each zone's ring in square scene units. */
export function ringAreas(radii: readonly number[] = RING_RADII): number[] {
  return radii.map((r, i) => Math.PI * (r * r - (i === 0 ? 0 : radii[i - 1] ** 2)));
}

/** The zone whose ring holds a point at this distance from the centre (a ring's outer edge belongs to it). */
export function zoneAtDistance(distance: number): Zone | null {
  const i = RING_RADII.findIndex((r) => distance <= r);
  return i < 0 ? null : ZONES[i];
}

export type RentRow = { distance: number } & Record<ZoneId, number | null>;

/** Bid rents every 5 units out to 150, for the chart; where a use would pay less than nothing its line ends. */
export function rentRows(maxDistance = 150, step = 5): RentRow[] {
  return Array.from({ length: maxDistance / step + 1 }, (_, k) => {
    const distance = k * step;
    const at = (id: ZoneId) => {
      const rent = bidRent(zone(id), distance);
      return rent < 0 ? null : roundHalfUp(rent, 2);
    };
    return { distance, cbd: at('cbd'), commercial: at('commercial'), residential: at('residential'), industrial: at('industrial') };
  });
}

export const CENTRE = { x: 250, y: 180 } as const;
export const COMMUTER_RADIUS = 124;
export const COMMUTER_SECONDS = 3;

export interface Commuter {
  x: number;
  y: number;
  begin: number;
}

/** Twelve commuters set out every 30° round the centre (clockwise on screen, y pointing down), 0.12 s apart. */
export const COMMUTERS: readonly Commuter[] = Array.from({ length: 12 }, (_, i) => {
  const angle = (30 * i * Math.PI) / 180;
  return {
    x: roundHalfUp(CENTRE.x + COMMUTER_RADIUS * Math.cos(angle), 2),
    y: roundHalfUp(CENTRE.y + COMMUTER_RADIUS * Math.sin(angle), 2),
    begin: roundHalfUp(0.12 * i, 2),
  };
});

export const URBAN_STRUCTURE_FRAME: FrameTexts = {
  title: '城市功能分区',
  description: '观察城市同心圆模式下的功能分区，理解地租、交通、历史等因素对功能区形成的影响',
  keywords: ['城市功能分区', 'CBD', '住宅区', '工业区', '地租'],
  facts: ['CBD特点：建筑密集、高层建筑多、人口昼夜差异大', '住宅区面积最大，分为高级住宅区和低级住宅区', '工业区布局原则：靠近交通线、远离居民区、考虑风向'],
  tip: '点击不同功能区查看详细信息',
};

export const FORMING_FACTORS: readonly { icon: string; name: string; note: string }[] = [
  { icon: '💰', name: '地租', note: '最主要因素' },
  { icon: '🚗', name: '交通', note: '通达度' },
  { icon: '📜', name: '历史', note: '发展惯性' },
];
