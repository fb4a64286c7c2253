import { useEffect, useRef } from 'react';
import { ChevronLeft, ChevronRight, X } from 'lucide-react';
import type { KnowledgePoint } from '../../data/catalogue';
import { SimulationSlot } from './SimulationSlot';

interface PresentationOverlayProps {
  point: KnowledgePoint;
  isExperiment: boolean;
  previous: KnowledgePoint | undefined;
  next: KnowledgePoint | undefined;
  onPrevious: () => void;
  onNext: () => void;
  onExit: () => void;
}

const navButton =
  'inline-flex items-center gap-1 rounded-full border border-white/15 bg-white/5 px-3 py-1.5 text-sm font-semibold text-slate-100 transition-colors hover:bg-white/15 disabled:cursor-not-allowed disabled:opacity-40 disabled:hover:bg-white/5';

/** Full-window stage for teaching from the front of the room; its view is an instance of its own. */
export default function PresentationOverlay({ point, isExperiment, previous, next, onPrevious, onNext, onExit }: PresentationOverlayProps) {
  const exitRef = useRef<HTMLButtonElement>(null);
  const label = isExperiment ? 'Lab Presentation' : 'Presentation Mode';

  useEffect(() => {
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const overflow = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    exitRef.current?.focus({ preventScroll: true });
    return () => {
      document.body.style.overflow = overflow;
      if (before && before.isConnected) before.focus({ preventScroll: true });
    };
  }, []);

  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-label={`${label}：${point.title}`}
      className="fixed inset-0 z-[100] overflow-y-auto bg-gradient-to-br from-slate-950 via-slate-900 to-[#0b1727] text-slate-100"
      data-testid="presentation-overlay"
    >
      <div className="sticky top-0 z-10 border-b border-white/10 bg-slate-950/85 backdrop-blur">
        <div className="mx-auto flex max-w-7xl flex-wrap items-center gap-3 px-4 py-3 sm:px-6">
          <span
            className={`rounded-full border px-3 py-1 text-xs font-bold uppercase tracking-[0.18em] ${
              isExperiment ? 'border-lime-400/40 bg-lime-400/10 text-lime-300' : 'border-cyan-400/40 bg-cyan-400/10 text-cyan-300'
            }`}
          >
            {label}
          </span>
          <h2 className="min-w-0 flex-1 truncate text-lg font-bold text-white">{point.title}</h2>
          <div className="flex items-center gap-2">
            <button type="button" className={navButton} onClick={onPrevious} disabled={!previous} title={previous?.title}>
              <ChevronLeft className="h-4 w-4" aria-hidden="true" />
              上一题
            </button>
            <button type="button" className={navButton} onClick={onNext} disabled={!next} title={next?.title}>
              下一题
              <ChevronRight className="h-4 w-4" aria-hidden="true" />
            </button>
            <button
              ref={exitRef}
              type="button"
              onClick={onExit}
              className="inline-flex items-center gap-1 rounded-full border border-rose-400/40 bg-rose-500/15 px-3 py-1.5 text-sm font-semibold text-rose-200 transition-colors hover:bg-rose-500/30"
            >
              <X className="h-4 w-4" aria-hidden="true" />
              退出
            </button>
          </div>
        </div>
      </div>
      <div className="mx-auto max-w-7xl p-4 sm:p-6">
        <div className="rounded-3xl border border-white/10 bg-slate-900/70 p-4 shadow-2xl sm:p-6">
          <SimulationSlot key={`${point.id}:presentation`} knowledgeId={point.id} placeholder="正在加载..." dark />
        </div>
      </div>
    </div>
  );
}
