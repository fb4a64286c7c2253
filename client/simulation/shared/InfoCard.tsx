import type { ReactNode } from 'react';

export interface InfoCardProps {
  title: string;
  value: ReactNode;
  /** Small text after the value ("/100", "°C"). */
  unit?: string;
  /** A line under the value. */
  note?: ReactNode;
  /** `figure`: a large tabular number; `text`: a sentence at reading size. */
  kind?: 'figure' | 'text';
}

/** A read-out card in the client's shared style: title, value with its unit, and an optional note. */
export function InfoCard({ title, value, unit, note, kind = 'figure' }: InfoCardProps) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span className={kind === 'figure' ? 'info-card-value' : 'text-sm font-semibold leading-relaxed'}>
        {value}
        {unit ? <span className="info-card-unit">{unit}</span> : null}
      </span>
      {note ? <span className="text-xs leading-relaxed text-[var(--text-tertiary)]">{note}</span> : null}
    </div>
  );
}

export default InfoCard;
