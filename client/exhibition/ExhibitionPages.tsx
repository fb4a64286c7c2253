import { useRef } from 'react';
import { Link, useParams } from 'react-router-dom';
import { motion, useReducedMotion } from 'framer-motion';
import { ArrowRight, Lightbulb, Sparkles } from 'lucide-react';
import { exhibitionRoutes, getExhibitionById, type ExhibitionRoute } from '../data/exhibitions';
import { DATA_INK_CLASS, dataInkStyle, labelColors, twoDigits } from '../lib/display';
import { fadeIn, riseIn } from '../lib/motion';
import { BackBreadcrumb } from '../lib/PageParts';
import { SoftGlow } from '../lib/SoftGlow';
import { useInViewport } from '../lib/useInViewport';
import { ThemeIllustration } from './ThemeIllustration';
import { hallDiscs, resolveRoute, stopHref, themeFor, withAlpha } from './exhibitionModel';
import './exhibition.css';

function HallCard({ route, index }: { route: ExhibitionRoute; index: number }) {
  const reduced = useReducedMotion();
  const ref = useRef<HTMLDivElement>(null);
  const shown = useInViewport(ref);
  const theme = themeFor(route.id);
  return (
    <motion.div ref={ref} {...fadeIn(reduced, 0.1 * index, { y: 24 })} className={shown ? '' : 'exhibition-paused'}>
      <Link
        to={`/exhibitions/${route.id}`}
        className="group relative flex h-full flex-col overflow-hidden rounded-[1.75rem] border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-md shadow-slate-900/5 transition duration-300 hover:-translate-y-1.5 hover:shadow-2xl hover:shadow-slate-900/15"
      >
        <span
          aria-hidden="true"
          className="pointer-events-none absolute inset-0 z-10 opacity-0 transition duration-500 group-hover:opacity-100"
          style={{ background: `radial-gradient(circle at 70% 20%, ${withAlpha(theme.glow, '18')}, transparent 60%)` }}
        />
        <div className="relative h-56 overflow-hidden">
          <div className={`absolute inset-0 bg-gradient-to-br opacity-40 ${theme.wash}`} aria-hidden="true" />
          <ThemeIllustration routeId={route.id} large className="absolute inset-0" />
          <span className="absolute left-4 top-4 rounded-full bg-white/90 px-3 py-1 text-xs font-bold text-slate-700 shadow-sm">{theme.label}</span>
          <span className="exhibition-pill-pulse absolute right-4 top-4 rounded-full bg-slate-900/85 px-3 py-1 text-xs font-bold text-white shadow">
            ✦ 展 {index + 1}
          </span>
          <div className="absolute bottom-4 left-4 flex gap-2" aria-hidden="true">
            {hallDiscs(route.stops.length).map((n, k) => (
              <span
                key={n}
                className="exhibition-disc-pulse flex h-7 w-7 items-center justify-center rounded-full border-2 border-white text-xs font-bold shadow-md"
                style={{ ...labelColors(route.color), animationDelay: `${0.5 * k}s` }}
              >
                {n}
              </span>
            ))}
          </div>
        </div>
        <div className="relative flex flex-1 flex-col p-5 sm:p-6">
          <div className="flex flex-wrap items-center gap-2">
            <span className="rounded-full px-2.5 py-0.5 text-xs font-bold" style={labelColors(route.color)}>
              {route.theme}
            </span>
            <span className="text-xs font-medium text-[var(--text-tertiary)]">{route.stops.length} 个展区</span>
          </div>
          <h3 className="mt-3 text-xl font-black text-[var(--text-primary)]">{route.title}</h3>
          <p className={`mt-1 text-sm font-semibold ${DATA_INK_CLASS}`} style={dataInkStyle(route.color)}>
            {route.subtitle}
          </p>
          <p className="mt-2 line-clamp-2 text-sm leading-relaxed text-[var(--text-secondary)]">{route.description}</p>
          <span className="mt-auto inline-flex items-center gap-1.5 self-end rounded-full bg-slate-900 px-4 py-2 text-sm font-semibold text-white transition group-hover:gap-2.5 dark:bg-white dark:text-slate-900">
            进入展厅
            <ArrowRight className="h-4 w-4" aria-hidden="true" />
          </span>
        </div>
      </Link>
    </motion.div>
  );
}

export default function ExhibitionPage() {
  const reduced = useReducedMotion();
  return (
    <div className="pb-20">
      <section className="relative overflow-hidden bg-gradient-to-br from-slate-950 via-slate-900 to-cyan-950 text-white">
        <SoftGlow className="-left-20 top-0 h-80 w-80" color="#06b6d4" alpha={0.25} />
        <SoftGlow className="-bottom-24 right-10 h-80 w-80" color="#fbbf24" alpha={0.2} />
        <svg aria-hidden="true" className="pointer-events-none absolute inset-0 h-full w-full" viewBox="0 0 1200 400" preserveAspectRatio="xMidYMid slice">
          <g fill="none" stroke="#ffffff" strokeOpacity="0.06">
            <circle cx="980" cy="120" r="90" />
            <circle cx="980" cy="120" r="160" />
            <circle cx="980" cy="120" r="240" />
            <circle cx="160" cy="360" r="120" />
            <circle cx="160" cy="360" r="200" />
          </g>
        </svg>
        <div className="relative mx-auto max-w-7xl px-4 py-14 sm:px-6 sm:py-20 lg:px-8">
          <BackBreadcrumb to="/" label="首页" current="专题展厅" separator="slash" tone="dark" />
          <motion.span
            {...riseIn(reduced, 0.05, { y: 8 })}
            className="mt-8 inline-flex items-center gap-1.5 rounded-full border border-white/20 bg-white/10 px-3.5 py-1 text-xs font-semibold tracking-wide text-cyan-100 backdrop-blur"
          >
            <Sparkles className="h-3.5 w-3.5 text-amber-300" aria-hidden="true" /> Gallery · Museum
          </motion.span>
          <motion.h1 {...riseIn(reduced, 0.12)} className="mt-4 text-4xl font-black tracking-tight sm:text-5xl">
            专题展厅
          </motion.h1>
          <motion.p {...riseIn(reduced, 0.2)} className="mt-4 max-w-2xl text-base leading-relaxed text-slate-300 sm:text-lg">
            如同参观博物馆——每条路线将多个模拟串联成完整地理叙事，从起因到结果，一路探索。
          </motion.p>
          <div className="mt-6 flex flex-wrap gap-2">
            {['证据链路', '沉浸导览', '整课串联'].map((chip, i) => (
              <motion.span
                key={chip}
                {...fadeIn(reduced, 0.3 + 0.1 * i, { x: -16 })}
                className="rounded-full border border-white/15 bg-white/5 px-3.5 py-1.5 text-sm text-slate-200"
              >
                {chip}
              </motion.span>
            ))}
          </div>
        </div>
      </section>

      <div className="mx-auto max-w-7xl px-4 sm:px-6 lg:px-8">
        <div className="mb-6 mt-12 flex flex-wrap items-end justify-between gap-3">
          <div>
            <p className="text-xs font-bold tracking-[0.22em] text-cyan-600 dark:text-cyan-300">Select Exhibition</p>
            <h2 className="mt-1 text-2xl font-black text-[var(--text-primary)] sm:text-3xl">选择一条导览路线</h2>
          </div>
          <span className="rounded-full border border-[var(--border-color)] bg-[var(--bg-secondary)] px-4 py-1.5 text-sm font-semibold text-[var(--text-secondary)]">
            {exhibitionRoutes.length} 条路线
          </span>
        </div>
        <div className="grid gap-6 md:grid-cols-2">
          {exhibitionRoutes.map((route, i) => (
            <HallCard key={route.id} route={route} index={i} />
          ))}
        </div>
      </div>
    </div>
  );
}

export function ExhibitionDetailPage() {
  const { exhibitionId } = useParams();
  const reduced = useReducedMotion();
  const route = resolveRoute(exhibitionId, exhibitionRoutes, (id) => getExhibitionById(id) ?? undefined);
  if (!route) return null;
  const theme = themeFor(route.id);
  const stops = route.stops.length;

  return (
    <div className="min-h-screen bg-slate-950 pb-20 text-white">
      <section className="relative overflow-hidden border-b border-white/10">
        <div
          aria-hidden="true"
          className="pointer-events-none absolute -left-32 -top-32 h-96 w-96 rounded-full blur-3xl"
          style={{ backgroundColor: withAlpha(route.color, '30') }}
        />
        <div className="relative mx-auto max-w-7xl px-4 py-10 sm:px-6 sm:py-14 lg:px-8">
          <BackBreadcrumb to="/exhibitions" label="专题展厅" current={route.title} separator="slash" tone="dark" />
          <motion.div key={route.id} {...fadeIn(reduced, 0, { y: 12 })} className="mt-8 grid items-center gap-8 lg:grid-cols-[1.2fr_1fr]">
            <div>
              <span
                className="inline-block rounded-full border px-3 py-1 text-xs font-bold"
                style={{ borderColor: withAlpha(route.color, '60'), backgroundColor: withAlpha(route.color, '25'), color: route.color }}
              >
                {route.theme}
              </span>
              <h1 className="mt-4 text-3xl font-black leading-tight sm:text-4xl">{route.title}</h1>
              <p className="mt-2 text-lg font-semibold" style={{ color: route.color }}>
                {route.subtitle}
              </p>
              <p className="mt-4 max-w-2xl leading-relaxed text-slate-300">{route.description}</p>
              <div className="mt-5 flex flex-wrap gap-2">
                <span className="rounded-full border border-white/15 bg-white/5 px-3 py-1 text-sm text-slate-200">{stops} 个展区</span>
                <span className="rounded-full border border-white/15 bg-white/5 px-3 py-1 text-sm text-slate-200">导览路线</span>
              </div>
            </div>
            <div className="relative h-56 overflow-hidden rounded-3xl border border-white/10 bg-white/5 shadow-2xl sm:h-64">
              <div className={`absolute inset-0 bg-gradient-to-br opacity-20 ${theme.wash}`} aria-hidden="true" />
              <ThemeIllustration routeId={route.id} className="absolute inset-0" />
              <div className="absolute inset-x-0 bottom-0 flex items-center justify-between bg-gradient-to-t from-slate-950/90 to-transparent px-5 pb-4 pt-10 text-sm">
                <span className="font-bold" style={{ color: theme.glow }}>
                  {theme.label}
                </span>
                <span className="text-slate-300">{stops} 站导览</span>
              </div>
            </div>
          </motion.div>
        </div>
      </section>

      <div className="mx-auto max-w-7xl px-4 sm:px-6 lg:px-8">
        <div className="mb-6 mt-12 flex items-center gap-3">
          <span className="h-6 w-1.5 rounded-full" style={{ backgroundColor: route.color }} aria-hidden="true" />
          <h2 className="text-2xl font-black">展览路线</h2>
          <span className="ml-auto text-sm text-slate-400">{stops} 站</span>
        </div>
        <ol className="relative space-y-4">
          <span aria-hidden="true" className="absolute bottom-10 left-[3.25rem] top-10 hidden w-px bg-gradient-to-b from-white/5 via-white/20 to-white/5 md:block" />
          {route.stops.map((stop, k) => (
            <motion.li key={`${route.id}/${stop.knowledgeId}`} {...fadeIn(reduced, 0.08 * k, { x: -24 })} className="relative">
              <Link
                to={stopHref(route.id, stop)}
                className="group grid grid-cols-[auto_minmax(0,1fr)] items-center gap-4 rounded-3xl border border-white/10 bg-slate-900 p-4 transition hover:border-white/25 hover:bg-[#16233a] sm:p-5 md:grid-cols-[auto_minmax(0,1fr)_minmax(0,1.25fr)_auto] md:gap-6"
              >
                <span
                  className="flex h-14 w-14 items-center justify-center rounded-2xl border font-mono text-lg font-black md:h-16 md:w-16 md:text-xl"
                  style={{
                    backgroundColor: withAlpha(route.color, '40'),
                    borderColor: route.color,
                    boxShadow: `0 0 24px ${withAlpha(route.color, '20')}`,
                  }}
                >
                  {twoDigits(k + 1)}
                </span>
                <div>
                  <p className="text-xs font-semibold tracking-wider text-slate-400">展区 {k + 1}</p>
                  <h3 className="mt-1 text-lg font-bold">{stop.title}</h3>
                  <p className="mt-1 text-sm text-slate-300">{stop.focus}</p>
                </div>
                <div className="col-span-2 rounded-2xl border border-white/10 bg-slate-950/60 p-4 text-sm md:col-span-1">
                  <p className="text-xs font-semibold text-slate-400">现场观察</p>
                  <p className="mt-1 text-slate-200">{stop.scene}</p>
                  <div className="my-3 h-px bg-white/10" />
                  <p className="text-xs font-semibold text-slate-400">证据</p>
                  <p className="mt-1 text-slate-200">{stop.evidence}</p>
                </div>
                <span
                  className="col-span-2 inline-flex w-fit items-center gap-1 justify-self-start rounded-full px-4 py-2 text-sm font-bold shadow-lg transition group-hover:scale-105 md:col-span-1 md:justify-self-end"
                  style={labelColors(route.color)}
                >
                  进入 <ArrowRight className="h-4 w-4" aria-hidden="true" />
                </span>
              </Link>
            </motion.li>
          ))}
        </ol>
        <div className="mt-10 flex gap-4 rounded-3xl border border-amber-300/20 bg-amber-400/[0.07] p-5 sm:p-6">
          <Lightbulb className="h-6 w-6 shrink-0 text-amber-300" aria-hidden="true" />
          <div>
            <h2 className="font-bold text-amber-200">导览提示</h2>
            <p className="mt-1 leading-relaxed text-slate-300">
              建议按编号依次进入展项：先观察现象，再调节变量，最后回到路线解释链，形成一段完整讲解。
            </p>
          </div>
        </div>
      </div>
    </div>
  );
}
