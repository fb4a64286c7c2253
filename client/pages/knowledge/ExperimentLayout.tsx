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
import { SimulationReadingsContext, experimentSteps, type SimulationReadingsSink } from '../../simulation/SimulationContext';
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

const notebookRows: ReadonlyArray<{ label: string; value: number; bar: string; text: string }> = [
  { label: '变量控制', value: 0.72, bar: 'bg-lime-400', text: 'text-lime-300' },
  { label: '阈值判读', value: 0.85, bar: 'bg-amber-400', text: 'text-amber-300' },
  { label: '结果记录', value: 0.63, bar: 'bg-rose-400', text: 'text-rose-300' },
];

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
  return (
    <div className="space-y-6" data-layout="experiment">
      <Breadcrumb
        items={pointCrumbs(point, category)}
        linkClass="text-[var(--text-secondary)] hover:text-lime-600 dark:hover:text-lime-300"
        currentClass="font-semibold text-[var(--text-primary)]"
        separatorClass="text-[var(--text-tertiary)]"
      />

      <ol className="flex items-center overflow-x-auto rounded-3xl border border-white/10 bg-slate-900/90 px-4 py-3" aria-label="实验步骤">
        {inquirySteps.map(({ label, icon: Icon, tone }, i) => (
          <motion.li
            key={label}
            className="flex shrink-0 items-center"
            initial={{ opacity: 0, y: 6 }}
            animate={{ opacity: 1, y: 0 }}
            transition={{ duration: 0.3, delay: 0.08 * i }}
          >
            {i > 0 ? <span aria-hidden="true" className="mx-2 block h-0.5 w-5 rounded-full bg-white/15 sm:w-8" /> : null}
            <span className={`inline-flex items-center gap-1.5 rounded-full border px-3 py-1 text-sm font-semibold ${tone}`}>
              <Icon className="h-4 w-4" aria-hidden="true" />
              {label}
            </span>
          </motion.li>
        ))}
      </ol>

      {/* Slides into place without fading: its text is painted in the first frame. */}
      <motion.header
        className={`${panel} relative overflow-hidden p-6 sm:p-8`}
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
        <h1 className="relative mt-4 text-3xl font-extrabold tracking-tight text-white sm:text-4xl">实验：{point.title}</h1>
        <p className="relative mt-3 max-w-3xl leading-relaxed text-slate-300">{point.description}</p>
        <HeroKeywords keywords={point.keywords} chipClass="border-lime-400/30 bg-lime-400/10 text-lime-200" />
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
            <div className="grid gap-5 xl:grid-cols-2">
              {(
                [
                  ['a', 'A 组：基准方案', 'text-lime-300 border-lime-400/30'],
                  ['b', 'B 组：调整变量', 'text-amber-300 border-amber-400/30'],
                ] as const
              ).map(([group, heading, tone]) => (
                <section key={group} className={`min-w-0 rounded-2xl border bg-slate-950/40 p-3 sm:p-4 ${tone}`} aria-label={heading}>
                  <h3 className="mb-3 text-sm font-bold">{heading}</h3>
                  <SimulationReadingsContext.Provider value={readingsSink?.(heading) ?? null}>
                    <SimulationSlot key={`${point.id}:experiment:${group}`} knowledgeId={point.id} placeholder="加载实验台..." dark />
                  </SimulationReadingsContext.Provider>
                </section>
              ))}
            </div>
          ) : (
            <SimulationReadingsContext.Provider value={readingsSink?.('') ?? null}>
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
            <ul className="mt-4 space-y-3">
              {notebookRows.map((row) => (
                <li key={row.label}>
                  <div className="flex items-center justify-between text-xs">
                    <span className="font-medium text-slate-200">{row.label}</span>
                    <span className={`font-mono tabular-nums ${row.text}`}>{row.value.toFixed(2)}</span>
                  </div>
                  <div
                    className="mt-1.5 h-2 overflow-hidden rounded-full bg-slate-800"
                    role="meter"
                    aria-label={row.label}
                    aria-valuemin={0}
                    aria-valuemax={1}
                    aria-valuenow={row.value}
                  >
                    <div className={`h-full rounded-full ${row.bar}`} style={{ width: `${row.value * 100}%` }} />
                  </div>
                </li>
              ))}
            </ul>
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
