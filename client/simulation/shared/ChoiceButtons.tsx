import type { ReactNode } from 'react';

export interface Choice<K extends string> {
  key: K;
  label: string;
  /** Shown large above the label (an emoji or an icon). */
  icon?: ReactNode;
  /** A smaller line under the label. */
  detail?: string;
}

export interface ChoiceButtonsProps<K extends string> {
  /** Names the group for assistive technology. */
  label: string;
  choices: readonly Choice<K>[];
  /** The selected key, or null while none is. */
  value: K | null;
  onChange: (key: K) => void;
  /** Grid classes; by default two per row, four from the small breakpoint. */
  className?: string;
}

/** Looks of a selected and an unselected accent button, also for single toggles. */
export const SELECTED = 'border-transparent bg-[var(--accent)] text-white shadow-sm dark:text-slate-950';
export const IDLE =
  'border-[var(--border-color)] bg-[var(--bg-secondary)] text-[var(--text-primary)] hover:border-[var(--accent)] hover:bg-[var(--accent-soft)]';

/**
 * A row of buttons of which at most one is selected, drawn in the accent
 * colour. Each is a real button that reports its pressed state.
 */
export function ChoiceButtons<K extends string>({ label, choices, value, onChange, className }: ChoiceButtonsProps<K>) {
  return (
    <div role="group" aria-label={label} className={className ?? 'grid grid-cols-2 gap-2 sm:grid-cols-4'}>
      {choices.map((choice) => {
        const selected = choice.key === value;
        return (
          <button
            key={choice.key}
            type="button"
            aria-pressed={selected}
            onClick={() => onChange(choice.key)}
            className={`flex flex-col items-center justify-center gap-0.5 rounded-xl border px-3 py-2 text-center transition ${selected ? SELECTED : IDLE}`}
          >
            {choice.icon ? (
              <span className="text-2xl leading-none" aria-hidden="true">
                {choice.icon}
              </span>
            ) : null}
            <span className="text-sm font-semibold">{choice.label}</span>
            {choice.detail ? <span className={`text-xs ${selected ? 'opacity-90' : 'text-[var(--text-secondary)]'}`}>{choice.detail}</span> : null}
          </button>
        );
      })}
    </div>
  );
}

export default ChoiceButtons;
