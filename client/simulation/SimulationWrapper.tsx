import { createContext, memo, type ReactNode } from 'react';
import { MotionConfig, motion } from 'framer-motion';
import type { LucideIcon } from 'lucide-react';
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

/**
 * Blocks after the scene rise 8 px into place. No fade: their texts are often
 * the largest on the first screen, and are painted in its first frame.
 */
function Reveal({ delay = 0, className, children, testId }: RevealProps) {
  return (
    <motion.div
      className={className}
      data-testid={testId}
      initial={{ y: 8 }}
      animate={{ y: 0 }}
      transition={{ duration: 0.35, delay, ease: 'easeOut' }}
    >
      {children}
    </motion.div>
  );
}

/** The key points the frame shows around the scene, so a view's own list of the same points can leave them out. */
export const FrameFactsContext = createContext<readonly string[]>([]);

function hasItems<T>(list: readonly T[] | undefined): list is readonly T[] {
  return Array.isArray(list) && list.length > 0;
}

/** Same texts in the same order: views may rebuild their constant lists on every render. */
function sameTexts(a: readonly string[], b: readonly string[]): boolean {
  return a === b || (a.length === b.length && a.every((text, i) => text === b[i]));
}

// The blocks below are memoised: a view whose readouts change on every tick
// re-renders the frame, and only the readout cards that changed follow it.

interface BadgeTone {
  label: string;
  icon: LucideIcon;
  badgeClass: string;
  titleClass: string;
  subtitleClass: string;
}

const FrameHeader = memo(function FrameHeader({ tone, title, subtitle }: { tone: BadgeTone; title: string; subtitle?: string }) {
  const Icon = tone.icon;
  return (
    <div className="flex flex-wrap items-start gap-3">
      <span className={`mt-1 inline-flex shrink-0 items-center gap-1 rounded-full px-2.5 py-1 text-xs font-semibold ${tone.badgeClass}`}>
        <Icon className="h-3.5 w-3.5" aria-hidden="true" />
        {tone.label}
      </span>
      <div className="min-w-0 flex-1">
        <h2 className={`text-2xl font-extrabold tracking-tight ${tone.titleClass}`}>{title}</h2>
        {subtitle ? <p className={`mt-1 text-sm leading-relaxed ${tone.subtitleClass}`}>{subtitle}</p> : null}
      </div>
    </div>
  );
});

const KeywordChips = memo(
  function KeywordChips({ keywords }: { keywords: readonly string[] }) {
    return (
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
    );
  },
  (a, b) => sameTexts(a.keywords, b.keywords),
);

interface CardTone {
  heading: string;
  icon: LucideIcon;
  cardClass: string;
  headingClass: string;
  iconClass: string;
  textClass?: string;
}

interface HeadedCardProps {
  tone: CardTone;
  delay?: number;
  /** A paragraph of text, or else the card's own content (the controls). */
  text?: string;
  children?: ReactNode;
}

/** A card with an icon heading: the controls panel or one of the text cards. */
const HeadedCard = memo(function HeadedCard({ tone, delay, text, children }: HeadedCardProps) {
  const Icon = tone.icon;
  return (
    <Reveal delay={delay} className={`rounded-2xl p-4 ${tone.cardClass}`}>
      <h3 className={`flex items-center gap-2 text-sm font-bold ${tone.headingClass}`}>
        <Icon className={`h-4 w-4 ${tone.iconClass}`} aria-hidden="true" />
        {tone.heading}
      </h3>
      {text !== undefined ? (
        <p className={`mt-2 text-sm leading-relaxed ${tone.textClass ?? ''}`}>{text}</p>
      ) : (
        <div className="mt-3">{children}</div>
      )}
    </Reveal>
  );
});

interface MetricTone {
  gridClass: string;
  cardClass: string;
  labelClass: string;
  valueClass: string;
  hintClass: string;
}

const MetricCard = memo(function MetricCard({ metric, tone, delay }: { metric: SimulationMetric; tone: MetricTone; delay: number }) {
  return (
    <Reveal delay={delay} className={`rounded-xl border p-3 ${tone.cardClass}`}>
      <div className={`text-xs ${tone.labelClass}`}>{metric.label}</div>
      <div className={`mt-1 text-xl font-bold tabular-nums ${tone.valueClass}`}>{metric.value}</div>
      {metric.hint ? <div className={`mt-0.5 text-xs ${tone.hintClass}`}>{metric.hint}</div> : null}
    </Reveal>
  );
}, (a, b) => a.tone === b.tone && a.delay === b.delay && a.metric.label === b.metric.label && a.metric.value === b.metric.value && a.metric.hint === b.metric.hint);

function MetricCards({ metrics, tone }: { metrics: readonly SimulationMetric[]; tone: MetricTone }) {
  return (
    <>
      {metrics.map((metric, i) => (
        <MetricCard key={metric.label} metric={metric} tone={tone} delay={0.05 * i} />
      ))}
    </>
  );
}

const FactsCard = memo(
  function FactsCard({ facts }: { facts: readonly string[] }) {
    return (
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
    );
  },
  (a, b) => sameTexts(a.facts, b.facts),
);

interface TipTone {
  icon: LucideIcon;
  delay: number;
  cardClass: string;
  iconClass: string;
}

/** The course and experiment tip: an icon beside the text, no heading. */
const TipCard = memo(function TipCard({ tone, tip }: { tone: TipTone; tip: string }) {
  const Icon = tone.icon;
  return (
    <Reveal delay={tone.delay} className={`flex gap-3 rounded-2xl border p-4 text-sm leading-relaxed ${tone.cardClass}`}>
      <Icon className={`mt-0.5 h-4 w-4 shrink-0 ${tone.iconClass}`} aria-hidden="true" />
      <p>{tip}</p>
    </Reveal>
  );
});

interface StepTone extends CardTone {
  steps: readonly string[];
  prefix: string;
  delay: number;
  chipClass: string;
  prefixClass: string;
}

/** The five fixed steps in a horizontally scrolling row; chip n reads the prefix and n above step n. */
const StepStrip = memo(function StepStrip({ tone }: { tone: StepTone }) {
  const Icon = tone.icon;
  return (
    <Reveal delay={tone.delay} className={`rounded-2xl p-4 ${tone.cardClass}`}>
      <h3 className={`mb-3 flex items-center gap-2 text-sm font-bold ${tone.headingClass}`}>
        <Icon className={`h-4 w-4 ${tone.iconClass}`} aria-hidden="true" />
        {tone.heading}
      </h3>
      {/* Focusable so the row scrolls from the keyboard where the steps overflow. */}
      <ol className="flex gap-2 overflow-x-auto pb-1" tabIndex={0} aria-label={tone.heading}>
        {tone.steps.map((step, i) => (
          <li key={step} className={`flex-1 rounded-xl border px-3 py-2 ${tone.chipClass}`}>
            <div className={`text-[11px] font-semibold ${tone.prefixClass}`}>
              {tone.prefix} {i + 1}
            </div>
            <div className={`mt-0.5 text-xs ${tone.textClass ?? ''}`}>{step}</div>
          </li>
        ))}
      </ol>
    </Reveal>
  );
});

// Mode tones. Module constants, so the memoised blocks see the same props between renders.

const course = {
  header: {
    label: '讲解',
    icon: BookOpen,
    badgeClass: 'bg-cyan-100 text-cyan-700 dark:bg-cyan-400/15 dark:text-cyan-300',
    titleClass: '',
    subtitleClass: 'text-[var(--text-secondary)]',
  },
  controls: {
    heading: '交互控制',
    icon: Target,
    cardClass: 'border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm',
    headingClass: '',
    iconClass: 'text-cyan-600 dark:text-cyan-400',
  },
  metrics: {
    gridClass: 'grid grid-cols-2 gap-3 md:grid-cols-3 lg:grid-cols-5',
    cardClass: 'border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm',
    labelClass: 'text-[var(--text-secondary)]',
    valueClass: 'text-[var(--text-primary)]',
    hintClass: 'text-[var(--text-tertiary)]',
  },
  tip: {
    icon: Lightbulb,
    delay: 0.15,
    cardClass: 'border-amber-200 bg-amber-50 text-amber-900 dark:border-amber-400/30 dark:bg-amber-400/10 dark:text-amber-200',
    iconClass: 'text-amber-500',
  },
  steps: {
    heading: '学习步骤',
    icon: ListChecks,
    steps: courseSteps,
    prefix: '环节',
    delay: 0.2,
    cardClass: 'border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm',
    headingClass: '',
    iconClass: 'text-cyan-600 dark:text-cyan-400',
    chipClass: 'min-w-[9.5rem] border-cyan-100 bg-cyan-50/70 dark:border-cyan-400/20 dark:bg-cyan-400/10',
    prefixClass: 'text-cyan-700 dark:text-cyan-300',
    textClass: 'font-medium text-[var(--text-primary)]',
  },
} as const satisfies {
  header: BadgeTone;
  controls: CardTone;
  metrics: MetricTone;
  tip: TipTone;
  steps: StepTone;
};

const experiment = {
  header: {
    label: '实验',
    icon: FlaskConical,
    badgeClass: 'border border-lime-400/30 bg-lime-400/15 text-lime-300',
    titleClass: 'text-white',
    subtitleClass: 'text-slate-300',
  },
  controls: {
    heading: '变量控制',
    icon: ClipboardList,
    cardClass: 'border border-lime-400/20 bg-slate-900/70',
    headingClass: 'text-lime-300',
    iconClass: 'text-lime-400',
  },
  metrics: {
    gridClass: 'grid grid-cols-2 gap-3 md:grid-cols-3',
    cardClass: 'border-lime-400/25 bg-lime-400/10',
    labelClass: 'text-lime-200/80',
    valueClass: 'text-lime-300',
    hintClass: 'text-slate-400',
  },
  conclusion: {
    heading: '实验结论',
    icon: CheckCircle,
    cardClass: 'border border-emerald-400/30 bg-emerald-400/10',
    headingClass: 'text-emerald-300',
    iconClass: 'text-emerald-400',
    textClass: 'text-slate-200',
  },
  tip: {
    icon: AlertTriangle,
    delay: 0.2,
    cardClass: 'border-amber-400/30 bg-amber-400/10 text-amber-100',
    iconClass: 'text-amber-400',
  },
  steps: {
    heading: '探究流程',
    icon: ListChecks,
    steps: experimentSteps,
    prefix: 'STEP',
    delay: 0.25,
    cardClass: 'border border-white/10 bg-slate-900/70',
    headingClass: 'text-slate-100',
    iconClass: 'text-lime-400',
    chipClass: 'min-w-[10rem] border-lime-400/20 bg-slate-950/60',
    prefixClass: 'font-mono tracking-wider text-lime-300',
    textClass: 'text-slate-200',
  },
} as const satisfies {
  header: BadgeTone;
  controls: CardTone;
  metrics: MetricTone;
  conclusion: CardTone;
  tip: TipTone;
  steps: StepTone;
};

const exhibition = {
  header: {
    label: '展项',
    icon: Sparkles,
    badgeClass: 'border border-amber-400/30 bg-amber-400/15 text-amber-300',
    titleClass: 'text-white',
    subtitleClass: 'text-amber-100/80',
  },
  scene: {
    heading: '现场观察',
    icon: Eye,
    cardClass: 'border border-amber-400/25 bg-amber-400/10',
    headingClass: 'text-amber-300',
    iconClass: 'text-amber-400',
    textClass: 'text-slate-200',
  },
  evidence: {
    heading: '证据收集',
    icon: ClipboardList,
    cardClass: 'border border-emerald-400/25 bg-emerald-400/10',
    headingClass: 'text-emerald-300',
    iconClass: 'text-emerald-400',
    textClass: 'text-slate-200',
  },
  tip: {
    heading: '导览提示',
    icon: Flag,
    cardClass: 'border border-white/10 bg-slate-900/70',
    headingClass: 'text-amber-200',
    iconClass: 'text-amber-400',
    textClass: 'text-slate-300',
  },
} as const satisfies { header: BadgeTone; scene: CardTone; evidence: CardTone; tip: CardTone };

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

const NO_FACTS: readonly string[] = [];

function CourseFrame({ title, description, keywords, children, controls, metrics, facts, tip }: SimulationWrapperProps) {
  return (
    <div className="space-y-5 text-[var(--text-primary)]" data-simulation-mode="course">
      {title ? <FrameHeader tone={course.header} title={title} subtitle={description} /> : null}
      {hasItems(keywords) ? <KeywordChips keywords={keywords} /> : null}
      <div className="relative overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm">
        <FrameFactsContext.Provider value={facts ?? NO_FACTS}>{children}</FrameFactsContext.Provider>
      </div>
      {controls ? <HeadedCard tone={course.controls}>{controls}</HeadedCard> : null}
      {hasItems(metrics) ? (
        <div className={course.metrics.gridClass} data-testid="simulation-metrics">
          <MetricCards metrics={metrics} tone={course.metrics} />
        </div>
      ) : null}
      {hasItems(facts) ? <FactsCard facts={facts} /> : null}
      {tip ? <TipCard tone={course.tip} tip={tip} /> : null}
      <StepStrip tone={course.steps} />
    </div>
  );
}

function ExperimentFrame({ title, description, children, controls, metrics, tip }: SimulationWrapperProps) {
  const conclusion = useSimulationContext().experimentNote?.conclusion;
  return (
    <div className="space-y-5 text-slate-100" data-simulation-mode="experiment">
      {title ? <FrameHeader tone={experiment.header} title={title} subtitle={description} /> : null}
      <div className="relative overflow-hidden rounded-2xl border border-white/10 bg-slate-950/50 shadow-inner">{children}</div>
      {controls ? <HeadedCard tone={experiment.controls}>{controls}</HeadedCard> : null}
      {hasItems(metrics) ? (
        <Reveal delay={0.1} testId="simulation-metrics" className={experiment.metrics.gridClass}>
          <MetricCards metrics={metrics} tone={experiment.metrics} />
        </Reveal>
      ) : null}
      {conclusion ? (
        <HeadedCard tone={experiment.conclusion} delay={0.15} text={conclusion} />
      ) : null}
      {tip ? <TipCard tone={experiment.tip} tip={tip} /> : null}
      <StepStrip tone={experiment.steps} />
    </div>
  );
}

function ExhibitionFrame({ title, children, tip }: SimulationWrapperProps) {
  const { exhibitionStop } = useSimulationContext();
  return (
    <div className="space-y-5 text-slate-100" data-simulation-mode="exhibition">
      {title ? <FrameHeader tone={exhibition.header} title={title} subtitle={exhibitionStop?.focus} /> : null}
      <div className="relative overflow-hidden rounded-2xl border border-amber-400/15 bg-slate-950/50 shadow-inner">{children}</div>
      {exhibitionStop?.scene ? <HeadedCard tone={exhibition.scene} text={exhibitionStop.scene} /> : null}
      {exhibitionStop?.evidence ? (
        <HeadedCard tone={exhibition.evidence} delay={0.1} text={exhibitionStop.evidence} />
      ) : null}
      {tip ? (
        <HeadedCard tone={exhibition.tip} delay={0.15} text={tip} />
      ) : null}
    </div>
  );
}
