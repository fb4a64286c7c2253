import type { ReactNode } from 'react';
import { Pause, Play, RotateCcw, type LucideIcon } from 'lucide-react';

/**
 * Button looks of the earth-motion scenes: `primary` and `secondary` on the
 * light scene cards, `glass` on the dark star-field cards, `panel` in the
 * themed side panels.
 */
const TONES = {
  primary:
    'bg-sky-700 font-semibold text-white shadow-sm hover:bg-sky-800 dark:bg-sky-500 dark:text-slate-950 dark:hover:bg-sky-400',
  secondary:
    'border border-sky-200 bg-white/80 font-medium text-sky-800 shadow-sm hover:bg-white dark:border-slate-600 dark:bg-slate-800 dark:text-sky-200 dark:hover:bg-slate-700',
  glass: 'border border-white/15 bg-white/10 font-semibold text-slate-100 hover:bg-white/20',
  panel:
    'flex-1 justify-center border border-[var(--border-color)] bg-[var(--bg-tertiary)] py-2 font-semibold text-[var(--text-primary)] hover:brightness-95',
} as const;

export type ButtonTone = keyof typeof TONES;

export interface SceneButtonProps {
  tone: ButtonTone;
  onClick: () => void;
  icon?: LucideIcon;
  /** For toggles that keep their label, e.g. a pressed highlight. */
  pressed?: boolean;
  className?: string;
  children: ReactNode;
}

export function SceneButton({ tone, onClick, icon: Icon, pressed, className, children }: SceneButtonProps) {
  return (
    <button
      type="button"
      onClick={onClick}
      aria-pressed={pressed}
      className={`inline-flex items-center gap-1.5 rounded-lg px-3 py-1.5 text-sm transition ${TONES[tone]} ${className ?? ''}`}
    >
      {Icon ? <Icon className="h-4 w-4" aria-hidden="true" /> : null}
      {children}
    </button>
  );
}

export interface PlayPauseButtonProps {
  playing: boolean;
  onToggle: () => void;
  tone: ButtonTone;
  /** Label while playing; "暂停" unless the view names what it pauses. */
  pauseLabel?: string;
  /** Label while paused. */
  playLabel?: string;
  className?: string;
}

/** Reads what a press will do: pause while playing, play while paused. */
export function PlayPauseButton({ playing, onToggle, tone, pauseLabel = '暂停', playLabel = '播放', className }: PlayPauseButtonProps) {
  return (
    <SceneButton tone={tone} onClick={onToggle} icon={playing ? Pause : Play} className={className}>
      {playing ? pauseLabel : playLabel}
    </SceneButton>
  );
}

export function ResetButton({ onReset, tone }: { onReset: () => void; tone: ButtonTone }) {
  return (
    <SceneButton tone={tone} onClick={onReset} icon={RotateCcw}>
      重置
    </SceneButton>
  );
}
