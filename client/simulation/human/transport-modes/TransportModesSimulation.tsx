import { memo, useState, type KeyboardEvent } from 'react';
import { framedView } from '../../shared/SceneFrame';
import { FlowingDashes, Pulse } from '../../shared/lab';
import { BY_SPEED, BY_VOLUME, MODES, PRINCIPLES, TRANSPORT_FRAME, modeByKey, modeCentre, type ModeKey, type TransportMode } from './model';

// A phone shows the 600-wide scene at about half size: its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[21px]';

/** A pipeline: two pipe runs joined by a flanged valve, the flow arrow along them; drawn in a 40 × 40 box centred on 0,0. */
const PipeGlyph = memo(function PipeGlyph() {
  return (
    <g>
      <rect x={-20} y={-5} width={40} height={10} rx={2} fill="#e2e8f0" stroke="#334155" strokeWidth={1.5} />
      <rect x={-5} y={-10} width={4} height={20} rx={1} fill="#94a3b8" stroke="#334155" strokeWidth={1} />
      <rect x={1} y={-10} width={4} height={20} rx={1} fill="#94a3b8" stroke="#334155" strokeWidth={1} />
      <rect x={-2} y={-17} width={4} height={7} fill="#334155" />
      <rect x={-7} y={-19} width={14} height={3} rx={1.5} fill="#dc2626" />
      <path d="M-17 12 L13 12 M9 9 L14 12 L9 15" fill="none" stroke="#fef3c7" strokeWidth={2} strokeLinecap="round" strokeLinejoin="round" />
    </g>
  );
});

function ModeIcon({ mode, x, y, size }: { mode: TransportMode; x: number; y: number; size: number }) {
  if (mode.icon === null) {
    return (
      <g transform={`translate(${x} ${y}) scale(${(1.5 * size) / 40})`}>
        <PipeGlyph />
      </g>
    );
  }
  return (
    <text x={x} y={y + 0.3 * size} fontSize={size} textAnchor="middle">
      {mode.icon}
    </text>
  );
}

const Routes = memo(function Routes() {
  return (
    <g opacity={0.45}>
      <FlowingDashes d="M80 100 C180 52 284 145 390 86 C470 42 530 74 574 104" dash={[9, 9]} dur={1.2} stroke="#67e8f9" strokeWidth={2} />
      <FlowingDashes d="M80 136 C190 176 304 106 418 154 C494 186 548 150 578 134" dash={[9, 9]} dur={1.4} stroke="#67e8f9" strokeWidth={2} />
    </g>
  );
});

function TransportScene() {
  const [selected, setSelected] = useState<ModeKey>('rail');
  const current = modeByKey(selected);
  const onKey = (key: ModeKey) => (event: KeyboardEvent<SVGGElement>) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      setSelected(key);
    }
  };
  return (
    <>
      <div className="flex min-h-[250px] items-center justify-center rounded-3xl border border-cyan-500/40 bg-gradient-to-br from-slate-900 via-sky-950 to-cyan-900 p-3 shadow-lg">
        <svg viewBox="0 0 600 236" className="w-full max-w-3xl">
          <text x={300} y={25} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle" className="max-sm:text-[24px]">
            五种交通运输方式
          </text>
          <Routes />
          {MODES.map((m, i) => {
            const { x, y } = modeCentre(i);
            const on = m.key === selected;
            return (
              <g
                key={m.key}
                role="button"
                tabIndex={0}
                aria-label={m.name}
                aria-pressed={on}
                data-mode={m.key}
                onClick={() => setSelected(m.key)}
                onKeyDown={onKey(m.key)}
                className="cursor-pointer outline-none [&:focus-visible>circle:first-of-type]:stroke-[#fde047]"
              >
                {on ? (
                  <circle cx={x} cy={y} r={48} fill="none" stroke="#e0f2fe" strokeWidth={2} opacity={0.8}>
                    <Pulse attr="r" from={48} to={58} dur={1.6} />
                  </circle>
                ) : null}
                <circle cx={x} cy={y} r={on ? 45 : 40} fill={m.color} opacity={on ? 1 : 0.5} stroke={on ? 'var(--text-primary)' : 'none'} strokeWidth={on ? 3 : 0} />
                <ModeIcon mode={m} x={x} y={y} size={28} />
                <text x={x} y={y + 70} fontSize={13} fill="#e0f2fe" textAnchor="middle" className={PHONE_LABEL}>
                  {m.name}
                </text>
              </g>
            );
          })}
          <text x={30} y={204} fontSize={13} fill="#e2e8f0" className={PHONE_LABEL}>
            运量：{BY_VOLUME.join(' > ')}
          </text>
          <text x={30} y={229} fontSize={13} fill="#e2e8f0" className={PHONE_LABEL}>
            速度：{BY_SPEED.join(' > ')}
          </text>
        </svg>
      </div>
      <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" style={{ borderLeft: `4px solid ${current.color}` }} data-testid="mode-card">
        <h3 className="flex items-center gap-2 text-lg font-bold text-[var(--text-primary)]">
          <span className="text-2xl" aria-hidden="true">
            {current.icon ?? (
              <svg viewBox="-22 -22 44 44" className="h-8 w-8 rounded-full" style={{ background: current.color }}>
                <PipeGlyph />
              </svg>
            )}
          </span>
          {current.name}
        </h3>
        <div className="mt-3 grid gap-3 text-sm md:grid-cols-3">
          <div>
            <div className="font-semibold">优点：</div>
            <div className="text-[var(--text-secondary)]">{current.advantages}</div>
          </div>
          <div>
            <div className="font-semibold">缺点：</div>
            <div className="text-[var(--text-secondary)]">{current.disadvantages}</div>
          </div>
          <div>
            <div className="font-semibold">适用：</div>
            <div className="text-[var(--text-secondary)]">{current.suitable}</div>
          </div>
        </div>
      </div>
      <div className="rounded-2xl bg-[var(--bg-secondary)] p-4">
        <h3 className="font-bold text-[var(--text-primary)]">运输方式选择原则</h3>
        <div className="mt-2 grid grid-cols-2 gap-2 md:grid-cols-4">
          {PRINCIPLES.map((p) => (
            <div key={p.factor} className="rounded-xl bg-[var(--bg-tertiary)] p-3">
              <div className="text-sm font-semibold">{p.factor}</div>
              <div className="text-xs text-[var(--text-secondary)]">{p.desc}</div>
            </div>
          ))}
        </div>
      </div>
    </>
  );
}

export const TransportModesSimulation = framedView('TransportModesSimulation', TRANSPORT_FRAME, TransportScene);
export default TransportModesSimulation;
