import { memo, type CSSProperties, type ReactNode } from 'react';

/** A titled panel on one of the theme's surfaces. */
export function TopicPanel({
  title,
  surface = 'secondary',
  children,
}: {
  title: string;
  surface?: 'secondary' | 'tertiary';
  children: ReactNode;
}) {
  const bg = surface === 'secondary' ? 'bg-[var(--bg-secondary)]' : 'bg-[var(--bg-tertiary)]';
  return (
    <section className={`rounded-2xl border border-[var(--border-color)] p-4 text-[var(--text-primary)] ${bg}`}>
      <h4 className="mb-2 text-sm font-bold">{title}</h4>
      {children}
    </section>
  );
}

/** The "知识要点" panel of a view: one line per point after an accent "•". */
export const AccentBullets = memo(function AccentBullets({ items, title = '知识要点' }: { items: readonly string[]; title?: string }) {
  return (
    <TopicPanel title={title} surface="tertiary">
      <ul className="space-y-1 text-sm leading-relaxed text-[var(--text-secondary)]">
        {items.map((item) => (
          <li key={item}>
            <span className="mr-1.5 font-bold text-[var(--accent)]" aria-hidden="true">
              •
            </span>
            {item}
          </li>
        ))}
      </ul>
    </TopicPanel>
  );
});

/** Accent fill with text that reads on it in both themes. */
export const ACCENT_FILL = 'bg-[var(--accent)] text-white dark:text-slate-950';

export interface ChoiceProps {
  selected: boolean;
  onSelect: () => void;
  children: ReactNode;
  className?: string;
}

/**
 * A choice that fills with the accent colour while selected. The dark theme's
 * accent is a light green, so the text turns dark there to stay readable.
 */
export function AccentChoice({ selected, onSelect, children, className = '' }: ChoiceProps) {
  const tone = selected
    ? `${ACCENT_FILL} shadow-sm`
    : 'bg-[var(--bg-secondary)] text-[var(--text-primary)] hover:bg-[var(--bg-tertiary)]';
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onSelect}
      className={`rounded-xl border border-[var(--border-color)] px-3 py-2 text-center transition-colors ${tone} ${className}`}
    >
      {children}
    </button>
  );
}

/** A tinted card-like choice that carries a 2 px accent ring while selected. */
export function RingChoice({ selected, onSelect, children, className = '', style }: ChoiceProps & { style?: CSSProperties }) {
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onSelect}
      style={style}
      className={`rounded-xl p-3 text-left text-[var(--text-primary)] transition-shadow ${selected ? 'ring-2 ring-[var(--accent)]' : ''} ${className}`}
    >
      {children}
    </button>
  );
}
