import { memo } from 'react';

export interface KeyPointListProps {
  items: readonly string[];
  /** Heading of the card; the views use "知识要点". */
  title?: string;
}

/** A view's own "知识要点" card, drawn inside its scene area in every mode. */
export const KeyPointList = memo(function KeyPointList({ items, title = '知识要点' }: KeyPointListProps) {
  return (
    <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 text-[var(--text-primary)]">
      <h3 className="mb-2 text-sm font-bold">{title}</h3>
      <ul className="space-y-1.5">
        {items.map((item) => (
          <li key={item} className="flex gap-2 text-sm leading-relaxed text-[var(--text-secondary)]">
            <span className="mt-2 h-1.5 w-1.5 shrink-0 rounded-full bg-cyan-500" aria-hidden="true" />
            <span>{item}</span>
          </li>
        ))}
      </ul>
    </section>
  );
});

export default KeyPointList;
