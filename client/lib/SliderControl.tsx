import { useId } from 'react';

export interface SliderControlProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** Readout shown beside the label; defaults to the raw value. */
  display?: string;
  onChange: (value: number) => void;
  disabled?: boolean;
}

/** A labelled range input in the shared control style; the label names the input for assistive technology. */
export function SliderControl({ label, value, min, max, step = 1, display, onChange, disabled }: SliderControlProps) {
  const id = useId();
  return (
    <div className="space-y-1">
      <div className="flex items-center justify-between gap-2">
        <label htmlFor={id} className="control-label">
          {label}
        </label>
        <span className="text-sm font-semibold tabular-nums" style={{ color: 'var(--text-primary)' }}>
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
        disabled={disabled}
        onChange={(e) => onChange(Number(e.target.value))}
      />
    </div>
  );
}
