import { Link } from 'react-router-dom';
import { ChevronRight } from 'lucide-react';
import type { KnowledgePoint } from '../../data/catalogue';
import { twoDigits } from '../../lib/display';
import { topicCaption } from './categoryModel';

function LabPicture() {
  return (
    <svg viewBox="0 0 120 90" className="pointer-events-none absolute -right-2 bottom-10 h-24 w-32 opacity-70" aria-hidden="true">
      <rect x="6" y="76" width="108" height="6" rx="3" fill="#65a30d" opacity="0.45" />
      <rect x="30" y="18" width="16" height="56" rx="8" fill="#a3e63533" stroke="#65a30d" strokeWidth="2.5" />
      <rect x="32.5" y="46" width="11" height="26" rx="5.5" fill="#84cc16" opacity="0.6" />
      <path d="M76 26 L76 44 L60 72 Q58 76 62 76 L98 76 Q102 76 100 72 L84 44 L84 26" fill="#22d3ee22" stroke="#0891b2" strokeWidth="2.5" strokeLinejoin="round" />
      <path d="M65 64 L95 64 L99 73 L61 73 Z" fill="#22d3ee" opacity="0.5" />
    </svg>
  );
}

export function LabCard({ point, position }: { point: KnowledgePoint; position: number }) {
  return (
    <Link
      to={`/knowledge/${point.id}`}
      className="group relative flex h-64 flex-col overflow-hidden rounded-3xl border border-lime-200/80 bg-gradient-to-br from-lime-50 via-white to-cyan-50 p-5 shadow-sm transition hover:-translate-y-1 hover:border-lime-400 hover:shadow-lg hover:shadow-lime-900/10 dark:border-lime-500/20 dark:from-lime-950/60 dark:via-slate-900/80 dark:to-cyan-950/60"
    >
      <LabPicture />
      <div className="relative flex items-center gap-2">
        <span className="rounded-full bg-lime-500 px-2.5 py-0.5 font-mono text-xs font-bold text-slate-950">Lab {twoDigits(position)}</span>
        <span className="rounded-full border border-cyan-300/70 bg-cyan-50 px-2.5 py-0.5 text-xs font-semibold text-cyan-700 dark:border-cyan-500/40 dark:bg-cyan-500/10 dark:text-cyan-200">
          变量实验
        </span>
      </div>
      <h3 className="relative mt-4 line-clamp-2 text-lg font-bold leading-snug text-[var(--text-primary)]">{point.title}</h3>
      <p className="relative mt-1 truncate text-sm text-[var(--text-secondary)]">{point.description}</p>
      <div className="relative mt-3 flex gap-1.5">
        {['变量', '过程', '判读'].map((chip) => (
          <span key={chip} className="rounded-md bg-white/80 px-2 py-0.5 text-xs text-lime-800 ring-1 ring-lime-200 dark:bg-slate-900/60 dark:text-lime-200 dark:ring-lime-500/30">
            {chip}
          </span>
        ))}
      </div>
      <span className="relative mt-auto inline-flex w-fit items-center gap-1 rounded-full bg-gradient-to-r from-lime-500 to-emerald-500 px-4 py-2 text-sm font-semibold text-white shadow-md shadow-lime-600/20 transition group-hover:gap-2">
        进入实验台 <ChevronRight className="h-4 w-4" aria-hidden="true" />
      </span>
    </Link>
  );
}

export function CourseCard({ point, position }: { point: KnowledgePoint; position: number }) {
  return (
    <Link
      to={`/knowledge/${point.id}`}
      className="group flex h-full flex-col rounded-3xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-5 shadow-sm transition hover:-translate-y-0.5 hover:border-emerald-400/60 hover:shadow-lg hover:shadow-emerald-900/10"
    >
      <div className="flex items-center gap-3">
        <span className="flex h-9 w-9 items-center justify-center rounded-xl bg-[var(--bg-tertiary)] font-mono text-sm font-bold text-[var(--text-secondary)] transition group-hover:bg-emerald-500 group-hover:text-white">
          {twoDigits(position)}
        </span>
        <span className="text-xs font-semibold tracking-[0.12em] text-[var(--text-tertiary)]">{topicCaption(point.keywords)}</span>
        <span className="ml-auto inline-flex items-center gap-0.5 rounded-full bg-emerald-500/10 px-3 py-1 text-xs font-semibold text-emerald-700 transition group-hover:bg-emerald-500 group-hover:text-white dark:text-emerald-300">
          打开模拟 <ChevronRight className="h-3.5 w-3.5" aria-hidden="true" />
        </span>
      </div>
      <h3 className="mt-4 truncate text-lg font-bold text-[var(--text-primary)]">{point.title}</h3>
      <p className="mt-1 line-clamp-2 text-sm leading-relaxed text-[var(--text-secondary)]">{point.description}</p>
    </Link>
  );
}
