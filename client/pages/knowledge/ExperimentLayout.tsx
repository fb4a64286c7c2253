import type { LucideIcon } from 'lucide-react';
import { motion } from 'framer-motion';
import {
  AlertTriangle,
  BarChart3,
  ClipboardList,
  Download,
  Eye,
  FlaskConical,
  Lightbulb,
  PenLine,
  SlidersHorizontal,
} from 'lucide-react';
import { useCallback, useRef, useState } from 'react';
import {
  SimulationReadingsContext,
  experimentSteps,
  type SimulationReading,
  type SimulationReadingsSink,
} from '../../simulation/SimulationContext';
import Breadcrumb from './Breadcrumb';
import { CardHeading, DemoCardHeader, HeroKeywords, ProcessCard, experimentHeading, pointCrumbs } from './LayoutParts';
import { labNumber, type KnowledgePageModel } from './knowledgeModel';
import { SimulationSlot } from './SimulationSlot';

const inquirySteps: ReadonlyArray<{ label: string; icon: LucideIcon; tone: string }> = [
  { label: '提出问题', icon: ClipboardList, tone: 'border-lime-400/40 bg-lime-400/10 text-lime-300' },
  { label: '调整变量', icon: SlidersHorizontal, tone: 'border-emerald-400/40 bg-emerald-400/10 text-emerald-300' },
  { label: '观察过程', icon: Eye, tone: 'border-cyan-400/40 bg-cyan-400/10 text-cyan-300' },
  { label: '对比结果', icon: BarChart3, tone: 'border-amber-400/40 bg-amber-400/10 text-amber-300' },
  { label: '得出结论', icon: Lightbulb, tone: 'border-rose-400/40 bg-rose-400/10 text-rose-300' },
];

const notebookTones: ReadonlyArray<{ bar: string; text: string }> = [
  { bar: 'bg-lime-400', text: 'text-lime-300' },
  { bar: 'bg-amber-400', text: 'text-amber-300' },
  { bar: 'bg-rose-400', text: 'text-rose-300' },
  { bar: 'bg-cyan-400', text: 'text-cyan-300' },
];

/**
 * Share of a reading's bar in the notebook: only plain indices and
 * percentages (0 to 100) get a bar; a temperature, a length or a word does not.
 */
function notebookShare(value: string): number | null {
  const match = /^(-?\d+(?:\.\d+)?)\s*%?$/.exec(value.trim());
  if (!match) return null;
  const n = Number(match[1]);
  return n >= 0 && n <= 100 ? n / 100 : null;
}

/**
 * Keeps the bench's latest readings for the notebook while handing them on to
 * the report. One stable sink per group, so views do not re-report on every render.
 */
function useNotebookSinks(readingsSink: ((group: string) => SimulationReadingsSink) | undefined) {
  const [readings, setReadings] = useState<Readonly<Record<string, readonly SimulationReading[]>>>({});
  const sinks = useRef(new Map<string, SimulationReadingsSink>());
  const parent = useRef(readingsSink);
  parent.current = readingsSink;
  const sinkFor = useCallback((group: string): SimulationReadingsSink => {
    let sink = sinks.current.get(group);
    if (!sink) {
      sink = (list) => {
        parent.current?.(group)(list);
        setReadings((old) => {
          const next = { ...old };
          if (list) next[group] = list;
          else delete next[group];
          return next;
        });
      };
      sinks.current.set(group, sink);
    }
    return sink;
  }, []);
  return { readings, sinkFor };
}

const panel = 'rounded-3xl border border-white/10 bg-slate-900/90 text-slate-100 shadow-xl shadow-slate-950/20';
const button =
  'inline-flex items-center gap-1.5 rounded-full border px-3.5 py-1.5 text-sm font-semibold transition-colors disabled:cursor-not-allowed disabled:opacity-50';

interface ExperimentLayoutProps {
  model: KnowledgePageModel;
  comparing: boolean;
  onToggleCompare: () => void;
  onExport: () => void;
  onPresent: () => void;
  /** Where the views of a compare group ('' for the single bench) hand their readings for the report. */
  readingsSink?: (group: string) => SimulationReadingsSink;
}

/** The experiment bench: inquiry strip, hero, bench with compare and report export, notebook and conclusion. */
export default function ExperimentLayout({ model, comparing, onToggleCompare, onExport, onPresent, readingsSink }: ExperimentLayoutProps) {
  const { point, category, note } = model;
  const { readings, sinkFor } = useNotebookSinks(readingsSink);
  const groupA = 'A 组：基准方案';
  const notebook = (comparing ? readings[groupA] : readings['']) ?? [];
  return (
    <div className="space-y-6" data-layout="experiment">
      <Breadcrumb
        items={pointCrumbs(point, category)}
        linkClass="text-[var(--text-secondary)] hover:text-lime-600 dark:hover:text-lime-300"
        currentClass="font-semibold text-[var(--text-primary)]"
        separatorClass="text-[var(--text-tertiary)]"
      />


      {/* Slides into place without fading: its text is painted in the first frame. */}
      <motion.header
        className={`${panel} relative overflow-hidden p-5 sm:px-7 sm:py-5`}
        initial={{ y: 10 }}
        animate={{ y: 0 }}
        transition={{ duration: 0.4 }}
      >
        <div className="pointer-events-none absolute -right-10 -top-24 h-64 w-64 rounded-full bg-lime-400/10 blur-3xl" aria-hidden="true" />
        <div className="relative flex flex-wrap items-center gap-3">
          <span className="inline-flex items-center gap-1.5 rounded-full border border-lime-400/40 bg-lime-400/15 px-3 py-1 text-xs font-bold text-lime-300">
            <FlaskConical className="h-3.5 w-3.5" aria-hidden="true" />
            实验
          </span>
          <span className="font-mono text-xs tracking-wider text-slate-400">编号：{labNumber(point.id)}</span>
          <span className="ml-auto text-sm font-medium text-slate-300">{category?.name ?? ''}</span>
        </div>
        <h1 className="relative mt-2 text-2xl font-extrabold tracking-tight text-white sm:text-3xl">实验：{point.title}</h1>
        <p className="relative mt-2 max-w-3xl leading-relaxed text-slate-300">{point.description}</p>
        <HeroKeywords keywords={point.keywords} chipClass="border-lime-400/30 bg-lime-400/10 text-lime-200" />
        {/* The inquiry steps ride in the header, so the bench starts on the first screen. */}
        <ol className="relative mt-4 flex items-center overflow-x-auto pb-1" aria-label="实验步骤">
          {inquirySteps.map(({ label, icon: Icon, tone }, i) => (
            <motion.li
              key={label}
              className="flex shrink-0 items-center"
              initial={{ opacity: 0, y: 6 }}
              animate={{ opacity: 1, y: 0 }}
              transition={{ duration: 0.3, delay: 0.08 * i }}
            >
              {i > 0 ? <span aria-hidden="true" className="mx-1.5 block h-0.5 w-4 rounded-full bg-white/15 sm:w-6" /> : null}
              <span className={`inline-flex items-center gap-1.5 rounded-full border px-3 py-1 text-sm font-semibold ${tone}`}>
                <Icon className="h-4 w-4" aria-hidden="true" />
                {label}
              </span>
            </motion.li>
          ))}
        </ol>
      </motion.header>

      <div className="grid gap-6 lg:grid-cols-[minmax(0,1fr)_320px]">
        <section className={`${panel} min-w-0 p-4 sm:p-6`} aria-labelledby="bench-heading">
          <DemoCardHeader
            icon={FlaskConical}
            tone={experimentHeading}
            id="bench-heading"
            title="实验台"
            presentLabel="演示"
            presentClass={`${button} border-white/15 bg-white/5 text-slate-100 hover:bg-white/10`}
            onPresent={onPresent}
            extraButtons={
              <>
                <button
                  type="button"
                  aria-pressed={comparing}
                  onClick={onToggleCompare}
                  className={`${button} ${
                    comparing
                      ? 'border-lime-300 bg-lime-400 text-slate-950 hover:bg-lime-300'
                      : 'border-lime-400/40 bg-lime-400/10 text-lime-200 hover:bg-lime-400/20'
                  }`}
                >
                  <SlidersHorizontal className="h-4 w-4" aria-hidden="true" />
                  {comparing ? '关闭对比' : '对比实验'}
                </button>
                <button type="button" onClick={onExport} disabled={!note} className={`${button} border-white/15 bg-white/5 text-slate-100 hover:bg-white/10`}>
                  <Download className="h-4 w-4" aria-hidden="true" />
                  导出报告
                </button>
              </>
            }
          />
          {comparing ? (
            // Stacked: side by side, each group would shrink its scene text and sliders out of reading at any width this page reaches.
            <div className="grid gap-5">
              {(
                [
                  ['a', groupA, 'text-lime-300 border-lime-400/30'],
                  ['b', 'B 组：调整变量', 'text-amber-300 border-amber-400/30'],
                ] as const
              ).map(([group, heading, tone]) => (
                <section key={group} className={`min-w-0 rounded-2xl border bg-slate-950/40 p-3 sm:p-4 ${tone}`} aria-label={heading}>
                  <h3 className="mb-3 text-sm font-bold">{heading}</h3>
                  <SimulationReadingsContext.Provider value={sinkFor(heading)}>
                    <SimulationSlot key={`${point.id}:experiment:${group}`} knowledgeId={point.id} placeholder="加载实验台..." dark />
                  </SimulationReadingsContext.Provider>
                </section>
              ))}
            </div>
          ) : (
            <SimulationReadingsContext.Provider value={sinkFor('')}>
              <SimulationSlot key={`${point.id}:experiment`} knowledgeId={point.id} placeholder="加载实验台..." dark />
            </SimulationReadingsContext.Provider>
          )}
        </section>

        <aside className="space-y-4">
          <section className={`${panel} p-5`}>
            <CardHeading icon={ClipboardList} tone={experimentHeading}>实验假设</CardHeading>
            <p className="mt-3 text-sm leading-relaxed text-slate-300">
              {note?.background ?? '提出假设，预测变量变化对结果的影响方向。'}
            </p>
          </section>
          <section className={`${panel} p-5`}>
            <CardHeading icon={SlidersHorizontal} tone={experimentHeading}>实验方案</CardHeading>
            <p className="mt-3 text-sm leading-relaxed text-slate-300">{note?.method ?? '控制单一变量，改变主导因素，记录响应。'}</p>
          </section>
          <section className={`${panel} p-5`}>
            <CardHeading icon={PenLine} tone={experimentHeading}>实验记录本</CardHeading>
            {notebook.length > 0 ? (
              <ul className="mt-4 space-y-3" aria-label={comparing ? `${groupA}读数` : '当前读数'}>
                {notebook.map((row, i) => {
                  const tone = notebookTones[i % notebookTones.length];
                  const share = notebookShare(row.value);
                  return (
                    <li key={row.label}>
                      <div className="flex items-center justify-between gap-3 text-sm">
                        <span className="font-medium text-slate-200">{row.label}</span>
                        <span className={`text-right font-mono tabular-nums ${tone.text}`}>{row.value}</span>
                      </div>
                      {share !== null ? (
                        <div className="mt-1.5 h-2 overflow-hidden rounded-full bg-slate-800" aria-hidden="true">
                          <div className={`h-full rounded-full ${tone.bar}`} style={{ width: `${share * 100}%` }} />
                        </div>
                      ) : null}
                    </li>
                  );
                })}
              </ul>
            ) : (
              <p className="mt-3 text-sm text-slate-400">调节实验台上的变量，读数会记录在这里。</p>
            )}
            <p className="mt-4 flex items-start gap-2 rounded-2xl border border-amber-400/30 bg-amber-400/10 p-3 text-xs leading-relaxed text-amber-100">
              <motion.span
                className="mt-0.5 shrink-0"
                animate={{ scale: [1, 1.15, 1] }}
                transition={{ duration: 1.5, repeat: Infinity, ease: 'easeInOut' }}
              >
                <AlertTriangle className="h-4 w-4 text-amber-400" aria-hidden="true" />
              </motion.span>
              注意：当数值超过临界阈值时，系统会发出警报提示
            </p>
          </section>
        </aside>
      </div>

      <section className={`${panel} p-5 sm:p-6`}>
        <CardHeading icon={BarChart3} tone={experimentHeading}>实验结论</CardHeading>
        <p className="mt-3 leading-relaxed text-slate-200">{note?.conclusion ?? '根据观测数据总结规律，验证假设，解释机制。'}</p>
      </section>

      <ProcessCard
        cardClass={panel}
        tone={experimentHeading}
        title="科学探究流程"
        steps={experimentSteps}
        prefix="STEP"
        tileClass="border-lime-400/20 bg-slate-950/50"
        prefixClass="font-mono tracking-wider text-lime-300"
        textClass="text-slate-200"
      />
    </div>
  );
}
