import { useEffect, useMemo, useState } from 'react';
import { useParams } from 'react-router-dom';
import { motion, useReducedMotion } from 'framer-motion';
import { Flame, Globe, Map as MapIcon, Mountain, Shield, Users, type LucideIcon } from 'lucide-react';
import { getCategoryById } from '../data/catalogue';
import { riseIn, riseInCss } from '../lib/motion';
import { recordModuleVisit } from '../planet/hub/store';
import { BackBreadcrumb, ChipGroup, EmptyBox, NotFoundBlock, SearchField, offscreenLazy } from '../lib/PageParts';
import { FIRST_SCREEN_CARDS, useFirstPaintDone } from '../lib/useFirstPaint';
import { CategoryScene } from './category/CategoryScene';
import { CourseCard, LabCard } from './category/CategoryCards';
import { ALL, categoryStyle, countPoints, firstPoints, visibleGroups, type CategoryIconName } from './category/categoryModel';

const ICONS: Record<CategoryIconName, LucideIcon> = { Globe, Users, Mountain, Map: MapIcon, Shield, Flame };

const EXPERIMENTS = 'experiments';

/**
 * A card grows into place after the ones before it in its group; below the
 * first screen (`place` in the whole list) it is not laid out until it comes near.
 */
function cardEntrance(index: number, place: number) {
  const rise = riseInCss(0.05 * index, { y: 0, scale: 0.96 });
  const lazy = offscreenLazy('12.5rem', place);
  return { className: `${rise.className} ${lazy.className} min-w-0`, style: { ...rise.style, ...lazy.style } };
}

export default function CategoryPage() {
  const { categoryId = '' } = useParams();
  const category = getCategoryById(categoryId);
  const reduced = useReducedMotion();
  const [query, setQuery] = useState('');
  // The page stays mounted across categories: a new category starts on "all" (the query stays).
  const [shownCategoryId, setShownCategoryId] = useState(categoryId);
  const [subcategoryFilter, setSubcategoryFilter] = useState(ALL);
  if (shownCategoryId !== categoryId) {
    setShownCategoryId(categoryId);
    setSubcategoryFilter(ALL);
  }

  useEffect(() => (category ? recordModuleVisit(category.id) : undefined), [category]);

  const groups = useMemo(
    () => (category ? visibleGroups(category, subcategoryFilter, query) : []),
    [category, subcategoryFilter, query],
  );
  const painted = useFirstPaintDone();
  const drawnGroups = painted ? groups : firstPoints(groups, FIRST_SCREEN_CARDS);

  if (!category) return <NotFoundBlock title="未找到该分类" />;

  const style = categoryStyle(category.id);
  const Icon = ICONS[style.icon];
  const isLab = category.id === EXPERIMENTS;
  const chips = [{ value: ALL, label: '全部' }, ...category.subcategories.map((s) => ({ value: s.id, label: s.name }))];

  return (
    <div className="pb-20">
      <section
        className={`relative overflow-hidden border-b ${
          isLab
            ? 'border-lime-300/70 bg-gradient-to-br from-lime-100 via-emerald-50 to-teal-100 dark:border-lime-500/30 dark:from-lime-950 dark:via-emerald-950 dark:to-teal-950'
            : 'border-[var(--border-color)] bg-gradient-to-br from-slate-50 via-white to-slate-100 dark:from-slate-900 dark:via-slate-900 dark:to-slate-800'
        }`}
      >
        <CategoryScene scene={style.scene} />
        <div className="relative mx-auto max-w-7xl px-4 pb-16 pt-8 sm:px-6 sm:pb-20 sm:pt-10 lg:px-8">
          <BackBreadcrumb to="/" label="首页" current={category.name} separator="chevron" tone="page" />
          <motion.div key={category.id} {...riseIn(reduced, 0, { y: 10 })} className="mt-6 flex items-start gap-4 sm:items-center sm:gap-5">
            <span
              className={`flex h-14 w-14 shrink-0 items-center justify-center rounded-2xl bg-gradient-to-br text-white shadow-lg sm:h-16 sm:w-16 ${style.tile}`}
            >
              <Icon className="h-7 w-7 sm:h-8 sm:w-8" aria-hidden="true" />
            </span>
            <div>
              <h1 className="text-3xl font-black text-[var(--text-primary)] sm:text-4xl">{category.name}</h1>
              <p className="mt-1.5 max-w-3xl leading-relaxed text-[var(--text-secondary)]">{category.description}</p>
            </div>
          </motion.div>
        </div>
      </section>

      <div className="mx-auto max-w-7xl px-4 sm:px-6 lg:px-8">
        <div className="relative z-10 -mt-6 rounded-3xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-lg shadow-slate-900/5 sm:p-5">
          <div className="flex items-center gap-3">
            <SearchField value={query} onChange={setQuery} placeholder="搜索本模块的模拟、关键词或说明..." label="搜索本模块" />
            <span className="shrink-0 text-sm text-[var(--text-secondary)]" aria-live="polite">
              <span className="font-bold text-[var(--text-primary)]">{countPoints(groups)}</span> 个模拟
            </span>
          </div>
          <ChipGroup label="按专题筛选" options={chips} active={subcategoryFilter} onChange={setSubcategoryFilter} className="mt-4" />
        </div>

        <div className="mt-10 space-y-12">
          {drawnGroups.map((group, gi, all) => (
            <section
              key={`${category.id}/${group.subcategory.id}`}
              {...riseInCss(0.1 * gi)}
              aria-labelledby={`group-${group.subcategory.id}`}
            >
              <h2 id={`group-${group.subcategory.id}`} className="mb-4 flex items-center gap-2.5 text-xl font-bold text-[var(--text-primary)]">
                <span className={`h-2.5 w-2.5 rounded-full ${style.dot}`} aria-hidden="true" />
                {group.subcategory.name}
              </h2>
              <div className={`grid gap-4 ${isLab ? 'sm:grid-cols-2 lg:grid-cols-3' : 'lg:grid-cols-2'}`}>
                {group.points.map((point, j) => (
                  <div key={point.id} {...cardEntrance(j, countPoints(all.slice(0, gi)) + j)}>
                    {isLab ? <LabCard point={point} position={j + 1} /> : <CourseCard point={point} position={j + 1} />}
                  </div>
                ))}
              </div>
            </section>
          ))}
          {groups.length === 0 && (
            <EmptyBox>没有找到匹配的模拟，换个关键词试试。</EmptyBox>
          )}
        </div>
      </div>
    </div>
  );
}
