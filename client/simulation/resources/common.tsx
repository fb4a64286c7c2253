import type { ReactNode } from 'react';
import { SliderControl } from '../../lib/SliderControl';

/** One slider of a model: its range, step and the text of its value with the unit. */
export interface SliderDef<K extends string> {
  key: K;
  label: string;
  min: number;
  max: number;
  step: number;
  display: (value: number) => string;
}

/** A panel of labelled sliders bound to one record of numbers. */
export function SliderPanel<K extends string>({
  sliders,
  values,
  onChange,
  className = 'grid gap-3 sm:grid-cols-2 lg:grid-cols-3',
}: {
  sliders: readonly SliderDef<K>[];
  values: Readonly<Record<K, number>>;
  onChange: (key: K, value: number) => void;
  className?: string;
}) {
  return (
    <div className={className}>
      {sliders.map((s) => (
        <div key={s.key} className="control-panel">
          <SliderControl label={s.label} value={values[s.key]} min={s.min} max={s.max} step={s.step} display={s.display(values[s.key])} onChange={(v) => onChange(s.key, v)} />
        </div>
      ))}
    </div>
  );
}

/** A read-out card whose value carries a test id, so tests and the bench can read it. */
export function Readout({ title, value, unit, note, testId, tone }: { title: string; value: string; unit?: string; note?: ReactNode; testId: string; tone?: string }) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span>
        <span className="info-card-value" data-testid={testId} style={tone ? { color: tone } : undefined}>
          {value}
        </span>
        {unit ? <span className="info-card-unit">{unit}</span> : null}
      </span>
      {note ? <span className="text-xs leading-relaxed text-[var(--text-secondary)]">{note}</span> : null}
    </div>
  );
}

/** What to look at, in a sentence or two, under the controls. */
export function ObserveNote({ children }: { children: ReactNode }) {
  return (
    <p className="rounded-xl border border-dashed border-[var(--border-color)] bg-[var(--bg-tertiary)] px-3 py-2 text-sm leading-relaxed text-[var(--text-secondary)]">
      <span className="mr-1 font-bold text-[var(--accent)]">观察：</span>
      {children}
    </p>
  );
}
