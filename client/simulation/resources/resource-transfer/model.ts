import type { FrameTexts } from '../../shared/model';

export type ProjectKey = 'gas' | 'water' | 'power';

export interface Place {
  name: string;
  /** Degrees east and north of the region's centre. */
  lon: number;
  lat: number;
}

export interface TransferSettings {
  sourceSupply: number;
  sourceDemand: number;
  destSupply: number;
  destDemand: number;
  capacity: number;
}

export type TransferKey = keyof TransferSettings;

export interface Project {
  key: ProjectKey;
  name: string;
  resource: string;
  unit: string;
  source: Place;
  dest: Place;
  /** Upper end of every slider of the project. */
  max: number;
  step: number;
  defaults: TransferSettings;
}

/** Rounded orders of size for a recent year; the line capacities are the design figures of the first stages. */
export const PROJECTS: readonly Project[] = [
  {
    key: 'gas',
    name: '西气东输',
    resource: '天然气',
    unit: '亿立方米/年',
    source: { name: '塔里木盆地', lon: 84, lat: 41 },
    dest: { name: '长江三角洲', lon: 120.5, lat: 31 },
    max: 800,
    step: 10,
    defaults: { sourceSupply: 400, sourceDemand: 150, destSupply: 20, destDemand: 600, capacity: 300 },
  },
  {
    key: 'water',
    name: '南水北调（中线）',
    resource: '水',
    unit: '亿立方米/年',
    source: { name: '丹江口水库', lon: 111.5, lat: 32.6 },
    dest: { name: '华北平原', lon: 116, lat: 38.5 },
    max: 500,
    step: 5,
    defaults: { sourceSupply: 380, sourceDemand: 250, destSupply: 250, destDemand: 400, capacity: 95 },
  },
  {
    key: 'power',
    name: '西电东送（南线）',
    resource: '电力',
    unit: '亿千瓦时/年',
    source: { name: '云南、贵州', lon: 104, lat: 25.5 },
    dest: { name: '广东', lon: 113.3, lat: 23.1 },
    max: 10000,
    step: 100,
    defaults: { sourceSupply: 6000, sourceDemand: 4200, destSupply: 6000, destDemand: 8500, capacity: 2000 },
  },
];

export function projectOf(key: ProjectKey): Project {
  return PROJECTS.find((p) => p.key === key) ?? PROJECTS[0];
}

export type Limit = 'surplus' | 'deficit' | 'capacity' | 'none';

export interface TransferResult {
  /** Supply − demand at the source before and after; never below zero after. */
  sourceBefore: number;
  sourceAfter: number;
  /** Supply − demand at the destination before and after. */
  destBefore: number;
  destAfter: number;
  /** What the line carries a year. */
  volume: number;
  /** Which of the three bounds sets the volume ('none' when nothing moves). */
  limit: Limit;
  /** Share of the line's capacity in use, 0..1. */
  load: number;
}

/** The line carries the smallest of the source's surplus, the destination's shortfall and its capacity. */
export function transfer(s: TransferSettings): TransferResult {
  const surplus = Math.max(0, s.sourceSupply - s.sourceDemand);
  const deficit = Math.max(0, s.destDemand - s.destSupply);
  const capacity = Math.max(0, s.capacity);
  const volume = Math.min(surplus, deficit, capacity);
  let limit: Limit = 'none';
  if (volume > 0) limit = volume === capacity ? 'capacity' : volume === surplus ? 'surplus' : 'deficit';
  const sourceBefore = s.sourceSupply - s.sourceDemand;
  const destBefore = s.destSupply - s.destDemand;
  return {
    sourceBefore,
    sourceAfter: sourceBefore - volume,
    destBefore,
    destAfter: destBefore + volume,
    volume,
    limit,
    load: capacity > 0 ? volume / capacity : 0,
  };
}

export const LIMIT_TEXT: Record<Limit, string> = {
  surplus: '受输出区富余量限制',
  deficit: '输入区缺口已全部补上',
  capacity: '受线路输送能力限制',
  none: '没有可调运的资源或没有需求',
};

export const TRANSFER_FRAME: FrameTexts = {
  title: '资源跨区域调配',
  description: '资源产地与消费地在空间上错位，南水北调、西气东输等工程实现资源跨区域调配，加强区域联系',
  keywords: ['资源调配', '南水北调', '西气东输', '区域联系'],
  facts: [
    '资源产地与消费地在空间上错位，是跨区域调配的根本原因',
    '调运量取决于输出区富余量、输入区缺口和线路输送能力中最小的一个',
    '调配不创造资源：输出区减少多少，输入区就增加多少',
  ],
};
