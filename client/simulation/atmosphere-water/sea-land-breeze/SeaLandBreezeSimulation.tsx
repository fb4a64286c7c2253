import { memo, useCallback, useEffect, useMemo, useState } from 'react';
import { Pause, Play } from 'lucide-react';
import { formatFixed } from '../../../lib/format';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { SliderControl } from '../../../lib/SliderControl';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { SkyGradient } from '../../shared/SkyGradient';
import { latticeStars } from '../../shared/model';
import { StarField } from '../../shared/svg';
import { TriangleMarker } from '../../shared/TriangleMarker';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  BREEZE_FRAME,
  CLOCK_MS,
  DEFAULT_HOUR,
  DEFAULT_HUMIDITY,
  PRESSURE_LABEL_SIZE,
  SKY,
  SKY_MIDDLE,
  TICK_MS,
  autoHumidity,
  breezeLabel,
  breezeState,
  circulation,
  cloudOrigins,
  hourText,
  nextHour,
  pressureLabels,
  sceneTitle,
  skyInk,
  temperatureText,
  vapourParticles,
  windParticles,
  type Breeze,
  type BreezeState,
} from './model';

type SceneIds = Record<'daySky' | 'nightSky' | 'seaArrow' | 'landArrow', string>;

/** Circulation colour: dark blue for the sea breeze, amber for the land breeze. */
const FLOW_COLOR: Readonly<Record<Breeze, string>> = { sea: '#1e3a8a', land: '#b45309' };
const PARTICLE_COLOR: Readonly<Record<Breeze, string>> = { sea: '#2563eb', land: '#fde68a' };
// Narrow screens scroll the section sideways rather than shrink its labels past reading.
const SCENE_STYLE = { minWidth: 600 } as const;
const NIGHT_STARS = latticeStars({ count: 26, size: [900, 250], step: [131, 47], radius: [0.8, 0.6, 3], opacity: [0.7, 0.1, 3] });
const HIGH_COLOR = '#1d4ed8';
const LOW_COLOR = '#dc2626';

export const SeaLandBreezeSimulation = framedView('SeaLandBreezeSimulation', BREEZE_FRAME, SeaLandBreezeScene);

export default SeaLandBreezeSimulation;

function SeaLandBreezeScene() {
  const [hour, setHour] = useState(DEFAULT_HOUR);
  const [autoPlay, setAutoPlay] = useState(() => !prefersReducedMotion());
  const [humidity, setHumidity] = useState(DEFAULT_HUMIDITY);
  const [humidityAuto, setHumidityAuto] = useState(true);
  const [tick, setTick] = useState(0);

  // The clock: one hour a second, humidity following the wall clock while automatic.
  // Restarted when the automation is switched, so the next value comes a full second later.
  useEffect(() => {
    if (!autoPlay) return undefined;
    const id = window.setInterval(() => {
      setHour(nextHour);
      if (humidityAuto) setHumidity(autoHumidity(Date.now()));
    }, CLOCK_MS);
    return () => window.clearInterval(id);
  }, [autoPlay, humidityAuto]);
  useInterval(() => setTick((t) => t + 1), autoPlay ? TICK_MS : null);

  const state = useMemo(() => breezeState(hour, humidity), [hour, humidity]);
  const ids = useSvgIds('daySky', 'nightSky', 'seaArrow', 'landArrow');

  const moveHumidity = useCallback((value: number) => {
    setHumidity(value);
    setHumidityAuto(false);
  }, []);
  const togglePlay = useCallback(() => setAutoPlay((p) => !p), []);
  const toggleHumidityAuto = useCallback(() => setHumidityAuto((a) => !a), []);

  return (
    <>
      <div className="overflow-x-auto rounded-2xl">
        <svg viewBox="0 0 900 500" className="block h-auto w-full rounded-2xl" style={SCENE_STYLE} role="img" aria-label="海陆风环流剖面示意图">
          <Backdrop ids={ids} day={state.day} />
          <Temperatures land={state.land} sea={state.sea} day={state.day} />
          <CirculationArrows ids={ids} breeze={state.breeze} day={state.day} label={breezeLabel(state)} />
          <Particles state={state} tick={tick} humidity={humidity} />
          <Clouds count={state.clouds} tick={tick} breeze={state.breeze} raining={state.raining} />
          <text x={36} y={44} fill={skyInk(state.day ? '#0f172a' : '#f8fafc', state.day, 44)} fontSize={24} fontWeight={800}>
            {sceneTitle(state)}
          </text>
        </svg>
      </div>

      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <div className="control-panel">
          <SliderControl label="地方时" value={hour} min={0} max={23} display={hourText(hour)} onChange={setHour} />
        </div>
        <div className="control-panel">
          <SliderControl label="湿度" value={humidity} min={0} max={100} display={`${humidity}%`} onChange={moveHumidity} />
        </div>
        <InfoCard title="风速倾向" value={formatFixed(state.windTendency)} unit="/100" note="由陆海温差造成气压差。" />
        <div className="flex flex-col gap-2">
          <button
            type="button"
            onClick={togglePlay}
            className="inline-flex flex-1 items-center justify-center gap-1.5 rounded-xl bg-[var(--accent)] px-3 py-2 text-sm font-semibold text-white shadow-sm transition hover:brightness-110"
          >
            {autoPlay ? <Pause className="h-4 w-4" aria-hidden="true" /> : <Play className="h-4 w-4" aria-hidden="true" />}
            {autoPlay ? '暂停' : '播放'}
          </button>
          <button
            type="button"
            onClick={toggleHumidityAuto}
            aria-pressed={humidityAuto}
            className="flex-1 rounded-xl border border-[var(--border-color)] bg-[var(--bg-secondary)] px-3 py-2 text-sm font-semibold text-[var(--text-primary)] shadow-sm transition hover:brightness-95"
          >
            {humidityAuto ? '自动湿度 开' : '自动湿度 关'}
          </button>
        </div>
      </div>
    </>
  );
}

/** Sky, sea, land, hill, Sun or Moon and the two surface labels: redrawn only between day and night. */
const Backdrop = memo(function Backdrop({ ids, day }: { ids: SceneIds; day: boolean }) {
  return (
    <>
      <defs>
        <SkyGradient id={ids.daySky} stops={SKY.day} middle={`${SKY_MIDDLE * 100}%`} />
        <SkyGradient id={ids.nightSky} stops={SKY.night} middle={`${SKY_MIDDLE * 100}%`} />
        <TriangleMarker id={ids.seaArrow} color={skyInk(FLOW_COLOR.sea, day, 292)} length={3.4} />
        <TriangleMarker id={ids.landArrow} color={skyInk(FLOW_COLOR.land, day, 292)} length={3.4} />
      </defs>
      <rect width={900} height={500} fill={`url(#${day ? ids.daySky : ids.nightSky})`} />
      {/* By night sea, land and hill lie in shadow too. */}
      <rect x={0} y={330} width={450} height={170} fill={day ? '#0284c7' : '#0c4a6e'} opacity={day ? 0.72 : 1} />
      <rect x={450} y={330} width={450} height={170} fill={day ? '#84cc16' : '#365314'} opacity={day ? 0.72 : 1} />
      <path d="M 600 330 C 650 250 720 250 780 330 Z" fill={day ? '#78716c' : '#44403c'} opacity={day ? 0.65 : 1} />
      {day ? null : <StarField stars={NIGHT_STARS} fill="#f8fafc" />}
      {day ? <circle cx={96} cy={96} r={36} fill="#facc15" /> : <circle cx={96} cy={96} r={28} fill="#e2e8f0" />}
      <text x={165} y={365} fill="#ffffff" fontSize={15} fontWeight={700}>
        海洋 升温慢/降温慢
      </text>
      <text x={575} y={365} fill={day ? '#1e293b' : '#f8fafc'} fontSize={15} fontWeight={700}>
        陆地 升温快/降温快
      </text>
    </>
  );
});

const Temperatures = memo(function Temperatures({ land, sea, day }: { land: number; sea: number; day: boolean }) {
  return (
    <g fontSize={15} fontWeight={600}>
      <text x={165} y={390} fill="#ffffff">
        {temperatureText(sea)}
      </text>
      <text x={575} y={390} fill={day ? '#1e293b' : '#f8fafc'}>
        {temperatureText(land)}
      </text>
    </g>
  );
});

/** Surface wind from high to low pressure, return flow aloft, and where the highs and lows stand. */
const CirculationArrows = memo(function CirculationArrows({ ids, breeze, day, label }: { ids: SceneIds; breeze: Breeze; day: boolean; label: string }) {
  const c = circulation(breeze);
  const color = skyInk(FLOW_COLOR[breeze], day, 292);
  const marker = `url(#${breeze === 'sea' ? ids.seaArrow : ids.landArrow})`;
  return (
    <g data-breeze={breeze}>
      <line x1={c.surface.x1} y1={c.surface.y} x2={c.surface.x2} y2={c.surface.y} stroke={color} strokeWidth={5} markerEnd={marker} data-surface-wind />
      <path d={c.loop} fill="none" stroke={color} strokeWidth={4} strokeDasharray="9 8" markerEnd={marker} />
      <text x={410} y={292} fill={color} fontSize={16} fontWeight={800}>
        {label}
      </text>
      <g fontSize={PRESSURE_LABEL_SIZE} fontWeight={800} textAnchor="middle">
        {pressureLabels(breeze).map((p) => (
          <text key={`${p.level}-${p.x}`} x={p.x} y={p.y} fill={skyInk(p.text === '高压' ? HIGH_COLOR : LOW_COLOR, day, p.y)} data-pressure={p.level}>
            {p.text}
          </text>
        ))}
      </g>
    </g>
  );
});

function Particles({ state, tick, humidity }: { state: BreezeState; tick: number; humidity: number }) {
  const wind = windParticles(state.windParticles, tick, state.breeze);
  const vapour = vapourParticles(state.vapourParticles, tick, state.breeze);
  return (
    <g data-testid="particles">
      <g fill={PARTICLE_COLOR[state.breeze]} opacity={0.28}>
        {wind.map((p, k) => (
          <circle key={k} cx={p.x} cy={p.y} r={4} />
        ))}
      </g>
      <g fill="#e0f2fe" opacity={0.22 + humidity / 180}>
        {vapour.map((p, k) => (
          <circle key={k} cx={p.x} cy={p.y} r={3} />
        ))}
      </g>
    </g>
  );
}

/** One cloud at the origin: three white ellipses. */
const CloudShape = memo(function CloudShape({ raining }: { raining: boolean }) {
  return (
    <>
      <g fill="#ffffff" opacity={0.9}>
        <ellipse cx={0} cy={18} rx={30} ry={14} />
        <ellipse cx={24} cy={18} rx={28} ry={15} />
        <ellipse cx={12} cy={8} rx={20} ry={14} />
      </g>
      {raining
        ? [0, 1].map((j) => (
            <line key={j} x1={8 + 12 * j} y1={34} x2={-2 + 12 * j} y2={56} stroke="#38bdf8" strokeWidth={3} opacity={0.8} data-rain />
          ))
        : null}
    </>
  );
});

function Clouds({ count, tick, breeze, raining }: { count: number; tick: number; breeze: Breeze; raining: boolean }) {
  return (
    <g data-testid="clouds">
      {cloudOrigins(count, tick, breeze).map((o, k) => (
        <g key={k} transform={`translate(${o.x} ${o.y})`} data-cloud-x={o.x}>
          <CloudShape raining={raining} />
        </g>
      ))}
    </g>
  );
}
