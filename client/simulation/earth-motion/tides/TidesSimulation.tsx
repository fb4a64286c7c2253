import { memo, useCallback, useId, useMemo, useState } from 'react';
import { Eye, EyeOff } from 'lucide-react';
import { useInterval } from '../../../lib/hooks';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ORBIT_AXIS_TILT } from '../../shared/model';
import { PlayPauseButton, ResetButton, SceneButton } from '../../shared/PlaybackControls';
import { SceneHeader, framedView } from '../../shared/SceneFrame';
import {
  ArrowMarker,
  GlowFill,
  HaloText,
  LandPatches,
  MOON_STOPS,
  MoonGlyph,
  PhasePanel,
  SphereFill,
  StarField,
  SunGlyph,
  SvgPanel,
  type SphereStops,
} from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  CUSTOM_SITE,
  DEFAULT_TIDE_MODEL,
  OBSERVATION_SITES,
  ORBIT_COUNTER_START,
  SYNODIC_MONTH_DAYS,
  TICK_MS,
  TIDES_FRAME,
  TIDE_MODEL_NOTE,
  TIDE_SLIDERS,
  TIDE_STARS,
  TIDE_TASKS,
  advanceClock,
  advanceLunarDay,
  advanceOrbitCounter,
  applySite,
  bulgePoints,
  curvePath,
  curveX,
  curveY,
  highWaterAngles,
  insetPosition,
  metresText,
  moonAngleLabel,
  polar,
  resultCards,
  siteAngle,
  siteOf,
  smoothClosedPath,
  sliderValueText,
  tideReadout,
  type DailyTide,
  type Point,
  type SiteId,
  type TideModel,
  type TideModelKey,
  type TideReadout,
  type TideSlider,
} from './model';

type TideIds = Record<'sunFill' | 'sunGlow' | 'earthFill' | 'moonFill' | 'backdrop' | 'arrow', string>;

const EARTH: Point = { x: 390, y: 240 };
const SUN: Point = { x: 82, y: 240 };
const MOON_DISTANCE = 168;
const MOON_RADIUS = 29;
/** cos 20°: a marker this close to the Moon's direction lies under the Moon's disc. */
const UNDER_MOON = Math.cos((20 * Math.PI) / 180);

interface LabelPlace {
  x: number;
  y: number;
  textAnchor: 'start' | 'middle' | 'end';
}

/** A label `distance` out from the Earth's centre at `angle`, anchored so it reads away from the Earth. */
function radialLabel(distance: number, angle: number): LabelPlace {
  const at = polar(EARTH, distance, angle);
  const cos = Math.cos(angle);
  // Angles count counter-clockwise with y pointing down: a positive sine is above the Earth.
  const sin = Math.sin(angle);
  return {
    x: at.x,
    y: at.y + (sin < -0.35 ? 12 : sin > 0.35 ? -4 : 4),
    textAnchor: cos > 0.35 ? 'start' : cos < -0.35 ? 'end' : 'middle',
  };
}

/** A label a quarter turn round from a point under the Moon, just clear of the Moon's disc. */
function besideMoon(point: Point, angle: number): LabelPlace {
  const side = polar(point, MOON_RADIUS + 12, angle + Math.PI / 2);
  return { x: side.x, y: side.y + 4, textAnchor: 'middle' };
}
const EARTH_RADIUS = 62;
/** The picker's value while the sliders match no site. */
const CUSTOM_VALUE = 'custom';
const PICTURE_STYLE = { aspectRatio: '900 / 560' } as const;

/** The Sun of the tide picture burns a little warmer than the orbit views' one. */
const TIDE_SUN_STOPS: SphereStops = ['#fff7ad', '#fbbf24', '#f97316'];
/** A brighter, cyan Earth, so the water bulges read against it. */
const TIDE_EARTH_STOPS: SphereStops = ['#a5f3fc', '#0ea5e9', '#0f172a'];

/** The view looks the same in every mode; its controls are part of its content. */
export const TidesSimulation = framedView('TidesSimulation', TIDES_FRAME, TidesContent);

export default TidesSimulation;

/** Holds the model below the frame, so a tick redraws the content only. */
function TidesContent() {
  const [model, setModel] = useState<TideModel>(DEFAULT_TIDE_MODEL);
  const [dayPlaying, setDayPlaying] = useState(false);
  const [monthPlaying, setMonthPlaying] = useState(false);
  const [guidesShown, setGuidesShown] = useState(true);
  const [orbitCounter, setOrbitCounter] = useState(ORBIT_COUNTER_START);

  useInterval(
    () => {
      setModel((m) => {
        const clock = dayPlaying ? { ...m, ...advanceClock(m) } : m;
        return monthPlaying ? { ...clock, lunarDay: advanceLunarDay(clock.lunarDay) } : clock;
      });
      if (monthPlaying) setOrbitCounter(advanceOrbitCounter);
    },
    dayPlaying || monthPlaying ? TICK_MS : null,
  );

  const readout = useMemo(() => tideReadout(model), [model]);
  // The picker names the site the sliders hold, or none.
  const site = siteOf(model);
  const ids = useSvgIds('sunFill', 'sunGlow', 'earthFill', 'moonFill', 'backdrop', 'arrow');

  const setValue = useCallback((key: TideModelKey, value: number) => setModel((m) => ({ ...m, [key]: value })), []);
  const pickSite = useCallback((id: SiteId) => setModel((m) => applySite(m, id)), []);
  const reset = useCallback(() => {
    setModel(DEFAULT_TIDE_MODEL);
    setDayPlaying(false);
    setMonthPlaying(false);
  }, []);
  const setSpring = useCallback(() => setValue('lunarDay', 0), [setValue]);
  const setNeap = useCallback(() => setValue('lunarDay', SYNODIC_MONTH_DAYS / 4), [setValue]);
  const toggleDay = useCallback(() => setDayPlaying((p) => !p), []);
  const toggleMonth = useCallback(() => setMonthPlaying((p) => !p), []);
  const toggleGuides = useCallback(() => setGuidesShown((g) => !g), []);

  return (
    <>
      <div className="grid gap-4 2xl:grid-cols-[minmax(0,1fr)_340px]">
        <section className="overflow-hidden rounded-2xl border border-slate-800 bg-slate-950 text-slate-100 shadow-lg">
          <SceneHeader
            caption="Tides & Moon Phase"
            heading="潮汐形成与潮位响应"
            text="上方水体轮廓表示引潮势方向，不等同于真实海岸水位；右下曲线表示某一观测点随地球自转在 24 小时内经历的潮位变化。"
          >
            <PlayPauseButton tone="glass" playing={dayPlaying} onToggle={toggleDay} pauseLabel="暂停日变化" playLabel="播放日变化" />
            <PlayPauseButton tone="glass" playing={monthPlaying} onToggle={toggleMonth} pauseLabel="暂停月日期" playLabel="播放月日期" />
            <ResetButton tone="glass" onReset={reset} />
          </SceneHeader>
          <TideScene
            ids={ids}
            model={model}
            readout={readout}
            siteName={site?.name ?? '观测点'}
            guidesShown={guidesShown}
            orbitCounter={orbitCounter}
          />
        </section>

        <div className="space-y-4">
          <section className="control-panel !gap-3" aria-labelledby={`${ids.backdrop}-vars`}>
            <div className="flex flex-wrap items-start justify-between gap-2">
              <div>
                <h4 id={`${ids.backdrop}-vars`} className="text-sm font-bold">
                  实验变量
                </h4>
                <p className="text-xs text-[var(--text-secondary)]">控制变量，观察潮差和潮位曲线</p>
              </div>
              <SceneButton tone="secondary" onClick={toggleGuides} icon={guidesShown ? EyeOff : Eye}>
                {guidesShown ? '隐藏辅助线' : '显示辅助线'}
              </SceneButton>
            </div>

            <SitePicker siteId={site?.id ?? null} note={site?.note ?? CUSTOM_SITE.note} onPick={pickSite} />

            {TIDE_SLIDERS.map((slider) => (
              <TideSliderRow key={slider.key} slider={slider} value={model[slider.key]} onChange={setValue} />
            ))}

            <div className="flex flex-wrap gap-2">
              <SceneButton tone="panel" onClick={setSpring}>
                大潮情境
              </SceneButton>
              <SceneButton tone="panel" onClick={setNeap}>
                小潮情境
              </SceneButton>
              <ResetButton tone="panel" onReset={reset} />
            </div>
          </section>

          <TaskList />
        </div>
      </div>

      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        {resultCards(readout).map((card) => (
          <div key={card.label} className="info-card">
            <span className="info-card-title">{card.label}</span>
            <span className="info-card-value">{card.value}</span>
            <span className="text-xs leading-relaxed text-[var(--text-tertiary)]">{card.hint}</span>
          </div>
        ))}
      </div>

      <p className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 text-sm leading-relaxed text-[var(--text-secondary)]">
        <strong className="text-[var(--text-primary)]">模型说明：</strong>
        {TIDE_MODEL_NOTE}
      </p>
    </>
  );
}

function SitePicker({ siteId, note, onPick }: { siteId: SiteId | null; note: string; onPick: (id: SiteId) => void }) {
  const id = useId();
  return (
    <div className="space-y-1">
      <label htmlFor={id} className="control-label">
        选择观察点
      </label>
      <select
        id={id}
        value={siteId ?? CUSTOM_VALUE}
        onChange={(e) => onPick(e.target.value as SiteId)}
        className="w-full rounded-lg border border-[var(--border-color)] bg-[var(--bg-primary)] px-3 py-2 text-sm text-[var(--text-primary)]"
      >
        {OBSERVATION_SITES.map((s) => (
          <option key={s.id} value={s.id}>
            {s.name}
          </option>
        ))}
        {/* Shown only while the sliders match no site; not a choice of its own. */}
        {siteId === null ? (
          <option value={CUSTOM_VALUE} disabled>
            {CUSTOM_SITE.name}
          </option>
        ) : null}
      </select>
      <p className="text-xs text-[var(--text-secondary)]">{note}</p>
    </div>
  );
}

interface TideSliderRowProps {
  slider: TideSlider;
  value: number;
  onChange: (key: TideModelKey, value: number) => void;
}

const TideSliderRow = memo(function TideSliderRow({ slider, value, onChange }: TideSliderRowProps) {
  return (
    <SliderControl
      label={slider.label}
      value={value}
      min={slider.min}
      max={slider.max}
      step={slider.step}
      display={sliderValueText(slider, value)}
      onChange={(v) => onChange(slider.key, v)}
    />
  );
});

const TaskList = memo(function TaskList() {
  return (
    <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 text-[var(--text-primary)]">
      <h4 className="mb-2 text-sm font-bold">课堂探究任务</h4>
      <ul className="space-y-2">
        {TIDE_TASKS.map((task) => (
          <li key={task} className="text-sm leading-relaxed text-[var(--text-secondary)]">
            {task}
          </li>
        ))}
      </ul>
    </section>
  );
});

interface TideSceneProps {
  ids: TideIds;
  model: TideModel;
  readout: TideReadout;
  siteName: string;
  guidesShown: boolean;
  orbitCounter: number;
}

function TideScene({ ids, model, readout, siteName, guidesShown, orbitCounter }: TideSceneProps) {
  const { mu, beta } = readout;
  const bulges = useMemo(
    () => [66, 62, 54].map((r) => smoothClosedPath(bulgePoints(EARTH, r, model.lunarForce, model.solarForce, mu))),
    [model.lunarForce, model.solarForce, mu],
  );
  const moon = polar(EARTH, MOON_DISTANCE, mu);
  const site = polar(EARTH, 67, siteAngle(model.localHour));
  const high = highWaterAngles(beta, mu);
  const markers = [
    { label: '高潮', angle: high.near, distance: 160, high: true },
    { label: '背向侧高潮', angle: high.far, distance: 160, high: true },
    { label: '低潮', angle: beta + Math.PI / 2, distance: 144, high: false },
    { label: '低潮', angle: beta - Math.PI / 2, distance: 144, high: false },
  ];

  return (
    <svg viewBox="0 0 900 560" className="block h-auto w-full" style={PICTURE_STYLE} role="img" aria-label="月球和太阳引潮力形成的潮汐隆起与观测点潮位">
      <TideBackdrop ids={ids} />

      <path d={bulges[0]} fill="#38bdf8" fillOpacity={0.12} stroke="#7dd3fc" strokeOpacity={0.3} />
      <path d={bulges[1]} fill="#0369a1" stroke="#e0f2fe" strokeWidth={1.5} strokeOpacity={0.8} />
      <path d={bulges[2]} fill="#7dd3fc" fillOpacity={0.16} />

      <EarthDisc ids={ids} />

      <circle cx={site.x} cy={site.y} r={6} fill="#f472b6" stroke="#ffffff" strokeWidth={1.5} />
      <HaloText x={site.x + 10} y={site.y + 4} fill="#fbcfe8" fontSize={12} fontWeight={700} halo="#020617">
        {siteName}
      </HaloText>

      <g transform={`translate(${formatFixed(moon.x, 2)} ${formatFixed(moon.y, 2)})`}>
        <MoonShape ids={ids} />
      </g>
      {/* Outside the Moon, away from the Earth, where no guide label can cover it. */}
      <HaloText {...radialLabel(MOON_DISTANCE + MOON_RADIUS + 14, mu)} fill="#e2e8f0" fontSize={12} fontWeight={700} halo="#020617">
        {moonAngleLabel(mu)}
      </HaloText>

      {guidesShown ? <TideGuides mu={mu} /> : null}

      {/* Above the Moon, which would otherwise hide the near-side marker at new and full moon. */}
      <g fontSize={12} fontWeight={700}>
        {markers.map((m, i) => {
          const dot = polar(EARTH, m.distance, m.angle);
          // Labels sit outside their marker, clear of the water outline; a marker under the Moon
          // gets its label beside the Moon instead.
          const label = Math.cos(m.angle - mu) > UNDER_MOON ? besideMoon(dot, m.angle) : radialLabel(m.distance + 14, m.angle);
          return (
            <g key={i}>
              <circle cx={dot.x} cy={dot.y} r={5} fill={m.high ? '#38bdf8' : '#94a3b8'} stroke="#f8fafc" strokeWidth={1.5} />
              <HaloText {...label} fill={m.high ? '#bae6fd' : '#cbd5e1'} halo="#020617">
                {m.label}
              </HaloText>
            </g>
          );
        })}
      </g>

      <PhasePanel x={650} y={42} width={210} height={184} psi={readout.psi} name={readout.phase.name} moonFill={`url(#${ids.moonFill})`} />
      <TidePanel tide={readout.tide} hour={model.localHour} level={readout.currentLevel} />
      <RevolutionInset ids={ids} counter={orbitCounter} />
    </svg>
  );
}

/** Sky, Sun and the Moon's orbit: drawn once per visit. */
const TideBackdrop = memo(function TideBackdrop({ ids }: { ids: TideIds }) {
  return (
    <>
      <defs>
        <linearGradient id={ids.backdrop} x1="0" y1="0" x2="1" y2="1">
          <stop offset="0%" stopColor="#020617" />
          <stop offset="100%" stopColor="#0f172a" />
        </linearGradient>
        <SphereFill id={ids.sunFill} stops={TIDE_SUN_STOPS} cx="42%" cy="40%" r="65%" />
        <GlowFill id={ids.sunGlow} color="#fbbf24" opacity={0.4} />
        <SphereFill id={ids.earthFill} stops={TIDE_EARTH_STOPS} />
        <SphereFill id={ids.moonFill} stops={MOON_STOPS} />
        <ArrowMarker id={ids.arrow} color="#22d3ee" size={6} />
      </defs>
      <rect width={900} height={560} fill={`url(#${ids.backdrop})`} />
      <StarField stars={TIDE_STARS} />
      <SunGlyph x={SUN.x} y={SUN.y} r={45} fill={`url(#${ids.sunFill})`} glow={{ r: 78, fill: `url(#${ids.sunGlow})` }} labelDy={66} />
      <line x1={SUN.x + 50} y1={SUN.y} x2={EARTH.x - 170} y2={EARTH.y} stroke="#facc15" strokeWidth={1.5} strokeDasharray="6 6" opacity={0.7} />
      <circle cx={EARTH.x} cy={EARTH.y} r={MOON_DISTANCE} fill="none" stroke="#94a3b8" strokeWidth={1.2} strokeDasharray="5 7" opacity={0.55} />
    </>
  );
});

const EarthDisc = memo(function EarthDisc({ ids }: { ids: TideIds }) {
  return (
    <g>
      <circle cx={EARTH.x} cy={EARTH.y} r={EARTH_RADIUS} fill={`url(#${ids.earthFill})`} />
      <g transform={`translate(${EARTH.x} ${EARTH.y})`}>
        <LandPatches r={EARTH_RADIUS} />
      </g>
      {/* At the foot of the picture, below the lowest reach of the Moon and its label. */}
      <text x={EARTH.x} y={EARTH.y + 306} fill="#cbd5e1" fontSize={13} textAnchor="middle">
        观测点随地球自转经过潮汐隆起区
      </text>
    </g>
  );
});

const MoonShape = memo(function MoonShape({ ids }: { ids: TideIds }) {
  return <MoonGlyph r={MOON_RADIUS} fill={`url(#${ids.moonFill})`} />;
});

function TideGuides({ mu }: { mu: number }) {
  const toMoon = polar(EARTH, MOON_DISTANCE, mu);
  const away = polar(EARTH, 142, mu + Math.PI);
  const label = polar(EARTH, 112, mu);
  const toSun = polar(EARTH, 142, Math.PI);
  return (
    <g strokeWidth={1.5} fill="none">
      <line x1={EARTH.x} y1={EARTH.y} x2={toMoon.x} y2={toMoon.y} stroke="#e2e8f0" strokeDasharray="5 5" opacity={0.8} />
      <line x1={EARTH.x} y1={EARTH.y} x2={away.x} y2={away.y} stroke="#e2e8f0" strokeDasharray="5 5" opacity={0.4} />
      <line x1={EARTH.x} y1={EARTH.y} x2={toSun.x} y2={toSun.y} stroke="#facc15" strokeDasharray="5 5" opacity={0.8} />
      <g fontSize={12} fontWeight={700} textAnchor="middle">
        <HaloText x={label.x} y={label.y - 8} fill="#f1f5f9" halo="#020617">
          月球双隆起
        </HaloText>
        <HaloText x={toSun.x + 30} y={toSun.y + 20} fill="#fde68a" halo="#020617">
          太阳潮方向
        </HaloText>
      </g>
    </g>
  );
}

function TidePanel({ tide, hour, level }: { tide: DailyTide; hour: number; level: number }) {
  const path = useMemo(() => curvePath(tide), [tide]);
  const left = curveX(0);
  const right = curveX(24);
  return (
    <SvgPanel x={625} y={276} width={245} height={222} title="24小时观测潮位">
      <line x1={left} y1={150} x2={right} y2={150} stroke="#64748b" strokeWidth={1} />
      <line x1={left} y1={40} x2={left} y2={150} stroke="#64748b" strokeWidth={1} />
      <path d={path} fill="none" stroke="#38bdf8" strokeWidth={2.2} strokeLinejoin="round" />
      <circle cx={curveX(hour)} cy={curveY(level, tide)} r={5} fill="#facc15" stroke="#0f172a" strokeWidth={1.5} />
      <text x={14} y={178} fill="#f8fafc" fontSize={13} fontWeight={700}>
        当前潮位：{metresText(level)}
      </text>
      <text x={14} y={202} fill="#94a3b8" fontSize={11}>
        高潮约每 12小时25分出现一次
      </text>
    </SvgPanel>
  );
}

function RevolutionInset({ ids, counter }: { ids: TideIds; counter: number }) {
  const earth = insetPosition(counter);
  return (
    <SvgPanel x={34} y={348} width={250} height={174} title="地球绕太阳公转示意">
      <ellipse cx={120} cy={90} rx={78} ry={46} fill="none" stroke="#94a3b8" strokeDasharray="4 5" opacity={0.7} />
      {/* Counter-clockwise, the way the Earth goes round seen from above the North Pole. */}
      <path d="M 83.7 41.1 A 86 54 0 0 0 45.5 63" fill="none" stroke="#22d3ee" strokeWidth={2} markerEnd={`url(#${ids.arrow})`} />
      <circle cx={120} cy={90} r={11} fill={`url(#${ids.sunFill})`} />
      <g transform={`translate(${formatFixed(earth.x, 2)} ${formatFixed(earth.y, 2)})`}>
        <circle r={7} fill={`url(#${ids.earthFill})`} />
        <line x1={0} y1={-11} x2={0} y2={11} stroke="#ffffff" strokeWidth={1.5} transform={`rotate(${-ORBIT_AXIS_TILT})`} />
      </g>
      <text x={14} y={160} fill="#94a3b8" fontSize={11}>
        非比例示意：用于理解公转与地轴倾斜
      </text>
    </SvgPanel>
  );
}
