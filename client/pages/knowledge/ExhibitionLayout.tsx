import type { LucideIcon } from 'lucide-react';
import { motion } from 'framer-motion';
import { Link } from 'react-router-dom';
import { ChevronLeft, ChevronRight, Eye, Flag, GraduationCap, Lightbulb, MapPin, Sparkles } from 'lucide-react';
import type { ExhibitionRoute, ExhibitionStop } from '../../data/exhibitions';
import { labelColors } from '../../lib/display';
import Breadcrumb from './Breadcrumb';
import { CardHeading, DemoCardHeader, HeroKeywords, exhibitionHeading } from './LayoutParts';
import { guideHint, readableTextOn, stopHref, type KnowledgePageModel } from './knowledgeModel';
import { SimulationSlot } from './SimulationSlot';

const panel = 'rounded-3xl border border-white/10 bg-slate-900/90 text-slate-100 shadow-xl shadow-slate-950/20';

interface NeighbourTileProps {
  routeId: string;
  label: string;
  stop: ExhibitionStop | undefined;
  /** Shown instead at the route's start or end. */
  endText: string;
}

/** The stop before or after the current one in the narrative chain. */
function NeighbourTile({ routeId, label, stop, endText }: NeighbourTileProps) {
  if (!stop) {
    return (
      <div className="flex items-center justify-center rounded-2xl border border-dashed border-white/10 p-4 text-sm text-slate-400">{endText}</div>
    );
  }
  return (
    <Link
      to={stopHref(routeId, stop.knowledgeId)}
      className="rounded-2xl border border-white/10 bg-slate-950/50 p-4 transition-colors hover:border-amber-400/40"
    >
      <div className="text-xs font-bold text-slate-400">{label}</div>
      <div className="mt-1 font-semibold text-white">{stop.title}</div>
      <div className="mt-1 text-sm text-slate-400">{stop.focus}</div>
    </Link>
  );
}

interface ExhibitionLayoutProps {
  model: KnowledgePageModel;
  onPresent: () => void;
}

/** A stop on an exhibition route: route progress, the exhibit with its guide cards and the narrative chain. */
export default function ExhibitionLayout({ model, onPresent }: ExhibitionLayoutProps) {
  const route = model.route as ExhibitionRoute;
  const stop = model.stop as ExhibitionStop;
  const index = model.stopIndex;
  const number = index + 1;
  const total = route.stops.length;
  const previousStop = index > 0 ? route.stops[index - 1] : undefined;
  const nextStop = index + 1 < total ? route.stops[index + 1] : undefined;
  const routeHref = `/exhibitions/${route.id}`;
  const onRoute = readableTextOn(route.color);
  // Violet is darkened a little under its white label text.
  const routeFill = labelColors(route.color).backgroundColor;

  const sideCards: ReadonlyArray<{ icon: LucideIcon; title: string; text: string; delay: number }> = [
    { icon: MapPin, title: '现场观察', text: stop.scene, delay: 0.2 },
    { icon: Eye, title: '证据收集', text: stop.evidence, delay: 0.3 },
    { icon: Lightbulb, title: '探究焦点', text: stop.focus, delay: 0.4 },
  ];

  return (
    <div className="space-y-6" data-layout="exhibition">
      <Breadcrumb
        items={[
          { label: '首页', to: '/' },
          { label: '专题展厅', to: '/exhibitions' },
          { label: route.title, to: routeHref },
          { label: `第${number}站` },
        ]}
        linkClass="text-[var(--text-secondary)] hover:text-amber-600 dark:hover:text-amber-300"
        currentClass="font-semibold text-[var(--text-primary)]"
        separatorClass="text-[var(--text-tertiary)]"
      />

      {/* Slides into place without fading: its text is painted in the first frame. */}
      <motion.header
        className={`${panel} relative overflow-hidden p-6 sm:p-8`}
        initial={{ y: 10 }}
        animate={{ y: 0 }}
        transition={{ duration: 0.4 }}
      >
        <div
          className="pointer-events-none absolute -right-16 -top-24 h-72 w-72 rounded-full blur-3xl"
          style={{ background: `${route.color}38` }}
          aria-hidden="true"
        />
        <div className="relative flex flex-wrap items-center gap-3">
          <span className="inline-flex items-center gap-1.5 rounded-full border border-amber-400/40 bg-amber-400/15 px-3 py-1 text-xs font-bold text-amber-300">
            <Sparkles className="h-3.5 w-3.5" aria-hidden="true" />
            展区
          </span>
          <span className="text-sm font-semibold tabular-nums text-amber-200">
            第 {number} / {total} 站
          </span>
          <span className="rounded-full px-3 py-1 text-xs font-bold shadow-sm" style={{ background: routeFill, color: onRoute }}>
            {route.theme}
          </span>
          <span className="ml-auto text-sm font-medium text-slate-300">{route.title}</span>
        </div>
        <h1 className="relative mt-4 text-3xl font-extrabold tracking-tight text-white sm:text-4xl">{stop.title}</h1>
        <p className="relative mt-3 max-w-3xl text-lg leading-relaxed text-amber-100/90">{stop.focus}</p>
        <HeroKeywords keywords={model.point.keywords} chipClass="border-amber-400/30 bg-amber-400/10 text-amber-100" />
      </motion.header>

      <section className={`${panel} p-5`} aria-labelledby="route-progress-heading">
        <CardHeading icon={Flag} tone={exhibitionHeading} id="route-progress-heading">
          导览路线进度
        </CardHeading>
        <ol className="mt-4 flex flex-wrap gap-2">
          {route.stops.map((s, i) => {
            const state = i === index ? 'current' : i < index ? 'earlier' : 'later';
            const tone =
              state === 'current'
                ? 'border-amber-300 bg-amber-400 text-slate-950 shadow-md shadow-amber-500/20'
                : state === 'earlier'
                  ? 'border-amber-400/30 bg-amber-400/15 text-amber-100 hover:bg-amber-400/25'
                  : 'border-white/10 bg-white/[0.03] text-slate-400 hover:text-slate-200';
            const disc =
              state === 'current'
                ? { background: routeFill, color: onRoute }
                : state === 'earlier'
                  ? { background: `${route.color}40`, color: '#fef3c7' }
                  : { background: 'transparent', color: 'inherit', boxShadow: 'inset 0 0 0 1px rgba(148, 163, 184, 0.35)' };
            return (
              <li key={`${s.knowledgeId}-${i}`}>
                <Link
                  to={stopHref(route.id, s.knowledgeId)}
                  aria-current={state === 'current' ? 'step' : undefined}
                  aria-label={`第 ${i + 1} 站：${s.title}`}
                  data-stop-state={state}
                  className={`flex items-center gap-2 rounded-full border py-1 pl-1 pr-1 text-sm font-semibold transition-colors sm:pr-4 ${tone}`}
                >
                  <span className="flex h-7 w-7 items-center justify-center rounded-full text-xs font-bold tabular-nums" style={disc}>
                    {i + 1}
                  </span>
                  <span className="hidden sm:inline">{s.title}</span>
                </Link>
              </li>
            );
          })}
        </ol>
      </section>

      <div className="grid gap-6 lg:grid-cols-[minmax(0,1fr)_340px]">
        <section className={`${panel} min-w-0 p-4 sm:p-6`} aria-labelledby="exhibit-heading">
          <DemoCardHeader
            icon={Eye}
            tone={exhibitionHeading}
            id="exhibit-heading"
            title="展项演示"
            presentLabel="全屏导览"
            presentClass="border border-amber-300 bg-amber-400 px-4 py-1.5 text-slate-950 hover:bg-amber-300"
            onPresent={onPresent}
          />
          <SimulationSlot key={`${model.point.id}:exhibition:${route.id}`} knowledgeId={model.point.id} placeholder="加载展项..." dark />
        </section>

        <aside className="space-y-4">
          {sideCards.map(({ icon, title, text, delay }) => (
            <motion.section
              key={title}
              className={`${panel} p-5`}
              initial={{ opacity: 0, x: 16 }}
              animate={{ opacity: 1, x: 0 }}
              transition={{ duration: 0.35, delay }}
            >
              <CardHeading icon={icon} tone={exhibitionHeading}>{title}</CardHeading>
              <p className="mt-3 text-sm leading-relaxed text-slate-300">{text}</p>
            </motion.section>
          ))}
        </aside>
      </div>

      <section className={`${panel} p-5 sm:p-6`}>
        <CardHeading icon={Flag} tone={exhibitionHeading}>叙事链路</CardHeading>
        <div className="mt-4 grid gap-3 md:grid-cols-3">
          <NeighbourTile routeId={route.id} label="上一站" stop={previousStop} endText="路线起点" />
          <div className="rounded-2xl border border-amber-400/40 bg-amber-400/10 p-4">
            <div className="text-xs font-bold text-amber-300">当前站</div>
            <div className="mt-1 font-semibold text-white">{stop.title}</div>
            <div className="mt-1 text-sm text-amber-100/80">{stop.focus}</div>
          </div>
          <NeighbourTile routeId={route.id} label="下一站" stop={nextStop} endText="路线终点" />
        </div>
      </section>

      <nav className={`${panel} flex flex-wrap items-center justify-between gap-3 p-4`} aria-label="展项切换">
        {previousStop ? (
          <Link
            to={stopHref(route.id, previousStop.knowledgeId)}
            className="inline-flex items-center gap-1.5 rounded-full border border-white/15 bg-white/5 px-4 py-2 text-sm font-semibold text-slate-100 transition-colors hover:bg-white/10"
          >
            <ChevronLeft className="h-4 w-4" aria-hidden="true" />
            上一站：{previousStop.title}
          </Link>
        ) : (
          <span className="px-2 text-sm text-slate-400">已是第一站</span>
        )}
        {nextStop ? (
          <Link
            to={stopHref(route.id, nextStop.knowledgeId)}
            className="inline-flex items-center gap-1.5 rounded-full px-4 py-2 text-sm font-semibold shadow-md transition-opacity hover:opacity-90"
            style={{ background: routeFill, color: onRoute }}
          >
            下一站：{nextStop.title}
            <ChevronRight className="h-4 w-4" aria-hidden="true" />
          </Link>
        ) : (
          <Link
            to={routeHref}
            className="inline-flex items-center gap-1.5 rounded-full border border-amber-300 bg-amber-400 px-4 py-2 text-sm font-semibold text-slate-950 transition-colors hover:bg-amber-300"
          >
            返回展厅概览
            <ChevronRight className="h-4 w-4" aria-hidden="true" />
          </Link>
        )}
      </nav>

      <section className={`${panel} flex gap-3 p-5`}>
        <GraduationCap className="mt-0.5 h-5 w-5 shrink-0 text-amber-400" aria-hidden="true" />
        <div>
          <h2 className="text-base font-bold text-white">导览提示</h2>
          <p className="mt-2 text-sm leading-relaxed text-slate-300">{guideHint(route.title, number)}</p>
        </div>
      </section>
    </div>
  );
}
