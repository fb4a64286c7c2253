import { useState, type ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { motion, useReducedMotion } from 'framer-motion';
import {
  Calculator,
  ChevronRight,
  ClipboardCheck,
  Cloud,
  Compass,
  Droplets,
  FlaskConical,
  Globe,
  Map as MapIcon,
  Mountain,
  Ruler,
  Shield,
  Sparkles,
  TrendingUp,
  Users,
  type LucideIcon,
} from 'lucide-react';
import { categories } from '../data/catalogue';
import { exhibitionRoutes } from '../data/exhibitions';
import { DATA_INK_CLASS, dataInkStyle, inkOn, labelColors, twoDigits } from '../lib/display';
import { fadeIn, fadeInOnView } from '../lib/motion';
import { offscreenLazy, panelClass as card } from '../lib/PageParts';
import { SoftGlow } from '../lib/SoftGlow';
import { useFirstPaintDone } from '../lib/useFirstPaint';
import { HomeHero } from './home/HomeHero';
import { ModuleCover } from './home/ModuleCover';
import {
  POPULAR_POINTS,
  coverFor,
  readProgress,
  readRecentPoints,
  ringDash,
  type PopularIcon,
  type ProgressView,
} from './home/homeModel';

const CATEGORY_ICONS: Record<string, LucideIcon> = {
  globe: Globe,
  users: Users,
  mountain: Mountain,
  map: MapIcon,
  shield: Shield,
  lab: FlaskConical,
};

const POPULAR_ICONS: Record<PopularIcon, LucideIcon> = {
  Globe,
  Cloud,
  Droplets,
  Mountain,
  Users,
  Compass,
};

function SectionHead({ id, title, line, aside, caption }: { id: string; title: string; line: string; aside?: ReactNode; caption?: string }) {
  const reduced = useReducedMotion();
  return (
    <motion.div {...fadeInOnView(reduced)} className="mb-6 flex flex-wrap items-end justify-between gap-3">
      <div>
        {caption && <p className="text-xs font-bold tracking-[0.2em] text-cyan-700 dark:text-cyan-300">{caption}</p>}
        <h2 id={id} className="text-2xl font-black text-[var(--text-primary)] sm:text-3xl">
          {title}
        </h2>
        <p className="mt-1 text-[var(--text-secondary)]">{line}</p>
      </div>
      {aside}
    </motion.div>
  );
}

function ToolboxTeaser() {
  const tiles: ReadonlyArray<{ icon: LucideIcon; title: string; line: string }> = [
    { icon: Ruler, title: '地图量算', line: '比例尺换算' },
    { icon: Droplets, title: '过程估算', line: '径流体积判断' },
    { icon: ClipboardCheck, title: '答题检查', line: '位置-过程-影响' },
  ];
  return (
    <Link
      to="/tools"
      className={`${card} group grid overflow-hidden transition hover:-translate-y-0.5 hover:shadow-lg hover:shadow-cyan-900/10 md:grid-cols-[1.25fr_1fr]`}
    >
      <div className="flex flex-col justify-center bg-gradient-to-br from-emerald-500 via-cyan-500 to-sky-500 p-6 text-white sm:p-8">
        <span className="inline-flex w-fit items-center gap-1.5 rounded-full bg-white/20 px-3 py-1 text-xs font-semibold">
          <Calculator className="h-3.5 w-3.5" aria-hidden="true" /> Toolkit
        </span>
        <h2 className="mt-4 text-2xl font-black leading-snug sm:text-3xl">不只是看动画，也能直接算、判读、写结论</h2>
        <p className="mt-3 leading-relaxed text-white/90">比例尺、坡度、人口密度、暴雨径流和读图检查清单，补足课堂讲题与实验报告需要。</p>
      </div>
      <div className="grid gap-3 p-5 sm:grid-cols-3 sm:p-6 md:grid-cols-1">
        {tiles.map(({ icon: Icon, title, line }) => (
          <div
            key={title}
            className="flex items-center gap-3 rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-3.5 transition group-hover:border-emerald-300/60"
          >
            <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-emerald-500/10 text-emerald-600 dark:text-emerald-300">
              <Icon className="h-5 w-5" aria-hidden="true" />
            </span>
            <span>
              <span className="block font-bold text-[var(--text-primary)]">{title}</span>
              <span className="block text-sm text-[var(--text-secondary)]">{line}</span>
            </span>
          </div>
        ))}
      </div>
    </Link>
  );
}

function ProgressCard({ progress }: { progress: ProgressView }) {
  return (
    <div className={`${card} flex items-center justify-between gap-6 p-6 sm:p-8`}>
      <div>
        <p className="inline-flex items-center gap-1.5 text-sm font-semibold text-emerald-700 dark:text-emerald-300">
          <TrendingUp className="h-4 w-4" aria-hidden="true" /> 学习进度
        </p>
        <h2 className="mt-2 text-xl font-black text-[var(--text-primary)] sm:text-2xl">
          已访问 {progress.visitedCount} / {progress.totalKnowledge} 个知识点
        </h2>
        <p className="mt-1 text-[var(--text-secondary)]">继续探索，完成全部课程模拟</p>
      </div>
      <div className="relative h-20 w-20 shrink-0 sm:h-24 sm:w-24" role="img" aria-label={`学习进度 ${progress.percentage}%`}>
        <svg viewBox="0 0 36 36" className="h-full w-full -rotate-90" aria-hidden="true">
          <defs>
            <linearGradient id="home-progress-arc" x1="0" y1="0" x2="1" y2="1">
              <stop offset="0%" stopColor="#06b6d4" />
              <stop offset="100%" stopColor="#22c55e" />
            </linearGradient>
          </defs>
          <circle cx="18" cy="18" r="15.9155" fill="none" stroke="#e2e8f0" strokeWidth="3" className="dark:opacity-30" />
          <circle
            cx="18"
            cy="18"
            r="15.9155"
            fill="none"
            stroke="url(#home-progress-arc)"
            strokeWidth="3"
            strokeLinecap="round"
            strokeDasharray={ringDash(progress.percentage)}
            opacity={progress.percentage > 0 ? 1 : 0}
          />
        </svg>
        <span className="absolute inset-0 flex items-center justify-center text-lg font-black text-[var(--text-primary)]" aria-hidden="true">
          {progress.percentage}%
        </span>
      </div>
    </div>
  );
}

export default function HomePage() {
  const painted = useFirstPaintDone();

  return (
    <div className="mx-auto max-w-7xl space-y-16 px-4 pb-20 pt-6 sm:px-6 sm:pt-8 lg:px-8">
      <HomeHero />

      <ToolboxTeaser />

      {painted && <BelowTheFirstScreen />}
    </div>
  );
}

/** The sections under the hero and the toolbox, drawn once the first screen has been painted. */
function BelowTheFirstScreen() {
  const reduced = useReducedMotion();
  // Read once, when the page is first shown.
  const [recentPoints] = useState(readRecentPoints);
  const [progress] = useState(readProgress);

  return (
    <>

      {recentPoints.length > 0 && (
        <section aria-labelledby="home-recent">
          <SectionHead id="home-recent" title="最近演示" line="快速回到刚打开过的模拟" />
          <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-4">
            {recentPoints.map((point, i) => (
              <motion.div key={point.id} {...fadeIn(reduced, 0.05 * i)}>
                <Link
                  to={`/knowledge/${point.id}`}
                  className={`${card} block h-full p-5 transition hover:-translate-y-0.5 hover:border-cyan-400/60 hover:shadow-md`}
                >
                  <span className="text-[11px] font-bold tracking-wider text-cyan-600 dark:text-cyan-300">Recently Opened</span>
                  <h3 className="mt-2 font-bold text-[var(--text-primary)]">{point.title}</h3>
                  <p className="mt-1 line-clamp-2 text-sm text-[var(--text-secondary)]">{point.description}</p>
                </Link>
              </motion.div>
            ))}
          </div>
        </section>
      )}

      {progress.totalKnowledge > 0 && <ProgressCard progress={progress} />}

      <section aria-labelledby="home-modules" {...offscreenLazy('58rem')}>
        <SectionHead id="home-modules" title="课程模块" line="按教材模块进入对应演示课题" />
        <div className="grid gap-6 sm:grid-cols-2 lg:grid-cols-3">
          {categories.map((category, i) => {
            const Icon = CATEGORY_ICONS[category.icon] ?? Globe;
            const count = category.subcategories.reduce((n, s) => n + s.knowledgePoints.length, 0);
            return (
              <motion.div key={category.id} {...fadeIn(reduced, 0.1 * (i + 3))}>
                <Link
                  to={`/category/${category.id}`}
                  className={`${card} group flex h-full flex-col overflow-hidden transition hover:-translate-y-1 hover:shadow-xl hover:shadow-cyan-900/10`}
                >
                  <ModuleCover cover={coverFor(category.id, category.name)} />
                  <div className="flex flex-1 flex-col p-5">
                    <div className="flex items-center gap-3">
                      <span className="flex h-11 w-11 items-center justify-center rounded-2xl bg-cyan-500/10 text-cyan-600 transition group-hover:bg-cyan-500 group-hover:text-white dark:text-cyan-300">
                        <Icon className="h-5 w-5" aria-hidden="true" />
                      </span>
                      <div>
                        <h3 className="text-lg font-bold text-[var(--text-primary)]">{category.name}</h3>
                        <p className="text-xs font-medium tracking-wider text-[var(--text-tertiary)]">Course Module</p>
                      </div>
                    </div>
                    <p className="mt-3 line-clamp-2 flex-1 text-sm leading-relaxed text-[var(--text-secondary)]">{category.description}</p>
                    <div className="mt-4 flex items-center justify-between border-t border-[var(--border-color)] pt-4">
                      <span className="text-sm font-semibold text-[var(--text-secondary)]">{count} 个知识点</span>
                      <span className="inline-flex items-center gap-0.5 rounded-full bg-emerald-500/10 px-3 py-1 text-sm font-semibold text-emerald-700 transition group-hover:bg-emerald-500 group-hover:text-white dark:text-emerald-300">
                        进入模块 <ChevronRight className="h-4 w-4" aria-hidden="true" />
                      </span>
                    </div>
                  </div>
                </Link>
              </motion.div>
            );
          })}
        </div>
      </section>

      <section aria-labelledby="home-exhibitions" {...offscreenLazy('38rem')}>
        <SectionHead
          id="home-exhibitions"
          caption="澜澜地理展厅"
          title="专题展厅"
          line="像参观展览一样，沿一条地理过程链完成整段演示。"
          aside={
            <Link
              to="/exhibitions"
              className="inline-flex items-center rounded-full border border-[var(--border-color)] bg-[var(--bg-secondary)] px-4 py-2 text-sm font-semibold text-[var(--text-primary)] transition hover:border-cyan-400 hover:text-cyan-600 dark:hover:text-cyan-300"
            >
              进入展厅 <ChevronRight className="h-4 w-4" aria-hidden="true" />
            </Link>
          }
        />
        <div className="grid grid-cols-2 gap-3 sm:gap-5 lg:grid-cols-4">
          {exhibitionRoutes.map((route, i) => (
            <motion.div key={route.id} {...fadeInOnView(reduced, 0.05 * i)}>
              <Link
                to={`/exhibitions/${route.id}`}
                className={`${card} group relative flex h-full flex-col overflow-hidden p-4 transition hover:-translate-y-1 hover:shadow-xl sm:p-5`}
              >
                <SoftGlow
                  className="-right-10 -top-10 h-32 w-32 transition group-hover:scale-125"
                  spread="-inset-20"
                  color={route.color}
                  alpha={0x38 / 255}
                />
                <div className="relative flex items-center justify-between gap-2">
                  <span className="truncate rounded-full px-2.5 py-0.5 text-[11px] font-bold" style={labelColors(route.color)}>
                    {route.theme}
                  </span>
                  <span className="font-mono text-sm font-black text-[var(--text-tertiary)]">{twoDigits(i + 1)}</span>
                </div>
                <span
                  className="relative mt-4 flex h-14 w-14 items-center justify-center rounded-full text-2xl font-black"
                  style={{ backgroundColor: route.color, color: inkOn(route.color), boxShadow: `0 10px 28px ${route.color}26, 0 0 0 6px ${route.color}26` }}
                  aria-hidden="true"
                >
                  {route.title.charAt(0)}
                </span>
                <h3 className="relative mt-4 font-bold leading-snug text-[var(--text-primary)]">{route.title}</h3>
                <p className="relative mt-1 line-clamp-2 flex-1 text-sm text-[var(--text-secondary)]">{route.description}</p>
                <p className={`relative mt-3 text-xs font-semibold ${DATA_INK_CLASS}`} style={dataInkStyle(route.color)}>
                  {route.stops.length} exhibits
                </p>
              </Link>
            </motion.div>
          ))}
        </div>
      </section>

      <section aria-labelledby="home-features" {...offscreenLazy('18rem')}>
        <SectionHead id="home-features" title="核心特性" line="面向发布与课堂使用的轻量平台" />
        <div className="grid gap-5 md:grid-cols-3">
          {(
            [
              { icon: Globe, title: '交互式演示', line: '地球运动、大气环流、水循环等知识点都有可交互的动态演示' },
              { icon: Sparkles, title: '按模块组织', line: '首页、必修一、必修二和选择性必修模块清晰分层' },
              { icon: Compass, title: '移动端适配', line: '响应式设计，手机、平板、电脑都能流畅使用' },
            ] as const
          ).map(({ icon: Icon, title, line }, i) => (
            <motion.div key={title} {...fadeInOnView(reduced, 0.08 * i)} className={`${card} p-6`}>
              <span className="flex h-12 w-12 items-center justify-center rounded-2xl bg-gradient-to-br from-cyan-500 to-emerald-500 text-white shadow-md shadow-cyan-500/20">
                <Icon className="h-6 w-6" aria-hidden="true" />
              </span>
              <h3 className="mt-4 text-lg font-bold text-[var(--text-primary)]">{title}</h3>
              <p className="mt-1 text-sm leading-relaxed text-[var(--text-secondary)]">{line}</p>
            </motion.div>
          ))}
        </div>
      </section>

      <section aria-labelledby="home-popular" {...offscreenLazy('13rem')}>
        <SectionHead id="home-popular" title="热门知识点" line="快速访问常用知识点" />
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-6">
          {POPULAR_POINTS.map(({ id, title, icon }) => {
            const Icon = POPULAR_ICONS[icon];
            return (
              <Link
                key={id}
                to={`/knowledge/${id}`}
                className={`${card} group flex flex-col items-center gap-2 p-5 text-center transition hover:-translate-y-0.5 hover:border-cyan-400/60 hover:shadow-md`}
              >
                <span className="flex h-11 w-11 items-center justify-center rounded-2xl bg-cyan-500/10 text-cyan-600 transition group-hover:bg-cyan-500 group-hover:text-white dark:text-cyan-300">
                  <Icon className="h-5 w-5" aria-hidden="true" />
                </span>
                <span className="font-semibold text-[var(--text-primary)]">{title}</span>
              </Link>
            );
          })}
        </div>
      </section>
    </>
  );
}
