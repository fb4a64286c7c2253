import type { ReactNode } from 'react';
import type { LucideIcon } from 'lucide-react';
import { ListChecks, Maximize2 } from 'lucide-react';
import type { Category, KnowledgePoint } from '../../data/catalogue';
import type { Crumb } from './Breadcrumb';

/** Colours of one layout's card headings. */
export interface HeadingTone {
  iconClass: string;
  textClass: string;
}

export const courseHeading: HeadingTone = { iconClass: 'text-cyan-600 dark:text-cyan-400', textClass: 'text-[var(--text-primary)]' };
export const experimentHeading: HeadingTone = { iconClass: 'text-lime-400', textClass: 'text-white' };
export const exhibitionHeading: HeadingTone = { iconClass: 'text-amber-400', textClass: 'text-white' };

interface CardHeadingProps {
  icon: LucideIcon;
  tone: HeadingTone;
  id?: string;
  children: ReactNode;
}

/** A card's heading: icon and title. */
export function CardHeading({ icon: Icon, tone, id, children }: CardHeadingProps) {
  return (
    <h2 id={id} className={`flex items-center gap-2 text-base font-bold ${tone.textClass}`}>
      <Icon className={`h-5 w-5 ${tone.iconClass}`} aria-hidden="true" />
      {children}
    </h2>
  );
}

interface DemoCardHeaderProps extends Omit<CardHeadingProps, 'children'> {
  title: string;
  /** Other buttons before the full-screen one (the bench's compare and export). */
  extraButtons?: ReactNode;
  presentLabel: string;
  presentClass: string;
  onPresent: () => void;
}

/** Heading row of the card that holds the view, with its full-screen button at the right. */
export function DemoCardHeader({ icon, tone, id, title, extraButtons, presentLabel, presentClass, onPresent }: DemoCardHeaderProps) {
  return (
    <div className="mb-4 flex flex-wrap items-center justify-between gap-3">
      <CardHeading icon={icon} tone={tone} id={id}>
        {title}
      </CardHeading>
      <div className="flex flex-wrap gap-2">
        {extraButtons}
        <button type="button" onClick={onPresent} className={`inline-flex items-center gap-1.5 rounded-full text-sm font-semibold transition-colors ${presentClass}`}>
          <Maximize2 className="h-4 w-4" aria-hidden="true" />
          {presentLabel}
        </button>
      </div>
    </div>
  );
}

/** The point's keywords as chips in a hero card. */
export function HeroKeywords({ keywords, chipClass }: { keywords: readonly string[]; chipClass: string }) {
  if (keywords.length === 0) return null;
  return (
    <ul className="relative mt-4 flex flex-wrap gap-2" aria-label="关键词">
      {keywords.map((keyword) => (
        <li key={keyword} className={`rounded-full border px-3 py-1 text-xs font-medium ${chipClass}`}>
          {keyword}
        </li>
      ))}
    </ul>
  );
}

/** "首页" › category › title. */
export function pointCrumbs(point: KnowledgePoint, category: Category | undefined): Crumb[] {
  return [{ label: '首页', to: '/' }, ...(category ? [{ label: category.name, to: `/category/${category.id}` }] : []), { label: point.title }];
}

interface ProcessCardProps {
  cardClass: string;
  tone: HeadingTone;
  title: string;
  steps: readonly string[];
  /** Heads tile n together with n ("环节", "STEP"). */
  prefix: string;
  tileClass: string;
  prefixClass: string;
  textClass: string;
}

/** A layout's process card: its heading over the five numbered step tiles. */
export function ProcessCard({ cardClass, tone, title, steps, prefix, tileClass, prefixClass, textClass }: ProcessCardProps) {
  return (
    <section className={`${cardClass} p-5 sm:p-6`}>
      <CardHeading icon={ListChecks} tone={tone}>
        {title}
      </CardHeading>
      <ol className="mt-4 grid gap-3 sm:grid-cols-2 lg:grid-cols-5">
        {steps.map((step, i) => (
          <li key={step} className={`rounded-2xl border p-4 ${tileClass}`}>
            <div className={`text-xs font-bold ${prefixClass}`}>
              {prefix} {i + 1}
            </div>
            <div className={`mt-1 text-sm leading-relaxed ${textClass}`}>{step}</div>
          </li>
        ))}
      </ol>
    </section>
  );
}

/** One tile of the lesson notes card: its term over its text. */
export function NoteTile({ term, children }: { term: string; children: ReactNode }) {
  return (
    <div className="rounded-2xl bg-[var(--bg-tertiary)] p-4">
      <dt className="text-xs font-bold text-[var(--text-secondary)]">{term}</dt>
      <dd className="mt-1 text-sm font-medium leading-relaxed text-[var(--text-primary)]">{children}</dd>
    </div>
  );
}

/**
 * Steps of a process in order, arrows between them. A step never breaks inside
 * itself, so the arrows always fall between whole steps when the line wraps.
 */
export function ProcessChain({ steps }: { steps: readonly string[] }) {
  return (
    <ol className="flex flex-wrap items-center gap-x-1.5 gap-y-1">
      {steps.map((step, i) => (
        <li key={step} className="flex items-center gap-x-1.5">
          {i > 0 ? (
            <span className="text-cyan-600 dark:text-cyan-400" aria-hidden="true">
              →
            </span>
          ) : null}
          <span className="[word-break:keep-all]">{step}</span>
        </li>
      ))}
    </ol>
  );
}
