import type { KnowledgePoint } from '../../data/catalogue';
import { matchesQuery } from '../category/categoryModel';

export const EXPERIMENTS_ID = 'experiments';

export type KindFilter = 'all' | 'course' | 'experiment';

export const KIND_CHIPS: ReadonlyArray<{ value: KindFilter; label: string }> = [
  { value: 'all', label: '全部资源' },
  { value: 'course', label: '课程模拟' },
  { value: 'experiment', label: '课外实验' },
];

export interface ResourceFilters {
  query: string;
  kind: KindFilter;
  /** "all" or a category id. */
  category: string;
}

export const INITIAL_FILTERS: ResourceFilters = { query: '', kind: 'all', category: 'all' };

export function isExperiment(point: Pick<KnowledgePoint, 'category'>): boolean {
  return point.category === EXPERIMENTS_ID;
}

export function matchesKind(point: Pick<KnowledgePoint, 'category'>, kind: KindFilter): boolean {
  if (kind === 'experiment') return isExperiment(point);
  if (kind === 'course') return !isExperiment(point);
  return true;
}

/** Points passing all three filters, in the given (catalogue) order. */
export function filterResources(points: readonly KnowledgePoint[], filters: ResourceFilters): KnowledgePoint[] {
  return points.filter(
    (p) =>
      matchesKind(p, filters.kind) &&
      (filters.category === 'all' || p.category === filters.category) &&
      matchesQuery(p, filters.query),
  );
}

/** Whole-catalogue counts for the stat tiles; they never follow the filters. */
export function resourceCounts(points: readonly KnowledgePoint[]): { all: number; course: number; experiment: number } {
  const experiment = points.filter(isExperiment).length;
  return { all: points.length, course: points.length - experiment, experiment };
}

/** The keyword chips of a card. */
export function cardKeywords(point: Pick<KnowledgePoint, 'keywords'>): string[] {
  return point.keywords.slice(0, 4);
}
