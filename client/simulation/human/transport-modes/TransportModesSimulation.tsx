import { memo, useState, type KeyboardEvent } from 'react';
import { framedView } from '../../shared/SceneFrame';
import { AccentBullets } from '../../shared/TopicPanels';
import { FlowingDashes, Pulse } from '../../shared/lab';
import { BY_SPEED, BY_VOLUME, KEY_POINTS, MODES, PRINCIPLES, TRANSPORT_FRAME, modeByKey, modeCentre, type ModeKey } from './model';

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
        <svg viewBox="0 0 600 220" className="w-full max-w-3xl">
          <text x={300} y={25} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle">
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
                <text x={x} y={y + 8} fontSize={28} textAnchor="middle">
                  {m.icon}
                </text>
                <text x={x} y={y + 70} fontSize={11} fill="#e0f2fe" textAnchor="middle">
                  {m.name}
                </text>
              </g>
            );
          })}
          <text x={50} y={200} fontSize={10} fill="#cbd5e1">
            运量: {BY_VOLUME.join(' > ')}
          </text>
          <text x={350} y={200} fontSize={10} fill="#cbd5e1">
            速度: {BY_SPEED.join(' > ')}
          </text>
        </svg>
      </div>
      <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" style={{ borderLeft: `4px solid ${current.color}` }} data-testid="mode-card">
        <h3 className="flex items-center gap-2 text-lg font-bold text-[var(--text-primary)]">
          <span className="text-2xl" aria-hidden="true">
            {current.icon}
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
      <AccentBullets items={KEY_POINTS} />
    </>
  );
}

export const TransportModesSimulation = framedView('TransportModesSimulation', TRANSPORT_FRAME, TransportScene);
export default TransportModesSimulation;
