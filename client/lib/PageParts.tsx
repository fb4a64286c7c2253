import type { CSSProperties, ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { ArrowLeft, ChevronRight, Search } from 'lucide-react';
import { FIRST_SCREEN_CARDS } from './useFirstPaint';

/**
 * For a long list's card or a section below the first screen: not laid out or
 * painted until it comes near the viewport (the `offscreen-lazy` class);
 * `estimate` holds its place until it has been drawn once. A list's card at
 * `place` on the first screen is laid out at once: lazily, it would cost the
 * first frame a second style and layout pass.
 */
export function offscreenLazy(estimate: string, place = Infinity): { className: string; style: CSSProperties } {
  if (place < FIRST_SCREEN_CARDS) return { className: '', style: {} };
  return { className: 'offscreen-lazy', style: { '--offscreen-estimate': estimate } as CSSProperties };
}

/** The translucent rounded panel the listing pages build their cards from. */
export const panelClass =
  'rounded-3xl border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm shadow-slate-900/5';

export function SearchField({
  value,
  onChange,
  placeholder,
  label,
}: {
  value: string;
  onChange: (value: string) => void;
  placeholder: string;
  /** Name read out by assistive technology. */
  label: string;
}) {
  return (
    <label className="relative min-w-0 flex-1">
      <span className="sr-only">{label}</span>
      <Search className="pointer-events-none absolute left-3.5 top-1/2 h-4 w-4 -translate-y-1/2 text-[var(--text-tertiary)]" aria-hidden="true" />
      <input
        type="search"
        value={value}
        onChange={(e) => onChange(e.target.value)}
        placeholder={placeholder}
        className="w-full rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] py-2.5 pl-10 pr-3 text-[var(--text-primary)] outline-none transition placeholder:text-[var(--text-tertiary)] focus:border-emerald-400 focus:ring-2 focus:ring-emerald-400/30"
      />
    </label>
  );
}

/** A row of toggle chips of which exactly one is active (filled emerald). */
export function ChipGroup<V extends string>({
  label,
  options,
  active,
  onChange,
  className = '',
}: {
  label: string;
  options: ReadonlyArray<{ value: V; label: string }>;
  active: V;
  onChange: (value: V) => void;
  className?: string;
}) {
  return (
    <div className={`flex flex-wrap gap-2 ${className}`} role="group" aria-label={label}>
      {options.map((option) => {
        const on = option.value === active;
        return (
          <button
            key={option.value}
            type="button"
            aria-pressed={on}
            onClick={() => onChange(option.value)}
            className={`rounded-full border px-3.5 py-1.5 text-sm font-medium transition ${
              on
                ? 'border-emerald-500 bg-emerald-500 text-slate-950 shadow-sm shadow-emerald-600/30'
                : 'border-[var(--border-color)] bg-[var(--bg-primary)] text-[var(--text-secondary)] hover:border-emerald-400 hover:text-emerald-600 dark:hover:text-emerald-300'
            }`}
          >
            {option.label}
          </button>
        );
      })}
    </div>
  );
}

/** Full-height block for an address that names nothing, with the way back home. */
export function NotFoundBlock({ title }: { title: string }) {
  return (
    <div className="flex min-h-[70vh] flex-col items-center justify-center gap-5 px-4 text-center">
      <h1 className="text-3xl font-black text-[var(--text-primary)]">{title}</h1>
      <Link
        to="/"
        className="inline-flex items-center gap-2 rounded-full bg-emerald-500 px-5 py-2.5 font-semibold text-slate-950 shadow-md shadow-emerald-600/20 transition hover:bg-emerald-400"
      >
        <ArrowLeft className="h-4 w-4" aria-hidden="true" />
        返回首页
      </Link>
    </div>
  );
}

/** The dashed box a filtered list shows when nothing is left. */
export function EmptyBox({ children }: { children: ReactNode }) {
  return (
    <p className="rounded-3xl border-2 border-dashed border-[var(--border-color)] px-6 py-14 text-center text-[var(--text-secondary)]">
      {children}
    </p>
  );
}

const CRUMB_TONES = {
  /** On the page background: theme tokens. */
  page: {
    nav: 'text-[var(--text-secondary)]',
    link: 'hover:text-emerald-600 dark:hover:text-emerald-300',
    current: 'font-medium text-[var(--text-primary)]',
  },
  /** On a dark band, whatever the theme. */
  dark: { nav: 'text-slate-300', link: 'hover:text-white', current: 'text-white' },
} as const;

/** One step back (with a back arrow) and the current page's name. */
export function BackBreadcrumb({
  to,
  label,
  current,
  separator,
  tone,
}: {
  to: string;
  label: string;
  current: string;
  separator: 'chevron' | 'slash';
  tone: keyof typeof CRUMB_TONES;
}) {
  const style = CRUMB_TONES[tone];
  return (
    <nav aria-label="面包屑" className={`flex min-w-0 items-center gap-1.5 text-sm ${style.nav}`}>
      <Link to={to} className={`inline-flex shrink-0 items-center gap-1 rounded-md transition ${style.link}`}>
        <ArrowLeft className="h-4 w-4" aria-hidden="true" />
        {label}
      </Link>
      {separator === 'chevron' ? (
        <ChevronRight className="h-4 w-4 shrink-0 opacity-60" aria-hidden="true" />
      ) : (
        <span aria-hidden="true" className="opacity-50">
          /
        </span>
      )}
      <span className={`truncate ${style.current}`} aria-current="page">
        {current}
      </span>
    </nav>
  );
}
