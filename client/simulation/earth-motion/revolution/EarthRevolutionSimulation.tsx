import { memo, useCallback, useState, type ReactNode } from 'react';
import { Pause, Play } from 'lucide-react';
import { useInterval, prefersReducedMotion } from '../../../lib/hooks';
import { SimulationWrapper } from '../../SimulationWrapper';
import { KeyPointList } from '../shared/KeyPointList';
import { SpeedSlider } from '../shared/SpeedSlider';
import { useSvgIds } from '../shared/useSvgIds';
import {
  AXIS_TILT,
  BACKDROP_STARS,
  ORBIT_MARKERS,
  ORBIT_RX,
  ORBIT_RY,
  REVOLUTION_DESCRIPTION,
  REVOLUTION_FACTS,
  REVOLUTION_INFO,
  REVOLUTION_INTRO,
  REVOLUTION_KEY_POINTS,
  REVOLUTION_KEYWORDS,
  REVOLUTION_TIP,
  REVOLUTION_TITLE,
  SPEED_MAX,
  SPEED_MIN,
  SPEED_STEP,
  SUN_RAYS,
  TICK_MS,
  advanceOrbit,
  earthPosition,
  seasonSegment,
} from './model';

type OrbitIds = Record<'sun' | 'glow' | 'earth' | 'arrow', string>;

const HALO = { stroke: '#020617', strokeWidth: 4, strokeLinejoin: 'round', paintOrder: 'stroke' } as const;

const AXIS_HALF = 48;
const TILT_RAD = (AXIS_TILT * Math.PI) / 180;
/** North end of the tilted axis, relative to the Earth's centre. */
const NORTH_END = { x: -AXIS_HALF * Math.sin(TILT_RAD), y: -AXIS_HALF * Math.cos(TILT_RAD) };

/** The view looks the same in every mode, so it needs nothing from the simulation context. */
export function EarthRevolutionSimulation() {
  return (
    <SimulationWrapper
      title={REVOLUTION_TITLE}
      description={REVOLUTION_DESCRIPTION}
      keywords={REVOLUTION_KEYWORDS}
      facts={REVOLUTION_FACTS}
      tip={REVOLUTION_TIP}
    >
      <RevolutionScene />
    </SimulationWrapper>
  );
}

export default EarthRevolutionSimulation;

/** Holds the animated state, so a tick re-renders the scene and never the frame around it. */
function RevolutionScene() {
  const [playing, setPlaying] = useState(() => !prefersReducedMotion());
  const [theta, setTheta] = useState(0);
  const [speed, setSpeed] = useState(1);
  const [highlighted, setHighlighted] = useState(true);

  useInterval(() => setTheta((t) => advanceOrbit(t, speed)), playing ? TICK_MS : null);

  const segment = seasonSegment(theta);
  const earth = earthPosition(theta);
  const ids = useSvgIds('sun', 'glow', 'earth', 'arrow');
  const togglePlaying = useCallback(() => setPlaying((p) => !p), []);
  const toggleHighlight = useCallback(() => setHighlighted((h) => !h), []);

  return (
    <div className="space-y-4 p-3 sm:p-4">
      <div className="relative min-h-[560px] overflow-hidden rounded-2xl bg-slate-950 text-slate-100 shadow-inner ring-1 ring-white/10">
        <StarBackdrop />
        <div className="relative flex flex-wrap items-start justify-between gap-4 px-5 pt-5">
          <div className="max-w-xl">
            <div className="text-[11px] font-semibold uppercase tracking-[0.22em] text-cyan-300/80">Earth Revolution</div>
            <h3 className="mt-1 text-xl font-extrabold text-white">{REVOLUTION_TITLE}</h3>
            <p className="mt-1 text-sm leading-relaxed text-slate-300">{REVOLUTION_INTRO}</p>
          </div>
          <dl className="flex flex-wrap gap-2">
            <HeaderChip label="当前位置">
              <span style={{ color: segment.color }}>{segment.name}</span>
            </HeaderChip>
            <HeaderChip label="太阳直射">动态迁移</HeaderChip>
            <HeaderChip label="地轴倾角">23.5°</HeaderChip>
          </dl>
        </div>
        <svg
          viewBox="-280 -190 560 380"
          className="relative block h-[430px] w-full"
          role="img"
          aria-label={`地球绕太阳公转，当前位于${segment.name}`}
        >
          <OrbitDefs ids={ids} />
          {highlighted ? <OrbitPath arrowId={ids.arrow} /> : null}
          <OrbitMarkers />
          <Sun ids={ids} />
          <line x1={0} y1={0} x2={earth.x} y2={earth.y} stroke="#fde047" strokeWidth={2} strokeDasharray="7 8" opacity={0.9} />
          <g transform={`translate(${earth.x} ${earth.y})`}>
            <EarthBody gradientId={ids.earth} />
          </g>
        </svg>
      </div>

      <div className="grid gap-3 md:grid-cols-3">
        <div className="control-panel">
          <SpeedSlider
            label="公转速度"
            labelClassName="text-sm font-bold text-[var(--text-primary)]"
            value={speed}
            min={SPEED_MIN}
            max={SPEED_MAX}
            step={SPEED_STEP}
            onChange={setSpeed}
            scaleCaption={`${speed}x`}
          />
        </div>
        <div className="control-panel">
          <h4 className="text-sm font-bold">当前位置</h4>
          <p className="text-sm text-[var(--text-secondary)]">
            <span className="font-semibold" style={{ color: segment.color }}>
              {segment.name}
            </span>
            {' · '}
            {segment.text}
          </p>
          <button
            type="button"
            onClick={togglePlaying}
            className="inline-flex items-center justify-center gap-1.5 self-start rounded-lg bg-cyan-600 px-3 py-1.5 text-sm font-semibold text-white shadow-sm transition hover:bg-cyan-700 dark:bg-cyan-500 dark:hover:bg-cyan-400"
          >
            {playing ? <Pause className="h-4 w-4" aria-hidden="true" /> : <Play className="h-4 w-4" aria-hidden="true" />}
            {playing ? '暂停' : '播放'}
          </button>
        </div>
        <div className="control-panel" role="group" aria-label="高亮轨道">
          <h4 className="text-sm font-bold">高亮轨道</h4>
          <button
            type="button"
            onClick={toggleHighlight}
            aria-pressed={highlighted}
            className={`self-start rounded-lg border px-3 py-1.5 text-sm font-semibold transition ${
              highlighted
                ? 'border-cyan-500 bg-cyan-500/15 text-cyan-700 dark:text-cyan-300'
                : 'border-[var(--border-color)] bg-[var(--bg-tertiary)] text-[var(--text-secondary)]'
            }`}
          >
            {highlighted ? '显示' : '隐藏'}
          </button>
        </div>
      </div>

      <InfoCards />
      <KeyPointList items={REVOLUTION_KEY_POINTS} />
    </div>
  );
}

function HeaderChip({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="rounded-xl border border-white/15 bg-white/5 px-3 py-1.5 backdrop-blur-sm">
      <dt className="text-[11px] text-slate-400">{label}</dt>
      <dd className="text-sm font-bold text-white">{children}</dd>
    </div>
  );
}

const StarBackdrop = memo(function StarBackdrop() {
  return (
    <svg className="pointer-events-none absolute inset-0 h-full w-full" viewBox="0 0 1000 560" preserveAspectRatio="none" aria-hidden="true">
      {BACKDROP_STARS.map((s, k) => (
        <circle key={k} cx={s.x} cy={s.y} r={s.r} fill="#ffffff" opacity={s.opacity} />
      ))}
      <path d="M 0 420 C 160 380 320 470 500 430 S 820 380 1000 440" fill="none" stroke="#38bdf8" strokeWidth={1.5} opacity={0.12} />
      <path d="M 0 150 C 200 110 360 190 560 150 S 860 100 1000 160" fill="none" stroke="#a78bfa" strokeWidth={1.2} opacity={0.1} />
    </svg>
  );
});

const OrbitDefs = memo(function OrbitDefs({ ids }: { ids: OrbitIds }) {
  return (
    <defs>
      <radialGradient id={ids.sun} cx="40%" cy="38%" r="65%">
        <stop offset="0%" stopColor="#fff7ad" />
        <stop offset="55%" stopColor="#facc15" />
        <stop offset="100%" stopColor="#f97316" />
      </radialGradient>
      <filter id={ids.glow} x="-100%" y="-100%" width="300%" height="300%">
        <feGaussianBlur stdDeviation={14} />
      </filter>
      <radialGradient id={ids.earth} cx="38%" cy="35%" r="70%">
        <stop offset="0%" stopColor="#93c5fd" />
        <stop offset="60%" stopColor="#0284c7" />
        <stop offset="100%" stopColor="#0f172a" />
      </radialGradient>
      <marker id={ids.arrow} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={5} markerHeight={5} orient="auto">
        <path d="M 0 0 L 10 5 L 0 10 Z" fill="#22d3ee" />
      </marker>
    </defs>
  );
});

const OrbitPath = memo(function OrbitPath({ arrowId }: { arrowId: string }) {
  return (
    <g>
      <ellipse cx={0} cy={0} rx={ORBIT_RX} ry={ORBIT_RY} fill="none" stroke="#22d3ee" strokeWidth={3.5} />
      <ellipse cx={0} cy={0} rx={ORBIT_RX} ry={ORBIT_RY} fill="none" stroke="#e0f2fe" strokeWidth={1.2} strokeDasharray="8 10" opacity={0.75} />
      {/* Outside the orbit at the top right, heading the way the Earth goes. */}
      <path d="M 196 -88 Q 178 -120 122 -101" fill="none" stroke="#22d3ee" strokeWidth={2.5} strokeLinecap="round" markerEnd={`url(#${arrowId})`} />
    </g>
  );
});

const OrbitMarkers = memo(function OrbitMarkers() {
  return (
    <g>
      {ORBIT_MARKERS.map((m) => {
        const left = m.x < 0;
        const tx = left ? m.x - 14 : m.x + 14;
        return (
          <g key={m.name}>
            <circle cx={m.x} cy={m.y} r={6} fill={m.color} stroke="#ffffff" strokeWidth={2} />
            {/* A dark halo keeps the labels readable where they sit on the orbit line. */}
            <text x={tx} y={m.y - 1} textAnchor={left ? 'end' : 'start'} fill={m.color} fontSize={13} fontWeight={700} {...HALO}>
              {m.name}
            </text>
            <text x={tx} y={m.y + 12} textAnchor={left ? 'end' : 'start'} fill="#94a3b8" fontSize={10} {...HALO}>
              {m.date}
            </text>
          </g>
        );
      })}
    </g>
  );
});

const Sun = memo(function Sun({ ids }: { ids: OrbitIds }) {
  return (
    <g>
      <circle cx={0} cy={0} r={46} fill="#facc15" opacity={0.55} filter={`url(#${ids.glow})`} />
      {SUN_RAYS.map((r, i) => (
        <line key={i} x1={r.x1} y1={r.y1} x2={r.x2} y2={r.y2} stroke="#fbbf24" strokeWidth={3} strokeLinecap="round" opacity={0.85} />
      ))}
      <circle cx={0} cy={0} r={32} fill={`url(#${ids.sun})`} />
      <text x={0} y={82} textAnchor="middle" fill="#fde68a" fontSize={13} fontWeight={700}>
        太阳
      </text>
    </g>
  );
});

/** The Earth drawn at the origin; its parent moves it. The axis keeps one direction all the way round. */
const EarthBody = memo(function EarthBody({ gradientId }: { gradientId: string }) {
  return (
    <g>
      <circle r={28} fill="#22d3ee" opacity={0.16} />
      <g transform={`rotate(${-AXIS_TILT})`}>
        <line x1={0} y1={-AXIS_HALF} x2={0} y2={AXIS_HALF} stroke="#ffffff" strokeWidth={2} strokeLinecap="round" />
      </g>
      <circle r={22} fill={`url(#${gradientId})`} />
      <path d="M -14 -10 C -6 -16 4 -12 2 -4 C 0 4 -10 6 -15 0 Z" fill="#22c55e" opacity={0.9} />
      <path d="M 5 4 C 12 2 17 8 13 14 C 9 18 3 14 5 4 Z" fill="#16a34a" opacity={0.9} />
      <ellipse rx={22} ry={7} fill="none" stroke="#e0f2fe" strokeWidth={1} strokeDasharray="3 3" opacity={0.8} />
      <circle r={22} fill="none" stroke="#e0f2fe" strokeWidth={1.2} opacity={0.7} />
      <circle cx={NORTH_END.x} cy={NORTH_END.y} r={3} fill="#ffffff" />
      <text x={NORTH_END.x - 5} y={NORTH_END.y - 4} textAnchor="end" fill="#ffffff" fontSize={10} fontWeight={700}>
        北极
      </text>
      <text x={0} y={44} textAnchor="middle" fill="#bae6fd" fontSize={12} fontWeight={700}>
        地球
      </text>
    </g>
  );
});

const InfoCards = memo(function InfoCards() {
  return (
    <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
      {REVOLUTION_INFO.map((info) => (
        <div key={info.title} className="info-card">
          <span className="info-card-title">{info.title}</span>
          <span className="info-card-value">
            {info.value}
            {info.unit ? <span className="info-card-unit">{info.unit}</span> : null}
          </span>
        </div>
      ))}
    </div>
  );
});
