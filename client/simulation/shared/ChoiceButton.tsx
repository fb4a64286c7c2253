import type { ReactNode } from 'react';

export interface ChoiceButtonProps {
  selected: boolean;
  onClick: () => void;
  /** The choice's name, bold. */
  title: ReactNode;
  /** A small second line under the name (a unit, a figure). */
  caption?: ReactNode;
  /** Size and alignment; the default suits a grid of choices. */
  className?: string;
}

/** One of a set of choices: the chosen one in the accent colour with white text, the others plain. */
export function ChoiceButton({ selected, onClick, title, caption, className = 'rounded-xl px-3 py-2' }: ChoiceButtonProps) {
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onClick}
      className={`border transition ${className} ${
        selected
          ? 'border-transparent bg-[var(--accent)] text-white shadow-md dark:text-slate-950'
          : 'border-[var(--border-color)] bg-[var(--bg-secondary)] text-[var(--text-primary)] hover:bg-[var(--bg-tertiary)]'
      }`}
    >
      <span className="block font-bold">{title}</span>
      {caption !== undefined ? <span className={`block text-xs ${selected ? 'opacity-90' : 'text-[var(--text-secondary)]'}`}>{caption}</span> : null}
    </button>
  );
}
