import { LIGHT_SURFACE, readableOn } from '../../lib/display';
import type { ModuleCover as Cover } from './homeModel';

/**
 * The cover colour, deep enough for white print on it and for print in it on
 * the cover card, whose white dims slightly in the dark theme.
 */
function printColor(cover: Cover): string {
  return readableOn(cover.color, LIGHT_SURFACE);
}

function CoverPicture({ cover }: { cover: Cover }) {
  if (cover.scene === 'human') {
    return (
      <svg viewBox="0 0 160 110" className="h-full w-full" aria-hidden="true">
        <rect x="22" y="34" width="34" height="56" rx="4" fill="#94a3b8" />
        <rect x="62" y="18" width="30" height="72" rx="4" fill="#cbd5e1" />
        {[0, 1, 2, 3].map((r) => (
          <g key={r} fill="#f8fafc" opacity="0.9">
            <rect x="28" y={42 + r * 11} width="7" height="5" rx="1" />
            <rect x="43" y={42 + r * 11} width="7" height="5" rx="1" />
            <rect x="68" y={26 + r * 14} width="6" height="6" rx="1" />
            <rect x="80" y={26 + r * 14} width="6" height="6" rx="1" />
          </g>
        ))}
        <path d="M4 104 C 50 96, 92 100, 112 84 S 146 60, 158 56" fill="none" stroke="#f59e0b" strokeWidth="7" strokeLinecap="round" />
        <path d="M4 104 C 50 96, 92 100, 112 84 S 146 60, 158 56" fill="none" stroke="#fef3c7" strokeWidth="1.4" strokeDasharray="5 5" />
      </svg>
    );
  }
  return (
    <svg viewBox="0 0 160 110" className="h-full w-full" aria-hidden="true">
      <circle cx="122" cy="26" r="13" fill="#7dd3fc" />
      <path d="M0 84 L34 44 L56 62 L84 24 L118 66 L140 52 L160 70" fill="none" stroke={cover.color} strokeWidth="4" strokeLinejoin="round" strokeLinecap="round" />
      <path d="M0 84 L34 44 L56 62 L84 24 L118 66 L140 52 L160 70 L160 110 L0 110 Z" fill={cover.color} opacity="0.1" />
      <path d="M6 104 C 40 90, 64 106, 96 92 S 140 86, 156 96" fill="none" stroke="#22c55e" strokeWidth="5" strokeLinecap="round" />
    </svg>
  );
}

function CourseCover({ cover }: { cover: Cover }) {
  return (
    <div className="relative flex h-52 overflow-hidden bg-[#f3e9d6] dark:bg-[#3b3325]">
      <div
        className="flex w-9 shrink-0 items-center justify-center text-xs font-bold tracking-[0.4em] text-white shadow-[inset_-4px_0_8px_rgba(0,0,0,0.18)]"
        style={{ backgroundColor: printColor(cover), writingMode: 'vertical-rl' }}
      >
        教材模块
      </div>
      <div className="m-3 ml-4 flex flex-1 flex-col rounded-lg bg-white p-3 text-slate-800 shadow-md shadow-amber-900/10 dark:bg-slate-50">
        <div className="flex items-center gap-1.5">
          <span className="rounded-full px-2 py-0.5 text-[11px] font-bold text-white" style={{ backgroundColor: printColor(cover) }}>
            {cover.label}
          </span>
          <span className="rounded-full bg-slate-100 px-2 py-0.5 text-[11px] font-medium text-slate-600">课本封面</span>
        </div>
        <div className="mt-2 flex flex-1 gap-2">
          <div className="flex flex-1 flex-col justify-center gap-1.5">
            <span className="h-1.5 w-5/6 rounded-full bg-slate-200" />
            <span className="h-1.5 w-2/3 rounded-full bg-slate-200" />
            <span className="h-1.5 w-3/4 rounded-full bg-slate-200" />
          </div>
          <div className="h-[4.5rem] w-[45%] shrink-0">
            <CoverPicture cover={cover} />
          </div>
        </div>
        <p className="mt-1 text-base font-black" style={{ color: printColor(cover) }}>
          {cover.title}
        </p>
        <p className="truncate text-[11px] text-slate-500">知识点演示 · 板书式讲解 · 课程目录</p>
      </div>
    </div>
  );
}

function LabCover({ cover }: { cover: Cover }) {
  return (
    <div className="relative h-52 overflow-hidden bg-gradient-to-br from-emerald-50 via-lime-50 to-amber-50 dark:from-emerald-950 dark:via-emerald-900/60 dark:to-amber-950/60">
      <svg viewBox="0 0 320 200" preserveAspectRatio="xMidYMax slice" className="absolute inset-0 h-full w-full" aria-hidden="true">
        <rect x="0" y="150" width="320" height="14" fill="#d97706" opacity="0.55" />
        <rect x="0" y="164" width="320" height="36" fill="#92400e" opacity="0.25" />
        <rect x="30" y="164" width="10" height="36" fill="#92400e" opacity="0.4" />
        <rect x="280" y="164" width="10" height="36" fill="#92400e" opacity="0.4" />
        {/* beaker */}
        <path d="M70 96 L70 146 Q70 150 74 150 L116 150 Q120 150 120 146 L120 96" fill="#10b98122" stroke="#059669" strokeWidth="3" />
        <path d="M72 122 L118 122 L118 146 Q118 148 116 148 L74 148 Q72 148 72 146 Z" fill="#34d39955" />
        <line x1="66" y1="96" x2="124" y2="96" stroke="#059669" strokeWidth="3" strokeLinecap="round" />
        {/* tall cylinder */}
        <rect x="150" y="58" width="26" height="92" rx="4" fill="#06b6d41a" stroke="#0891b2" strokeWidth="3" />
        <rect x="153" y="104" width="20" height="43" rx="2" fill="#22d3ee55" />
        <line x1="144" y1="150" x2="182" y2="150" stroke="#0891b2" strokeWidth="3" strokeLinecap="round" />
        {/* flask */}
        <path d="M222 70 L222 100 L198 146 Q196 150 200 150 L262 150 Q266 150 264 146 L240 100 L240 70" fill="#f973161a" stroke="#ea580c" strokeWidth="3" strokeLinejoin="round" />
        <path d="M206 134 L256 134 L262 147 L200 147 Z" fill="#fb923c55" />
        <line x1="216" y1="70" x2="246" y2="70" stroke="#ea580c" strokeWidth="3" strokeLinecap="round" />
        <circle cx="231" cy="118" r="3" fill="#fb923c" opacity="0.7" />
        <circle cx="95" cy="110" r="2.5" fill="#34d399" opacity="0.8" />
      </svg>
      <span className="absolute left-3 top-3 rounded-full px-2.5 py-0.5 text-[11px] font-bold text-white shadow" style={{ backgroundColor: printColor(cover) }}>
        {cover.label}
      </span>
      <span className="absolute right-3 top-3 rounded-full border border-amber-300 bg-amber-50/90 px-2.5 py-0.5 text-[11px] font-semibold text-amber-700">
        实验台
      </span>
      <div className="absolute bottom-0 left-0 right-0 bg-gradient-to-t from-white/95 to-white/0 px-4 pb-3 pt-8 dark:from-slate-950/90">
        <p className="text-base font-black text-emerald-700 dark:text-emerald-300">{cover.title}</p>
        <p className="text-[11px] text-emerald-900/70 dark:text-emerald-100/70">变量控制 · 观测记录 · 实验结论</p>
      </div>
    </div>
  );
}

export function ModuleCover({ cover }: { cover: Cover }) {
  return cover.scene === 'lab' ? <LabCover cover={cover} /> : <CourseCover cover={cover} />;
}
