import type { ReactNode } from 'react';

export interface TintedChoiceProps {
  /** The item's own colour as #rrggbb; the tile is tinted with it. */
  color: string;
  /** Two hex digits of alpha appended to the colour for the background, e.g. "40". */
  alpha: string;
  selected: boolean;
  onSelect: () => void;
  children: ReactNode;
}

/**
 * A toggle tile tinted with an item's colour (a layer, an energy flow), with
 * an accent ring while selected. A real button, so it is reachable and
 * pressable from the keyboard; the pressed state is announced.
 */
export function TintedChoice({ color, alpha, selected, onSelect, children }: TintedChoiceProps) {
  return (
    <button
      type="button"
      onClick={onSelect}
      aria-pressed={selected}
      className={`rounded-xl border border-[var(--border-color)] px-3 py-2 text-left text-[var(--text-primary)] transition hover:brightness-105 ${
        selected ? 'ring-2 ring-[var(--accent)]' : ''
      }`}
      style={{ backgroundColor: `${color}${alpha}` }}
    >
      {children}
    </button>
  );
}

export default TintedChoice;
