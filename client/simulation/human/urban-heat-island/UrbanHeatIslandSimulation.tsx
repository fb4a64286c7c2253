import { memo, useCallback, useMemo, useState, type CSSProperties } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { SliderControl } from '../../../lib/SliderControl';
import { SELECTED } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { ChartBox } from '../../shared/ChartBox';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import {
  AUTOPLAY_MS,
  HEAT_ISLAND_FRAME,
  INITIAL_STATE,
  LAYOUT_SLIDERS,
  advanceScenario,
  buildings,
  MAX_DELTA_T,
  PARK_KM,
  RURAL_T,
  heatDome,
  heatIndex,
  heatIslandDeltaT,
  kmLabel,
  temperatureProfile,
  sceneCaption,
  trees,
  windCorridor,
  type CityLayout,
  type Ellipse,
  type HeatState,
  type LayoutKey,
} from './model';

export const UrbanHeatIslandSimulation = framedView('UrbanHeatIslandSimulation', HEAT_ISLAND_FRAME, UrbanHeatIslandContent);

export default UrbanHeatIslandSimulation;

function UrbanHeatIslandContent() {
  const [state, setState] = useState<HeatState>(INITIAL_STATE);
  useInterval(() => setState(advanceScenario), state.autoplay ? AUTOPLAY_MS : null);

  const setValue = useCallback((key: LayoutKey, value: number) => setState((s) => ({ ...s, layout: { ...s.layout, [key]: value } })), []);
  const toggleAutoplay = useCallback(() => setState((s) => ({ ...s, autoplay: !s.autoplay })), []);
  const index = heatIndex(state.layout);
  const deltaT = heatIslandDeltaT(state.layout);

  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <div className="overflow-hidden rounded-xl bg-gradient-to-b from-sky-100 to-slate-100 shadow-inner">
          <CityScene layout={state.layout} deltaT={deltaT} caption={sceneCaption(state)} />
        </div>
      </div>

      <div className="grid gap-3 md:grid-cols-4">
        {LAYOUT_SLIDERS.map((s) => (
          <LayoutSlider key={s.key} sliderKey={s.key} label={s.label} value={state.layout[s.key]} onChange={setValue} />
        ))}
        <button
          type="button"
          onClick={toggleAutoplay}
          aria-pressed={state.autoplay}
          className={`rounded-2xl px-4 py-3 font-bold shadow-sm transition hover:brightness-110 ${SELECTED}`}
        >
          {state.autoplay ? '停止情境播放' : '自动播放情境'}
        </button>
        <div className="info-card">
          <span className="info-card-title">热岛强度</span>
          <span>
            <span className="info-card-value" data-testid="heat-index">
              {formatFixed(index)}
            </span>
            <span className="info-card-unit">/100</span>
          </span>
          <span className="text-xs text-[var(--text-secondary)]">高建筑密度增强，绿地和通风削弱。</span>
        </div>
        <div className="info-card">
          <span className="info-card-title">城乡温差</span>
          <span>
            <span className="info-card-value" data-testid="delta-t">
              {formatFixed(deltaT, 1)}
            </span>
            <span className="info-card-unit">°C</span>
          </span>
          <span className="text-xs text-[var(--text-secondary)]">市中心气温减去乡村气温</span>
        </div>
      </div>
      <ProfileChart layout={state.layout} />
    </>
  );
}

interface LayoutSliderProps {
  sliderKey: LayoutKey;
  label: string;
  value: number;
  onChange: (key: LayoutKey, value: number) => void;
}

const LayoutSlider = memo(function LayoutSlider({ sliderKey, label, value, onChange }: LayoutSliderProps) {
  return (
    <div className="control-panel">
      <SliderControl label={label} value={value} min={0} max={100} display={`${value}%`} onChange={(v) => onChange(sliderKey, v)} />
    </div>
  );
});

const PROFILE_TICKS = [-10, -5, 0, 5, 10];
const PROFILE_DOMAIN: [number, number] = [RURAL_T - 0.5, RURAL_T + MAX_DELTA_T + 0.5];
const PROFILE_T_TICKS = Array.from({ length: MAX_DELTA_T + 1 }, (_, i) => RURAL_T + i);

/** Air temperature from the countryside through the city and out again. */
const ProfileChart = memo(function ProfileChart({ layout }: { layout: CityLayout }) {
  const profile = useMemo(() => temperatureProfile(layout), [layout]);
  return (
    <TopicPanel title="城乡气温剖面（°C）">
      <p className="mb-1 text-xs text-[var(--text-secondary)]">自乡村经郊区到市中心再到乡村；市中心东侧有一片公园绿地</p>
      <div className="h-52">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={profile} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="km" type="number" domain={[-10, 10]} ticks={PROFILE_TICKS} tickFormatter={kmLabel} {...chartAxis(12)} />
            <YAxis domain={PROFILE_DOMAIN} ticks={PROFILE_T_TICKS} unit="°C" width={56} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(km) => kmLabel(Number(km))} formatter={(t) => [`${formatFixed(Number(t), 1)} °C`, '气温']} />
            <ReferenceLine x={PARK_KM} stroke="#16a34a" strokeDasharray="4 4" label={{ value: '公园', position: 'insideTop', fill: '#16a34a', fontSize: 12 }} />
            <Line type="monotone" dataKey="t" name="气温" stroke="#ef4444" strokeWidth={2} dot={false} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});

interface CitySceneProps {
  layout: CityLayout;
  deltaT: number;
  caption: string;
}

// A phone shows the 900-wide scene at about a third of its size: its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[31px]';

function CityScene({ layout, deltaT, caption }: CitySceneProps) {
  const { dome, core } = heatDome(layout.building, deltaT);
  const corridor = windCorridor(layout.wind);
  return (
    <svg viewBox="0 0 900 500" className="block h-auto w-full" role="img" aria-label="城市热岛、建筑、绿地与通风廊道示意">
      <Ground />
      <Buildings building={layout.building} />
      {dome ? <EasedEllipse shape={dome} fill="#f97316" testId="dome" /> : null}
      {core ? <EasedEllipse shape={core} fill="#ef4444" testId="core" /> : null}
      <Trees green={layout.green} />
      <path d={corridor.path} fill="none" stroke="#38bdf8" strokeWidth={4} strokeDasharray="12 9" opacity={corridor.opacity} strokeLinecap="round" />
      <text x={42} y={48} fontSize={28} fontWeight={900} fill="#1e293b" className="max-sm:text-[32px]">
        {caption}
      </text>
      {core ? (
        <text x={core.cx} y={core.cy - core.ry + 24} fontSize={16} fontWeight={700} fill="#7f1d1d" stroke="#fff7ed" strokeWidth={4} paintOrder="stroke" textAnchor="middle" className={PHONE_LABEL}>
          热岛核心区
        </text>
      ) : null}
      {/* Just above the corridor, which passes y 150 here. */}
      <text x={650} y={134} fontSize={16} fontWeight={700} fill="#0369a1" className={PHONE_LABEL}>
        通风廊道
      </text>
    </svg>
  );
}

const EASE = prefersReducedMotion() ? undefined : 'rx 0.7s ease, ry 0.7s ease, opacity 0.7s ease';

/** An ellipse that eases to a new size instead of jumping. */
function EasedEllipse({ shape, fill, testId }: { shape: Ellipse; fill: string; testId: string }) {
  const style = { rx: shape.rx, ry: shape.ry, opacity: shape.opacity, transition: EASE } as CSSProperties;
  return <ellipse cx={shape.cx} cy={shape.cy} rx={shape.rx} ry={shape.ry} fill={fill} style={style} data-testid={testId} />;
}

const Ground = memo(function Ground() {
  return (
    <g>
      <rect x={0} y={360} width={900} height={140} fill="#86efac" opacity={0.5} />
      <path d="M 0 392 C 120 370 240 404 360 388 C 480 372 600 402 720 386 C 800 376 860 384 900 390 L 900 500 L 0 500 Z" fill="#22c55e" opacity={0.34} />
    </g>
  );
});

const Buildings = memo(function Buildings({ building }: { building: number }) {
  return (
    <g fill="#475569" opacity={0.82}>
      {buildings(building).map((b) => (
        <rect key={b.x} x={b.x} y={b.y} width={b.width} height={b.height} rx={2} />
      ))}
    </g>
  );
});

const Trees = memo(function Trees({ green }: { green: number }) {
  return (
    <g data-testid="trees">
      {trees(green).map((t) => (
        <g key={t.x} transform={`translate(${t.x} ${t.y})`}>
          <rect x={-2} y={-24} width={4} height={24} fill="#854d0e" />
          <circle cy={-30} r={18} fill="#16a34a" />
        </g>
      ))}
    </g>
  );
});
