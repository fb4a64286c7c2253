import { useId } from 'react';

export interface SliderControlProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** Readout shown beside the label and announced as the value; defaults to the raw value. */
  display?: string;
  onChange: (value: number) => void;
  disabled?: boolean;
}

/** A labelled range input in the shared control style; the label names the input for assistive technology. */
export function SliderControl({ label, value, min, max, step = 1, display, onChange, disabled }: SliderControlProps) {
  const id = useId();
  return (
    <div>
      <div className="flex items-center justify-between gap-2">
        <label htmlFor={id} className="control-label">
          {label}
        </label>
        <span className="rounded-full bg-[var(--accent-soft)] px-2 py-0.5 text-xs font-semibold tabular-nums text-[var(--text-primary)]">
          {display ?? String(value)}
        </span>
      </div>
      <input
        id={id}
        type="range"
        className="control-slider w-full"
        min={min}
        max={max}
        step={step}
        value={value}
        aria-valuetext={display}
        disabled={disabled}
        onChange={(e) => onChange(Number(e.target.value))}
      />
    </div>
  );
}
