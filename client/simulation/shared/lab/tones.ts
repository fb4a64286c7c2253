import type { LabTone } from './model';

/** Tailwind classes of a tone, written out in full so the class scanner finds them. */
export interface LabToneClasses {
  /** The lab card: a light border of the tone and a large shadow tinted with it at 10 %. */
  card: string;
  /** The header badge: border, background and light text of the tone. */
  badge: string;
}

export const LAB_TONES: Readonly<Record<LabTone, LabToneClasses>> = {
  amber: { card: 'border-amber-100/25 shadow-amber-500/10', badge: 'border-amber-400/40 bg-amber-400/10 text-amber-200' },
  blue: { card: 'border-blue-100/25 shadow-blue-500/10', badge: 'border-blue-400/40 bg-blue-400/10 text-blue-200' },
  cyan: { card: 'border-cyan-100/25 shadow-cyan-500/10', badge: 'border-cyan-400/40 bg-cyan-400/10 text-cyan-200' },
  emerald: { card: 'border-emerald-100/25 shadow-emerald-500/10', badge: 'border-emerald-400/40 bg-emerald-400/10 text-emerald-200' },
  green: { card: 'border-green-100/25 shadow-green-500/10', badge: 'border-green-400/40 bg-green-400/10 text-green-200' },
  indigo: { card: 'border-indigo-100/25 shadow-indigo-500/10', badge: 'border-indigo-400/40 bg-indigo-400/10 text-indigo-200' },
  lime: { card: 'border-lime-100/25 shadow-lime-500/10', badge: 'border-lime-400/40 bg-lime-400/10 text-lime-200' },
  orange: { card: 'border-orange-100/25 shadow-orange-500/10', badge: 'border-orange-400/40 bg-orange-400/10 text-orange-200' },
  red: { card: 'border-red-100/25 shadow-red-500/10', badge: 'border-red-400/40 bg-red-400/10 text-red-200' },
  rose: { card: 'border-rose-100/25 shadow-rose-500/10', badge: 'border-rose-400/40 bg-rose-400/10 text-rose-200' },
  sky: { card: 'border-sky-100/25 shadow-sky-500/10', badge: 'border-sky-400/40 bg-sky-400/10 text-sky-200' },
  slate: { card: 'border-slate-100/25 shadow-slate-500/10', badge: 'border-slate-400/40 bg-slate-400/10 text-slate-200' },
  stone: { card: 'border-stone-100/25 shadow-stone-500/10', badge: 'border-stone-400/40 bg-stone-400/10 text-stone-200' },
  teal: { card: 'border-teal-100/25 shadow-teal-500/10', badge: 'border-teal-400/40 bg-teal-400/10 text-teal-200' },
  violet: { card: 'border-violet-100/25 shadow-violet-500/10', badge: 'border-violet-400/40 bg-violet-400/10 text-violet-200' },
  yellow: { card: 'border-yellow-100/25 shadow-yellow-500/10', badge: 'border-yellow-400/40 bg-yellow-400/10 text-yellow-200' },
};
