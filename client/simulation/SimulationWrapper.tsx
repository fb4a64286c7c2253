import type { ReactNode } from 'react';
import { MotionConfig, motion } from 'framer-motion';
import {
  AlertTriangle,
  BookOpen,
  CheckCircle,
  ClipboardList,
  Eye,
  FlaskConical,
  Flag,
  Lightbulb,
  ListChecks,
  Sparkles,
  Target,
} from 'lucide-react';
import { courseSteps, experimentSteps, useSimulationContext } from './SimulationContext';

/** One readout under the scene; `label` is also its identity in the list. */
export interface SimulationMetric {
  label: string;
  value: string | number;
  hint?: string;
}

export interface SimulationWrapperProps {
  title?: string;
  description?: string;
  keywords?: readonly string[];
  /** The scene itself. */
  children?: ReactNode;
  /** The view's parameter widgets as one element. */
  controls?: ReactNode;
  metrics?: readonly SimulationMetric[];
  facts?: readonly string[];
  tip?: string;
}

interface RevealProps {
  delay?: number;
  className?: string;
  children: ReactNode;
  testId?: string;
}

/** Blocks after the scene fade in and rise by 8 px. */
function Reveal({ delay = 0, className, children, testId }: RevealProps) {
  return (
    <motion.div
      className={className}
      data-testid={testId}
      initial={{ opacity: 0, y: 8 }}
      animate={{ opacity: 1, y: 0 }}
      transition={{ duration: 0.35, delay, ease: 'easeOut' }}
    >
      {children}
    </motion.div>
  );
}

function hasItems<T>(list: readonly T[] | undefined): list is readonly T[] {
  return Array.isArray(list) && list.length > 0;
}

/**
 * The common frame of every simulation view. It arranges the view's title,
 * scene, controls, readouts and texts for the presentation mode given by the
 * simulation context; a block whose data is missing or empty is left out.
 */
export function SimulationWrapper(props: SimulationWrapperProps) {
  const { mode } = useSimulationContext();
  return (
    <MotionConfig reducedMotion="user">
      {mode === 'experiment' ? (
        <ExperimentFrame {...props} />
      ) : mode === 'exhibition' ? (
        <ExhibitionFrame {...props} />
      ) : (
        <CourseFrame {...props} />
      )}
    </MotionConfig>
  );
}

export default SimulationWrapper;

function CourseFrame({ title, description, keywords, children, controls, metrics, facts, tip }: SimulationWrapperProps) {
  return (
    <div className="space-y-5 text-[var(--text-primary)]" data-simulation-mode="course">
      {title ? (
        <div className="flex flex-wrap items-start gap-3">
          <span className="mt-1 inline-flex shrink-0 items-center gap-1 rounded-full bg-cyan-100 px-2.5 py-1 text-xs font-semibold text-cyan-700 dark:bg-cyan-400/15 dark:text-cyan-300">
            <BookOpen className="h-3.5 w-3.5" aria-hidden="true" />
            讲解
          </span>
          <div className="min-w-0 flex-1">
            <h2 className="text-2xl font-extrabold tracking-tight">{title}</h2>
            {description ? <p className="mt-1 text-sm leading-relaxed text-[var(--text-secondary)]">{description}</p> : null}
          </div>
        </div>
      ) : null}

      {hasItems(keywords) ? (
        <ul className="flex flex-wrap gap-2" aria-label="关键词">
          {keywords.map((keyword) => (
            <li
              key={keyword}
              className="rounded-full border border-cyan-200 bg-cyan-50 px-2.5 py-0.5 text-xs font-medium text-cyan-700 dark:border-cyan-400/30 dark:bg-cyan-400/10 dark:text-cyan-300"
            >
              {keyword}
            </li>
          ))}
        </ul>
      ) : null}

      <div className="relative overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm">
        {children}
      </div>

      {controls ? (
        <Reveal className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm">
          <h3 className="mb-3 flex items-center gap-2 text-sm font-bold">
            <Target className="h-4 w-4 text-cyan-600 dark:text-cyan-400" aria-hidden="true" />
            交互控制
          </h3>
          {controls}
        </Reveal>
      ) : null}

      {hasItems(metrics) ? (
        <div className="grid grid-cols-2 gap-3 md:grid-cols-3 lg:grid-cols-5" data-testid="simulation-metrics">
          {metrics.map((metric, i) => (
            <Reveal
              key={metric.label}
              delay={0.05 * i}
              className="rounded-xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3 shadow-sm"
            >
              <div className="text-xs text-[var(--text-secondary)]">{metric.label}</div>
              <div className="mt-1 text-xl font-bold tabular-nums text-[var(--text-primary)]">{metric.value}</div>
              {metric.hint ? <div className="mt-0.5 text-xs text-[var(--text-tertiary)]">{metric.hint}</div> : null}
            </Reveal>
          ))}
        </div>
      ) : null}

      {hasItems(facts) ? (
        <Reveal delay={0.1} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm">
          <h3 className="mb-3 flex items-center gap-2 text-sm font-bold">
            <Lightbulb className="h-4 w-4 text-amber-500" aria-hidden="true" />
            知识要点
          </h3>
          <ul className="space-y-2">
            {facts.map((fact, i) => (
              <motion.li
                key={`${i}-${fact}`}
                className="flex gap-2 text-sm leading-relaxed text-[var(--text-secondary)]"
                initial={{ opacity: 0, x: -8 }}
                animate={{ opacity: 1, x: 0 }}
                transition={{ duration: 0.3, delay: 0.06 * i }}
              >
                <span className="mt-2 h-1.5 w-1.5 shrink-0 rounded-full bg-cyan-500" aria-hidden="true" />
                <span>{fact}</span>
              </motion.li>
            ))}
          </ul>
        </Reveal>
      ) : null}

      {tip ? (
        <Reveal
          delay={0.15}
          className="flex gap-3 rounded-2xl border border-amber-200 bg-amber-50 p-4 text-sm leading-relaxed text-amber-900 dark:border-amber-400/30 dark:bg-amber-400/10 dark:text-amber-200"
        >
          <Lightbulb className="mt-0.5 h-4 w-4 shrink-0 text-amber-500" aria-hidden="true" />
          <p>{tip}</p>
        </Reveal>
      ) : null}

      <Reveal delay={0.2} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm">
        <h3 className="mb-3 flex items-center gap-2 text-sm font-bold">
          <ListChecks className="h-4 w-4 text-cyan-600 dark:text-cyan-400" aria-hidden="true" />
          学习步骤
        </h3>
        <ol className="flex gap-2 overflow-x-auto pb-1">
          {courseSteps.map((step, i) => (
            <li
              key={step}
              className="min-w-[9.5rem] flex-1 rounded-xl border border-cyan-100 bg-cyan-50/70 px-3 py-2 dark:border-cyan-400/20 dark:bg-cyan-400/10"
            >
              <div className="text-[11px] font-semibold text-cyan-600 dark:text-cyan-300">环节 {i + 1}</div>
              <div className="mt-0.5 text-xs font-medium text-[var(--text-primary)]">{step}</div>
            </li>
          ))}
        </ol>
      </Reveal>
    </div>
  );
}

function ExperimentFrame({ title, description, children, controls, metrics, tip }: SimulationWrapperProps) {
  const { experimentNote } = useSimulationContext();
  const conclusion = experimentNote?.conclusion;
  return (
    <div className="space-y-5 text-slate-100" data-simulation-mode="experiment">
      {title ? (
        <div className="flex flex-wrap items-start gap-3">
          <span className="mt-1 inline-flex shrink-0 items-center gap-1 rounded-full border border-lime-400/30 bg-lime-400/15 px-2.5 py-1 text-xs font-semibold text-lime-300">
            <FlaskConical className="h-3.5 w-3.5" aria-hidden="true" />
            实验
          </span>
          <div className="min-w-0 flex-1">
            <h2 className="text-2xl font-extrabold tracking-tight text-white">{title}</h2>
            {description ? <p className="mt-1 text-sm leading-relaxed text-slate-300">{description}</p> : null}
          </div>
        </div>
      ) : null}

      <div className="relative overflow-hidden rounded-2xl border border-white/10 bg-slate-950/50 shadow-inner">{children}</div>

      {controls ? (
        <Reveal className="rounded-2xl border border-lime-400/20 bg-slate-900/70 p-4">
          <h3 className="mb-3 flex items-center gap-2 text-sm font-bold text-lime-300">
            <ClipboardList className="h-4 w-4 text-lime-400" aria-hidden="true" />
            变量控制
          </h3>
          {controls}
        </Reveal>
      ) : null}

      {hasItems(metrics) ? (
        <Reveal delay={0.1} testId="simulation-metrics" className="grid grid-cols-2 gap-3 md:grid-cols-3">
          {metrics.map((metric, i) => (
            <Reveal key={metric.label} delay={0.05 * i} className="rounded-xl border border-lime-400/25 bg-lime-400/10 p-3">
              <div className="text-xs text-lime-200/80">{metric.label}</div>
              <div className="mt-1 text-xl font-bold tabular-nums text-lime-300">{metric.value}</div>
              {metric.hint ? <div className="mt-0.5 text-xs text-slate-400">{metric.hint}</div> : null}
            </Reveal>
          ))}
        </Reveal>
      ) : null}

      {conclusion ? (
        <Reveal delay={0.15} className="rounded-2xl border border-emerald-400/30 bg-emerald-400/10 p-4">
          <h3 className="mb-2 flex items-center gap-2 text-sm font-bold text-emerald-300">
            <CheckCircle className="h-4 w-4 text-emerald-400" aria-hidden="true" />
            实验结论
          </h3>
          <p className="text-sm leading-relaxed text-slate-200">{conclusion}</p>
        </Reveal>
      ) : null}

      {tip ? (
        <Reveal
          delay={0.2}
          className="flex gap-3 rounded-2xl border border-amber-400/30 bg-amber-400/10 p-4 text-sm leading-relaxed text-amber-100"
        >
          <AlertTriangle className="mt-0.5 h-4 w-4 shrink-0 text-amber-400" aria-hidden="true" />
          <p>{tip}</p>
        </Reveal>
      ) : null}

      <Reveal delay={0.25} className="rounded-2xl border border-white/10 bg-slate-900/70 p-4">
        <h3 className="mb-3 flex items-center gap-2 text-sm font-bold text-slate-100">
          <ListChecks className="h-4 w-4 text-lime-400" aria-hidden="true" />
          探究流程
        </h3>
        <ol className="flex gap-2 overflow-x-auto pb-1">
          {experimentSteps.map((step, i) => (
            <li key={step} className="min-w-[10rem] flex-1 rounded-xl border border-lime-400/20 bg-slate-950/60 px-3 py-2">
              <div className="font-mono text-[11px] font-semibold tracking-wider text-lime-300">STEP {i + 1}</div>
              <div className="mt-0.5 text-xs text-slate-200">{step}</div>
            </li>
          ))}
        </ol>
      </Reveal>
    </div>
  );
}

function ExhibitionFrame({ title, children, tip }: SimulationWrapperProps) {
  const { exhibitionStop } = useSimulationContext();
  return (
    <div className="space-y-5 text-slate-100" data-simulation-mode="exhibition">
      {title ? (
        <div className="flex flex-wrap items-start gap-3">
          <span className="mt-1 inline-flex shrink-0 items-center gap-1 rounded-full border border-amber-400/30 bg-amber-400/15 px-2.5 py-1 text-xs font-semibold text-amber-300">
            <Sparkles className="h-3.5 w-3.5" aria-hidden="true" />
            展项
          </span>
          <div className="min-w-0 flex-1">
            <h2 className="text-2xl font-extrabold tracking-tight text-white">{title}</h2>
            {exhibitionStop?.focus ? <p className="mt-1 text-sm leading-relaxed text-amber-100/80">{exhibitionStop.focus}</p> : null}
          </div>
        </div>
      ) : null}

      <div className="relative overflow-hidden rounded-2xl border border-amber-400/15 bg-slate-950/50 shadow-inner">{children}</div>

      {exhibitionStop?.scene ? (
        <Reveal className="rounded-2xl border border-amber-400/25 bg-amber-400/10 p-4">
          <h3 className="mb-2 flex items-center gap-2 text-sm font-bold text-amber-300">
            <Eye className="h-4 w-4 text-amber-400" aria-hidden="true" />
            现场观察
          </h3>
          <p className="text-sm leading-relaxed text-slate-200">{exhibitionStop.scene}</p>
        </Reveal>
      ) : null}

      {exhibitionStop?.evidence ? (
        <Reveal delay={0.1} className="rounded-2xl border border-emerald-400/25 bg-emerald-400/10 p-4">
          <h3 className="mb-2 flex items-center gap-2 text-sm font-bold text-emerald-300">
            <ClipboardList className="h-4 w-4 text-emerald-400" aria-hidden="true" />
            证据收集
          </h3>
          <p className="text-sm leading-relaxed text-slate-200">{exhibitionStop.evidence}</p>
        </Reveal>
      ) : null}

      {tip ? (
        <Reveal delay={0.15} className="rounded-2xl border border-white/10 bg-slate-900/70 p-4">
          <h3 className="mb-2 flex items-center gap-2 text-sm font-bold text-amber-200">
            <Flag className="h-4 w-4 text-amber-400" aria-hidden="true" />
            导览提示
          </h3>
          <p className="text-sm leading-relaxed text-slate-300">{tip}</p>
        </Reveal>
      ) : null}
    </div>
  );
}
