import { useId, type ReactNode } from 'react';
import { speedText, type SpeedRange } from './model';

export interface SpeedSliderProps {
  /** Names the input; may carry the current value ("旋转速度：1x"). */
  label: ReactNode;
  value: number;
  range: SpeedRange;
  onChange: (value: number) => void;
  /** Shows the speed ("1x") between "慢" and "快" under the track. */
  showValue?: boolean;
  /** Extra classes for the label, e.g. a heading style inside a panel. */
  labelClassName?: string;
}

/**
 * A speed range input with "慢" under its left end and "快" under its right
 * end. The value text is announced as "<n>x".
 */
export function SpeedSlider({ label, value, range, onChange, showValue = false, labelClassName }: SpeedSliderProps) {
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
        min={range.min}
        max={range.max}
        step={range.step}
        value={value}
        aria-valuetext={speedText(value)}
        onChange={(e) => onChange(Number(e.target.value))}
      />
      <div className="flex items-center justify-between text-xs text-[var(--text-tertiary)]">
        <span>慢</span>
        {showValue ? <span className="font-semibold tabular-nums text-[var(--text-primary)]">{speedText(value)}</span> : null}
        <span>快</span>
      </div>
    </div>
  );
}

export interface SpeedPanelProps {
  /** The panel's heading, which also names the slider. */
  title: string;
  speed: number;
  range: SpeedRange;
  onChange: (speed: number) => void;
}

/** A control panel holding only a speed slider, with the speed shown under it. */
export function SpeedPanel({ title, speed, range, onChange }: SpeedPanelProps) {
  return (
    <div className="control-panel">
      <SpeedSlider
        label={title}
        labelClassName="text-sm font-bold text-[var(--text-primary)]"
        value={speed}
        range={range}
        onChange={onChange}
        showValue
      />
    </div>
  );
}

export default SpeedSlider;
