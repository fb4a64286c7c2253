import { getKnowledgePointById, type KnowledgePoint } from '../../data/catalogue';
import { getRecentSims } from '../../data/recentSims';
import { getStudyProgressSummary } from '../../data/studyStore';

/** The recent section shows at most this many cards. */
export const RECENT_LIMIT = 4;

/**
 * The stored recent ids resolved to catalogue points, in stored order, ids the
 * catalogue does not know (or repeats) skipped, cut to `limit`.
 */
export function pickRecentPoints(
  ids: readonly unknown[],
  lookup: (id: string) => KnowledgePoint | undefined,
  limit = RECENT_LIMIT,
): KnowledgePoint[] {
  const seen = new Set<string>();
  const points: KnowledgePoint[] = [];
  for (const id of ids) {
    if (points.length >= limit) break;
    if (typeof id !== 'string' || seen.has(id)) continue;
    const point = lookup(id);
    if (!point) continue;
    seen.add(id);
    points.push(point);
  }
  return points;
}

/** The recent section's points from storage; missing or unreadable storage gives none. */
export function readRecentPoints(): KnowledgePoint[] {
  return pickRecentPoints(getRecentSims(), getKnowledgePointById);
}

export interface ProgressView {
  visitedCount: number;
  totalKnowledge: number;
  percentage: number;
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0;
}

/** A summary made safe for display: whole, non-negative counts and a percentage the ring can draw. */
export function progressView(summary: Partial<ProgressView> | null | undefined): ProgressView {
  const totalKnowledge = count(summary?.totalKnowledge);
  const visitedCount = count(summary?.visitedCount);
  const percentage = Math.min(100, count(typeof summary?.percentage === 'number' ? Math.round(summary.percentage) : 0));
  return { visitedCount, totalKnowledge, percentage };
}

/** The progress card's figures from storage; missing or unreadable storage counts as nothing visited. */
export function readProgress(): ProgressView {
  return progressView(getStudyProgressSummary());
}

/** Stroke dash pattern of the progress ring (circumference 100). */
export function ringDash(percentage: number): string {
  return `${Math.min(100, Math.max(0, percentage))} 100`;
}

export type CoverScene = 'natural' | 'human' | 'advanced' | 'region' | 'security' | 'lab';

export interface ModuleCover {
  label: string;
  title: string;
  color: string;
  scene: CoverScene;
}

export const MODULE_COVERS: Record<string, ModuleCover> = {
  required1: { label: '必修一', title: '自然地理基础', color: '#0891b2', scene: 'natural' },
  required2: { label: '必修二', title: '人文地理基础', color: '#ea580c', scene: 'human' },
  elective1: { label: '选择性必修一', title: '自然地理深化', color: '#4f46e5', scene: 'advanced' },
  elective2: { label: '选择性必修二', title: '区域发展', color: '#059669', scene: 'region' },
  elective3: { label: '选择性必修三', title: '资源环境与安全', color: '#65a30d', scene: 'security' },
  experiments: { label: '拓展探究', title: '课外实验', color: '#16a34a', scene: 'lab' },
};

/** A category outside the table still gets a readable cover, built from its own name. */
export function coverFor(categoryId: string, name: string): ModuleCover {
  return MODULE_COVERS[categoryId] ?? { label: name, title: name, color: '#0891b2', scene: 'natural' };
}

export type PopularIcon = 'Globe' | 'Cloud' | 'Droplets' | 'Mountain' | 'Users' | 'Compass';

export const POPULAR_POINTS: ReadonlyArray<{ id: string; title: string; icon: PopularIcon }> = [
  { id: 'earth-rotation', title: '地球自转', icon: 'Globe' },
  { id: 'atmospheric-circulation', title: '大气环流', icon: 'Cloud' },
  { id: 'water-cycle', title: '水循环', icon: 'Droplets' },
  { id: 'plate-tectonics', title: '板块构造', icon: 'Mountain' },
  { id: 'population-migration', title: '人口迁移', icon: 'Users' },
  { id: 'climate-types', title: '气候类型', icon: 'Compass' },
];

export interface HeroPlanet {
  size: number;
  color: string;
  scale: number;
  seconds: number;
  delay: number;
}

export const HERO_PLANETS: readonly HeroPlanet[] = [
  { size: 8, color: '#b0b0b0', scale: 0.55, seconds: 12, delay: 0 },
  { size: 12, color: '#e8b860', scale: 0.72, seconds: 18, delay: 1.5 },
  { size: 14, color: '#3b82f6', scale: 0.92, seconds: 26, delay: 3 },
  { size: 10, color: '#ef4444', scale: 1.15, seconds: 36, delay: 5 },
  { size: 26, color: '#d4a574', scale: 1.5, seconds: 50, delay: 2 },
  { size: 22, color: '#ca8a04', scale: 1.85, seconds: 62, delay: 6 },
];

/** Dashed rings: scale and turn period (28 s plus 16 s per ring). */
export const HERO_RINGS: ReadonlyArray<{ scale: number; seconds: number }> = [0.55, 0.78, 1.05, 1.35, 1.7, 2.1].map(
  (scale, i) => ({ scale, seconds: 28 + 16 * i }),
);

export const PLANET_BOX = { width: 460, height: 260 } as const;
export const RING_BOX = { width: 500, height: 280 } as const;
