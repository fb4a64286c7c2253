import { memo, useContext, type ReactNode } from 'react';
import { FrameFactsContext } from '../SimulationWrapper';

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
      <h3 className="mb-2 text-sm font-bold">{title}</h3>
      {children}
    </section>
  );
}

/** The "知识要点" panel of a view: one line per point after an accent "•". */
export const AccentBullets = memo(function AccentBullets({ items, title = '知识要点' }: { items: readonly string[]; title?: string }) {
  // Left out where the frame already shows the same points under the same heading.
  const frameFacts = useContext(FrameFactsContext);
  if (title === '知识要点' && items.length === frameFacts.length && items.every((item, i) => item === frameFacts[i])) return null;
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

/** A centred tile: an emoji over a name, with an optional note under it. */
export function EmojiTile({ icon, name, note }: { icon: string; name: string; note?: string }) {
  return (
    <div className="rounded-xl bg-[var(--bg-tertiary)] p-3 text-center text-[var(--text-primary)]">
      <div className="text-2xl" aria-hidden="true">
        {icon}
      </div>
      <div className="text-sm font-bold">{name}</div>
      {note ? <div className="text-xs text-[var(--text-secondary)]">{note}</div> : null}
    </div>
  );
}
