import { memo, useCallback, useMemo, useState } from 'react';
import { useReducedMotion } from 'framer-motion';
import { Pause, Play, SlidersHorizontal } from 'lucide-react';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { useSimulationContext } from '../../SimulationContext';
import { SimulationWrapper } from '../../SimulationWrapper';
import { EndMarkSlider } from '../../shared/EndMarkSlider';
import { ChoiceButton } from '../../shared/ChoiceButton';
import { LayeredScene } from '../../shared/LayeredScene';
import { pathData, polygonPoints } from '../../shared/geometry';
import { sunRays } from '../../shared/model';
import { HaloText } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  CYCLE_TYPES,
  DEFAULT_CONDITIONS,
  EXHIBITION_PRESET,
  CLOUD_PUFFS,
  INLAND_LAKE,
  LAND_TOP,
  MOUNTAINS,
  SLIDERS,
  TICK_MS,
  cloudAnchor,
  cycleType,
  flows,
  fluxes,
  frameTexts,
  metrics,
  rainStreaks,
  readablePath,
  type Conditions,
  type CycleKey,
} from './model';

const SUN_RAYS = sunRays(10, 36, 48, 68);
const SCENE_STYLE = { minWidth: 620 } as const;
// The white vapour line and its head need an edge to show on the pale sky.
const VAPOUR_EDGE = { filter: 'drop-shadow(0 0 1.5px #334155)' } as const;

/**
 * One view for `water-cycle`, `watershed-response` and `groundwater`. Its
 * frame texts, its sliders and whether it plays from the start follow the
 * mode; in exhibitions it opens on the urban-flooding scene.
 */
export function WaterCycleSimulation() {
  const { mode, exhibitionStop } = useSimulationContext();
  const exhibition = mode === 'exhibition';
  const [cycle, setCycle] = useState<CycleKey>('sea-land');
  const [conditions, setConditions] = useState<Conditions>(() => (exhibition ? { ...DEFAULT_CONDITIONS, ...EXHIBITION_PRESET } : DEFAULT_CONDITIONS));
  const [autoPlay, setAutoPlay] = useState(() => exhibition && !prefersReducedMotion());
  const [showControls, setShowControls] = useState(mode !== 'course');
  const [presetMode, setPresetMode] = useState(mode);

  // A view that is switched into an exhibition takes the exhibition's scene there and then.
  if (presetMode !== mode) {
    setPresetMode(mode);
    if (exhibition) {
      setCycle('sea-land');
      setConditions((c) => ({ ...c, ...EXHIBITION_PRESET }));
    }
  }

  const type = cycleType(cycle);
  const f = useMemo(() => fluxes(cycle, conditions), [cycle, conditions]);
  const texts = useMemo(() => frameTexts(mode, type, f, exhibitionStop), [mode, type, f, exhibitionStop]);
  const readouts = useMemo(() => metrics(f), [f]);
  const setCondition = useCallback((key: keyof Conditions, value: number) => setConditions((c) => ({ ...c, [key]: value })), []);
  const togglePlay = useCallback(() => setAutoPlay((p) => !p), []);
  const toggleControls = useCallback(() => setShowControls((s) => !s), []);

  const controls =
    mode !== 'course' && showControls ? (
      <div className="grid gap-4 md:grid-cols-3">
        {SLIDERS.map((s) => (
          <EndMarkSlider
            key={s.key}
            label={`${s.label}${conditions[s.key]}${s.unit}`}
            value={conditions[s.key]}
            min={s.min}
            max={s.max}
            ends={s.ends}
            onChange={(v) => setCondition(s.key, v)}
          />
        ))}
      </div>
    ) : undefined;

  return (
    <SimulationWrapper
      title={texts.title}
      description={texts.description}
      keywords={texts.keywords}
      facts={texts.facts}
      tip={texts.tip}
      metrics={readouts}
      controls={controls}
    >
      <div className="p-3 text-[var(--text-primary)] sm:p-4">
        <section className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)]">
          <div className="flex flex-wrap items-center justify-between gap-2 p-3">
            <div className="flex flex-wrap gap-2" role="group" aria-label="循环类型">
              {CYCLE_TYPES.map((c) => (
                <ChoiceButton
                  key={c.key}
                  selected={c.key === cycle}
                  onClick={() => setCycle(c.key)}
                  title={c.name}
                  className="rounded-lg px-3 py-1.5 text-sm"
                />
              ))}
            </div>
            <div className="flex gap-2">
              {mode === 'experiment' ? (
                <button
                  type="button"
                  onClick={toggleControls}
                  aria-pressed={!showControls}
                  className="inline-flex items-center gap-1.5 rounded-lg border border-[var(--border-color)] bg-[var(--bg-primary)] px-3 py-1.5 text-sm font-medium text-[var(--text-primary)] hover:bg-[var(--bg-tertiary)]"
                >
                  <SlidersHorizontal className="h-4 w-4" aria-hidden="true" />
                  {showControls ? '隐藏' : '调参'}
                </button>
              ) : null}
              <PlayButton playing={autoPlay} onToggle={togglePlay} />
            </div>
          </div>
          <WaterCycleScene cycle={cycle} precipitation={f.precipitation} playing={autoPlay} />
          <ul className="flex flex-wrap gap-1.5 p-3" aria-label="循环环节">
            {type.steps.map((step) => (
              <li key={step} className="rounded-full bg-cyan-50 px-2.5 py-0.5 text-xs font-medium text-cyan-800 dark:bg-cyan-900/40 dark:text-cyan-100">
                {step}
              </li>
            ))}
          </ul>
        </section>
      </div>
    </SimulationWrapper>
  );
}

export default WaterCycleSimulation;

function PlayButton({ playing, onToggle }: { playing: boolean; onToggle: () => void }) {
  return (
    <button
      type="button"
      onClick={onToggle}
      className={`inline-flex items-center gap-1.5 rounded-lg px-3 py-1.5 text-sm font-semibold transition ${
        playing
          ? 'bg-amber-500 text-white hover:bg-amber-600'
          : 'border border-[var(--border-color)] bg-[var(--bg-primary)] text-[var(--text-primary)] hover:bg-[var(--bg-tertiary)]'
      }`}
    >
      {playing ? <Pause className="h-4 w-4" aria-hidden="true" /> : <Play className="h-4 w-4" aria-hidden="true" />}
      {playing ? '暂停' : '播放'}
    </button>
  );
}

const FLOW_IDS = ['f0', 'f1', 'f2', 'f3', 'f4', 'f5', 'f6', 'f7'] as const;
const MARKER_IDS = ['m0', 'm1', 'm2', 'm3', 'm4', 'm5', 'm6', 'm7'] as const;
type SceneIds = Record<'sky' | (typeof FLOW_IDS)[number] | (typeof MARKER_IDS)[number], string>;

function WaterCycleScene({ cycle, precipitation, playing }: { cycle: CycleKey; precipitation: number; playing: boolean }) {
  const ids: SceneIds = useSvgIds('sky', ...FLOW_IDS, ...MARKER_IDS);
  const animated = !useReducedMotion();
  return (
    // Narrow screens scroll the scene sideways rather than shrink its labels past reading.
    <div className="overflow-x-auto">
      <LayeredScene viewBox="0 0 900 500" label="水循环示意图" className="mx-auto w-full max-w-[720px]" style={SCENE_STYLE} still={<Landscape ids={ids} />}>
        <Cloud cycle={cycle} />
        <FlowArrows cycle={cycle} ids={ids} animated={animated} />
        {playing ? <Rain cycle={cycle} precipitation={precipitation} /> : null}
      </LayeredScene>
    </div>
  );
}

/** Sky, sea, land, mountains, lake and sun: drawn once per visit. */
const Landscape = memo(function Landscape({ ids }: { ids: SceneIds }) {
  return (
    <>
      <defs>
        <linearGradient id={ids.sky} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="#bae6fd" />
          <stop offset="100%" stopColor="#d1fae5" />
        </linearGradient>
      </defs>
      <rect width={900} height={500} fill={`url(#${ids.sky})`} />
      <rect x={0} y={355} width={380} height={145} fill="#0ea5e9" fillOpacity={0.88} />
      <path d={`${pathData(LAND_TOP)} L 900 500 L 360 500 Z`} fill="#65a30d" fillOpacity={0.82} />
      {MOUNTAINS.map((m, i) => (
        <polygon key={i} points={polygonPoints(m)} fill={i === 0 ? '#64748b' : '#94a3b8'} />
      ))}
      <ellipse cx={INLAND_LAKE.cx} cy={INLAND_LAKE.cy} rx={INLAND_LAKE.rx} ry={INLAND_LAKE.ry} fill="#38bdf8" stroke="#0284c7" strokeWidth={1} />
      <text x={INLAND_LAKE.cx + 32} y={INLAND_LAKE.cy + 28} fill="#ffffff" fontSize={15} fontWeight={700} textAnchor="middle">
        内陆湖
      </text>
      <path
        d="M 0 350 Q 24 342 48 350 T 96 350 T 144 350 T 192 350 T 240 350 T 288 350 T 336 350 Q 358 343 380 350 L 380 500 L 0 500 Z"
        fill="#0284c7"
        fillOpacity={0.9}
      />
      <text x={150} y={440} fill="#ffffff" fontSize={28} fontWeight={800} textAnchor="middle">
        海洋
      </text>
      <text x={640} y={438} fill="#ffffff" fontSize={28} fontWeight={800} textAnchor="middle">
        陆地
      </text>
      <g transform="translate(96 72)">
        {SUN_RAYS.map((ray, i) => (
          <line key={i} x1={ray.x1} y1={ray.y1} x2={ray.x2} y2={ray.y2} stroke="#facc15" strokeWidth={4} strokeLinecap="round" />
        ))}
        <circle r={35} fill="#facc15" />
      </g>
    </>
  );
});

const Cloud = memo(function Cloud({ cycle }: { cycle: CycleKey }) {
  const at = cloudAnchor(cycle);
  return (
    <g fill="#ffffff" opacity={0.94} transform={`translate(${at.x} ${at.y})`} data-cloud={cycle === 'sea' ? 'sea' : 'land'}>
      {CLOUD_PUFFS.map(([dx, dy, rx, ry], i) => (
        <ellipse key={i} cx={dx} cy={dy} rx={rx} ry={ry} />
      ))}
    </g>
  );
});

const FlowArrows = memo(function FlowArrows({ cycle, ids, animated }: { cycle: CycleKey; ids: SceneIds; animated: boolean }) {
  const all = flows(cycle);
  return (
    <>
      <defs>
        {all.map((flow, i) => (
          <g key={flow.key}>
            {/* One head per colour: a marker takes its paint from where it is defined, not from the line using it. */}
            <marker id={ids[MARKER_IDS[i]]} viewBox="0 0 10 8" refX={9} refY={4} markerWidth={10} markerHeight={8} markerUnits="userSpaceOnUse" orient="auto">
              <path d="M 0 0 L 10 4 L 0 8 Z" fill={flow.colour} />
            </marker>
            <path id={ids[FLOW_IDS[i]]} d={pathData(readablePath(flow.path))} />
          </g>
        ))}
      </defs>
      {all.map((flow, i) => (
        <g
          key={flow.key}
          opacity={flow.active ? 1 : 0.18}
          data-flow={flow.label}
          data-active={flow.active || undefined}
          style={flow.key === 'vaporTransport' ? VAPOUR_EDGE : undefined}
        >
          <path
            d={pathData(flow.path)}
            fill="none"
            stroke={flow.colour}
            strokeWidth={5}
            strokeLinecap="round"
            strokeDasharray="10 8"
            markerEnd={`url(#${ids[MARKER_IDS[i]]})`}
            className={flow.active && animated ? 'animate-flow' : undefined}
          />
          <HaloText fontSize={15} fontWeight={700} fill={flow.key === 'vaporTransport' ? '#0f172a' : flow.colour} dy={-8} halo="#ffffff" haloOpacity={0.85}>
            <textPath href={`#${ids[FLOW_IDS[i]]}`} startOffset="50%" textAnchor="middle">
              {flow.label}
            </textPath>
          </HaloText>
        </g>
      ))}
    </>
  );
});

/** Rain under the cloud, stepping on its own timer so a tick redraws only the streaks. */
function Rain({ cycle, precipitation }: { cycle: CycleKey; precipitation: number }) {
  const [tick, setTick] = useState(0);
  useInterval(() => setTick((t) => t + 1), TICK_MS);
  return (
    <g stroke="#2563eb" strokeWidth={3} opacity={0.62} strokeLinecap="round" data-rain={cycle === 'sea' ? 'sea' : 'land'}>
      {rainStreaks(cycle, precipitation, tick).map((s, k) => (
        <line key={k} x1={s.x1} y1={s.y1} x2={s.x2} y2={s.y2} />
      ))}
    </g>
  );
}
