import type { FrameTexts } from '../../shared/model';

/** Zones from the inside out; a larger index lies further out. */
export type ZoneKey = 'core' | 'buffer' | 'experimental' | 'outside';
export const ZONE_ORDER: readonly ZoneKey[] = ['core', 'buffer', 'experimental', 'outside'];

export interface Zone {
  key: ZoneKey;
  name: string;
  rule: string;
  fill: string;
  ink: string;
}

export const ZONES: Readonly<Record<ZoneKey, Zone>> = {
  core: { key: 'core', name: '核心区', rule: '禁止任何人进入；经批准可进行科学观测', fill: '#166534', ink: '#ffffff' },
  buffer: { key: 'buffer', name: '缓冲区', rule: '只准经批准进入从事科学研究观测', fill: '#4ade80', ink: '#14532d' },
  experimental: { key: 'experimental', name: '实验区', rule: '可开展科学试验、教学实习、参观考察、生态旅游、驯化繁殖珍稀物种', fill: '#d9f99d', ink: '#365314' },
  outside: { key: 'outside', name: '保护区外', rule: '按一般法规开展生产和建设', fill: '#fef3c7', ink: '#78350f' },
};

/**
 * Map of the reserve, km, +y north: zones as concentric ellipses. Real
 * reserves follow ridges and rivers; the nesting is what matters.
 */
export const MAP = { width: 60, height: 36 } as const;
export const CENTRE = { x: 30, y: 18 } as const;
export const ZONE_SHAPES: Readonly<Record<Exclude<ZoneKey, 'outside'>, { rx: number; ry: number }>> = {
  core: { rx: 9, ry: 5.5 },
  buffer: { rx: 17, ry: 10.5 },
  experimental: { rx: 27, ry: 16.5 },
};

const inside = (x: number, y: number, { rx, ry }: { rx: number; ry: number }) => ((x - CENTRE.x) / rx) ** 2 + ((y - CENTRE.y) / ry) ** 2 <= 1;

/** The innermost zone containing a point of the map. */
export function zoneAt(x: number, y: number): ZoneKey {
  if (inside(x, y, ZONE_SHAPES.core)) return 'core';
  if (inside(x, y, ZONE_SHAPES.buffer)) return 'buffer';
  if (inside(x, y, ZONE_SHAPES.experimental)) return 'experimental';
  return 'outside';
}

export type ActivityKey = 'observation' | 'research' | 'teaching' | 'tourism' | 'breeding' | 'logging' | 'grazing' | 'building';

export interface Activity {
  key: ActivityKey;
  name: string;
  icon: string;
  /** The innermost zone where the activity may take place; it may also take place in every zone outside it. */
  innermost: ZoneKey;
}

export const ACTIVITIES: readonly Activity[] = [
  { key: 'observation', name: '经批准的科学观测', icon: '🔭', innermost: 'core' },
  { key: 'research', name: '科研考察', icon: '🔬', innermost: 'buffer' },
  { key: 'teaching', name: '教学实习', icon: '🎓', innermost: 'experimental' },
  { key: 'tourism', name: '生态旅游', icon: '🥾', innermost: 'experimental' },
  { key: 'breeding', name: '驯化繁殖珍稀物种', icon: '🐼', innermost: 'experimental' },
  { key: 'logging', name: '采伐', icon: '🪓', innermost: 'outside' },
  { key: 'grazing', name: '放牧', icon: '🐑', innermost: 'outside' },
  { key: 'building', name: '建设工厂', icon: '🏭', innermost: 'outside' },
];

export const activityOf = (key: ActivityKey): Activity => ACTIVITIES.find((a) => a.key === key) ?? ACTIVITIES[0];

export function allowed(activity: Activity, zone: ZoneKey): boolean {
  return ZONE_ORDER.indexOf(zone) >= ZONE_ORDER.indexOf(activity.innermost);
}

/** The sentence under the map: verdict and the zone's rule. */
export function verdict(activity: Activity, zone: ZoneKey): string {
  const z = ZONES[zone];
  if (allowed(activity, zone)) return `${z.name}允许「${activity.name}」。${z.name}：${z.rule}。`;
  const where = ZONES[activity.innermost];
  return `${z.name}禁止「${activity.name}」。${activity.innermost === 'outside' ? '保护区内各区都禁止，只能在保护区外进行' : `最里只能到${where.name}`}。`;
}

export const NATURE_RESERVES_FRAME: FrameTexts = {
  title: '自然保护区与生态安全',
  description: '自然保护区保护典型生态系统和珍稀物种，三江源等保护区对维护国家生态安全意义重大',
  keywords: ['保护区', '生态安全', '生物多样性', '三江源'],
  facts: ['就地保护生态系统和物种', '三江源：高寒湿地与草地生态系统', '保护与发展的平衡是核心挑战'],
};
