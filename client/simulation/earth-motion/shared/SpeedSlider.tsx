import { useId, type ReactNode } from 'react';

export interface SpeedSliderProps {
  /** Names the input; may carry the current value ("旋转速度：1x"). */
  label: ReactNode;
  value: number;
  min: number;
  max: number;
  step: number;
  onChange: (value: number) => void;
  /** Shown between "慢" and "快" under the track (usually the speed, e.g. "1x"). */
  scaleCaption?: ReactNode;
  /** Extra classes for the label, e.g. a heading style inside a panel. */
  labelClassName?: string;
}

/**
 * A speed range input with "慢" under its left end and "快" under its right
 * end. The value text is announced as "<n>x".
 */
export function SpeedSlider({ label, value, min, max, step, onChange, scaleCaption, labelClassName }: SpeedSliderProps) {
  const id = useId();
  return (
    <div>
      <label htmlFor={id} className={labelClassName ?? 'control-label'}>
        {label}
      </label>
      <input
        id={id}
        type="range"
        className="control-slider w-full"
        min={min}
        max={max}
        step={step}
        value={value}
        aria-valuetext={`${value}x`}
        onChange={(e) => onChange(Number(e.target.value))}
      />
      <div className="flex items-center justify-between text-xs text-[var(--text-tertiary)]">
        <span>慢</span>
        {scaleCaption !== undefined ? (
          <span className="font-semibold tabular-nums text-[var(--text-primary)]">{scaleCaption}</span>
        ) : null}
        <span>快</span>
      </div>
    </div>
  );
}

export default SpeedSlider;
