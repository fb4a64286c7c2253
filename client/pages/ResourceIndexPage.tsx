import { useMemo, useState } from 'react';
import { Link } from 'react-router-dom';
import { motion, useReducedMotion } from 'framer-motion';
import { BookOpen, ChevronDown, ChevronRight, FlaskConical, Library } from 'lucide-react';
import { categories, getAllKnowledgePoints, getCategoryById } from '../data/catalogue';
import { riseIn } from '../lib/motion';
import { ChipGroup, EmptyBox, SearchField, offscreenLazy, panelClass as panel } from '../lib/PageParts';
import { FIRST_SCREEN_CARDS, useFirstScreenOf } from '../lib/useFirstPaint';
import {
  INITIAL_FILTERS,
  KIND_CHIPS,
  cardKeywords,
  filterResources,
  isExperiment,
  resourceCounts,
  type ResourceFilters,
} from './resources/resourceModel';

export default function ResourceIndexPage() {
  const reduced = useReducedMotion();
  const points = useMemo(() => getAllKnowledgePoints(), []);
  const counts = useMemo(() => resourceCounts(points), [points]);
  const [filters, setFilters] = useState<ResourceFilters>(INITIAL_FILTERS);
  const shown = useMemo(() => filterResources(points, filters), [points, filters]);
  const drawn = useFirstScreenOf(shown, FIRST_SCREEN_CARDS);
  const update = (change: Partial<ResourceFilters>) => setFilters((f) => ({ ...f, ...change }));

  const stats = [
    { label: '全部资源', value: counts.all, tone: 'text-cyan-600 dark:text-cyan-300' },
    { label: '课程模拟', value: counts.course, tone: 'text-sky-600 dark:text-sky-300' },
    { label: '课外实验', value: counts.experiment, tone: 'text-emerald-600 dark:text-emerald-300' },
  ];

  return (
    <div className="min-h-screen bg-gradient-to-br from-cyan-50/80 via-transparent to-emerald-50/80 dark:from-cyan-950/30 dark:to-emerald-950/30">
      <div className="mx-auto max-w-7xl space-y-6 px-4 pb-20 pt-8 sm:px-6 lg:px-8">
        <motion.header {...riseIn(reduced, 0, { y: 10 })} className={`${panel} grid gap-6 p-6 sm:p-8 lg:grid-cols-[1fr_auto] lg:items-center`}>
          <div>
            <span className="inline-flex items-center gap-1.5 rounded-full bg-cyan-500/10 px-3 py-1 text-xs font-semibold text-cyan-700 dark:text-cyan-300">
              <Library className="h-3.5 w-3.5" aria-hidden="true" /> Resource Index
            </span>
            <h1 className="mt-3 text-3xl font-black text-[var(--text-primary)] sm:text-4xl">全站资源索引</h1>
            <p className="mt-2 max-w-2xl leading-relaxed text-[var(--text-secondary)]">
              从完整系统角度查找课程模拟、课外实验和关键词资源，避免只能按栏目一层层找。
            </p>
          </div>
          <dl className="grid grid-cols-3 gap-3">
            {stats.map((s) => (
              <div key={s.label} className="flex min-w-[5.5rem] flex-col-reverse items-center rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] px-4 py-3 text-center">
                <dt className="text-xs font-medium text-[var(--text-secondary)] sm:text-sm">{s.label}</dt>
                <dd className={`text-2xl font-black sm:text-3xl ${s.tone}`}>{s.value}</dd>
              </div>
            ))}
          </dl>
        </motion.header>

        <div className={`${panel} flex flex-col gap-3 p-4 lg:flex-row lg:items-center`}>
          <SearchField
            value={filters.query}
            onChange={(query) => update({ query })}
            placeholder="搜索地球自转、洪涝、产业、坡度、温室效应..."
            label="搜索资源"
          />
          <div className="flex flex-wrap items-center gap-2">
            <ChipGroup label="资源类型" options={KIND_CHIPS} active={filters.kind} onChange={(kind) => update({ kind })} />
            <label className="relative">
              <span className="sr-only">课程模块</span>
              <select
                value={filters.category}
                onChange={(e) => update({ category: e.target.value })}
                className="appearance-none rounded-full border border-[var(--border-color)] bg-[var(--bg-primary)] py-1.5 pl-4 pr-9 text-sm font-medium text-[var(--text-primary)] outline-none transition focus:border-emerald-400 focus:ring-2 focus:ring-emerald-400/30"
              >
                <option value="all">全部模块</option>
                {categories.map((c) => (
                  <option key={c.id} value={c.id}>
                    {c.name}
                  </option>
                ))}
              </select>
              <ChevronDown className="pointer-events-none absolute right-3 top-1/2 h-4 w-4 -translate-y-1/2 text-[var(--text-tertiary)]" aria-hidden="true" />
            </label>
          </div>
        </div>

        {shown.length > 0 ? (
          <ul className="grid gap-4 md:grid-cols-2 xl:grid-cols-3" aria-label="资源列表">
            {drawn.map((point, i) => {
              const lab = isExperiment(point);
              return (
                <li key={point.id} {...offscreenLazy('14rem', i)}>
                  <Link
                    to={`/knowledge/${point.id}`}
                    className={`${panel} group flex h-full flex-col p-5 transition hover:-translate-y-0.5 hover:border-emerald-400/60 hover:shadow-lg hover:shadow-emerald-900/10`}
                  >
                    <div className="flex items-center justify-between gap-3">
                      {lab ? (
                        <span className="inline-flex items-center gap-1 rounded-full bg-amber-500/15 px-2.5 py-1 text-xs font-semibold text-amber-700 dark:text-amber-300">
                          <FlaskConical className="h-3.5 w-3.5" aria-hidden="true" />
                          课外实验
                        </span>
                      ) : (
                        <span className="inline-flex items-center gap-1 rounded-full bg-cyan-500/15 px-2.5 py-1 text-xs font-semibold text-cyan-700 dark:text-cyan-300">
                          <BookOpen className="h-3.5 w-3.5" aria-hidden="true" />
                          课程模拟
                        </span>
                      )}
                      <span className="truncate text-xs text-[var(--text-tertiary)]">{getCategoryById(point.category)?.name}</span>
                    </div>
                    <h2 className="mt-3 text-lg font-bold text-[var(--text-primary)]">{point.title}</h2>
                    <p className="mt-1 line-clamp-3 text-sm leading-relaxed text-[var(--text-secondary)]">{point.description}</p>
                    <div className="mt-3 flex flex-wrap gap-1.5">
                      {cardKeywords(point).map((k) => (
                        <span key={k} className="rounded-md bg-[var(--bg-tertiary)] px-2 py-0.5 text-xs text-[var(--text-secondary)]">
                          {k}
                        </span>
                      ))}
                    </div>
                    <span className="mt-auto inline-flex items-center gap-0.5 pt-4 text-sm font-semibold text-emerald-600 transition group-hover:gap-1.5 dark:text-emerald-300">
                      打开资源 <ChevronRight className="h-4 w-4" aria-hidden="true" />
                    </span>
                  </Link>
                </li>
              );
            })}
          </ul>
        ) : (
          <EmptyBox>没有找到匹配资源，换个关键词试试。</EmptyBox>
        )}
      </div>
    </div>
  );
}
