import { useId } from 'react';

export interface EndMarkSliderProps {
  /** The label line, value included ("降雨强度：70%"); it also names the input. */
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** Texts under the two ends of the track ("小雨" / "暴雨"). */
  ends: readonly [string, string];
  onChange: (value: number) => void;
}

/** A labelled range input with a text under each end of its track. */
export function EndMarkSlider({ label, value, min, max, step = 1, ends, onChange }: EndMarkSliderProps) {
  const id = useId();
  return (
    <div>
      <label htmlFor={id} className="control-label">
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
        onChange={(e) => onChange(Number(e.target.value))}
      />
      <div className="flex justify-between text-xs text-[var(--text-tertiary)]">
        <span>{ends[0]}</span>
        <span>{ends[1]}</span>
      </div>
    </div>
  );
}
