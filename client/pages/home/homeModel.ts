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
  /** Orbit size as a multiple of ORBIT_BOX. */
  scale: number;
  /** Where on its orbit the planet starts: the fraction of a turn past the top. */
  phase: number;
}

export const HERO_PLANETS: readonly HeroPlanet[] = [
  { size: 8, color: '#b0b0b0', scale: 0.55, phase: 0.8 },
  { size: 12, color: '#e8b860', scale: 0.72, phase: 0.05 },
  { size: 14, color: '#3b82f6', scale: 0.92, phase: 0.6 },
  { size: 10, color: '#ef4444', scale: 1.15, phase: 0.35 },
  { size: 26, color: '#d4a574', scale: 1.5, phase: 0.9 },
  { size: 22, color: '#ca8a04', scale: 1.85, phase: 0.7 },
];

/** An orbit of scale 1, seen obliquely: a circle squashed to an ellipse; every dashed ring is a planet's orbit. */
export const ORBIT_BOX = { width: 460, height: 260 } as const;

const INNER = HERO_PLANETS[0];
const INNER_SECONDS = 12;

/**
 * Seconds per turn on an orbit of the given scale. Kepler's third law: the
 * square of the period grows with the cube of the orbit's size, timed from the
 * innermost planet's 12 s.
 */
export function orbitSeconds(scale: number): number {
  return Math.round(INNER_SECONDS * (scale / INNER.scale) ** 1.5);
}

/**
 * Angle (CSS degrees, clockwise positive on screen) of a planet's orbit arm a
 * fraction `turn` of the way round. Seen from the north side of the orbital
 * plane planets go counter-clockwise, so the angle falls.
 */
export function armDegrees(turn: number): number {
  return -360 * turn;
}

/**
 * Where a planet is drawn (px from the sun, y down) a fraction `turn` of the
 * way round an orbit of the given scale: the top of the orbit turned by
 * armDegrees, then squashed to the ellipse, as the hero's transforms do it.
 */
export function orbitPoint(scale: number, turn: number): { x: number; y: number } {
  const a = (ORBIT_BOX.width / 2) * scale;
  const angle = (armDegrees(turn) * Math.PI) / 180;
  const squash = ORBIT_BOX.height / ORBIT_BOX.width;
  // rotate(angle) of the point (0, -a), y down; then scaleY(squash).
  return { x: a * Math.sin(angle), y: -a * Math.cos(angle) * squash };
}
