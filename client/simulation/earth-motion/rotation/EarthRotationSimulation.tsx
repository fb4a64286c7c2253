import { memo, useCallback, useMemo, useState } from 'react';
import { useSimulationContext } from '../../SimulationContext';
import { SimulationWrapper } from '../../SimulationWrapper';
import { speedText } from '../../shared/model';
import { PlayPauseButton, SceneButton } from '../../shared/PlaybackControls';
import { SpeedSlider } from '../../shared/SpeedSlider';
import { ArrowMarker, EARTH_STOPS, HaloText, SphereFill } from '../../shared/svg';
import { usePlayback } from '../../shared/usePlayback';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  POLE_CENTER,
  POLE_LAND,
  POLE_RADIUS,
  SIDE_CENTER,
  SIDE_RADIUS,
  SIDE_STILL,
  SPEED_RANGE,
  TICK_MS,
  advanceAngle,
  cityStates,
  poleTurnTransform,
  rotationDefaults,
  rotationMetrics,
  rotationTexts,
  sideSurface,
  type RotationCityState,
} from './model';

type SideIds = Record<'ocean' | 'night' | 'clip', string>;
type PoleIds = Record<'ocean' | 'clip' | 'arrow', string>;

/** The side view's ocean, lit from the sun on the left. */
const SIDE_OCEAN_STOPS = ['#7dd3fc', '#0ea5e9', '#075985'] as const;

const SIDE_LAND_COLORS = ['#4ade80', '#22c55e', '#65a30d'];
const POLE_LAND_COLORS = ['#4ade80', '#22c55e', '#84cc16'];

export function EarthRotationSimulation() {
  const { mode } = useSimulationContext();
  const exhibition = mode === 'exhibition';
  // Exhibition visitors find the globe already turned and moving at double speed.
  const [initial] = useState(() => rotationDefaults(exhibition));
  const [angle, setAngle] = useState(initial.angle);
  const [labelsShown, setLabelsShown] = useState(initial.labelsShown);
  const playback = usePlayback({
    autoplay: initial.playing,
    speed: initial.speed,
    periodMs: TICK_MS,
    onTick: (speed) => setAngle((a) => advanceAngle(a, speed)),
  });
  const { speed, setSpeed } = playback;

  const cities = useMemo(() => cityStates(angle), [angle]);
  // The angle readout is one of the frame's metric cards, so this view re-renders its frame on every tick.
  const metrics = useMemo(() => rotationMetrics(angle), [angle]);
  const toggleLabels = useCallback(() => setLabelsShown((s) => !s), []);

  const controls = useMemo(
    () => <SpeedSlider label={`旋转速度：${speedText(speed)}`} value={speed} range={SPEED_RANGE} onChange={setSpeed} />,
    [speed, setSpeed],
  );

  return (
    <SimulationWrapper {...rotationTexts(exhibition)} metrics={metrics} controls={controls}>
      <div className="min-h-[420px] bg-gradient-to-br from-sky-100 via-sky-50 to-amber-50 p-4 text-slate-800 dark:from-slate-900 dark:via-slate-900 dark:to-slate-800 dark:text-slate-100 sm:p-5">
        <div className="mb-4 flex flex-wrap items-center gap-3">
          <span className="rounded-full bg-sky-600/10 px-2.5 py-1 text-xs font-semibold tracking-wide text-sky-700 dark:bg-sky-400/15 dark:text-sky-300">
            Earth Rotation
          </span>
          <span className="text-sm font-medium text-slate-600 dark:text-slate-300">左侧光源固定，地球自西向东自转</span>
          <div className="ml-auto flex gap-2">
            <SceneButton tone="secondary" onClick={toggleLabels}>
              {labelsShown ? '隐藏标注' : '显示标注'}
            </SceneButton>
            <PlayPauseButton tone="primary" playing={playback.playing} onToggle={playback.togglePlaying} />
          </div>
        </div>

        <div className="grid gap-4 lg:grid-cols-[1.18fr_0.82fr]">
          <SideViewPanel angle={angle} cities={cities} labelsShown={labelsShown} />
          <NorthPolePanel angle={angle} />
        </div>
      </div>
    </SimulationWrapper>
  );
}

export default EarthRotationSimulation;

interface SideViewPanelProps {
  angle: number;
  cities: RotationCityState[];
  labelsShown: boolean;
}

function SideViewPanel({ angle, cities, labelsShown }: SideViewPanelProps) {
  const ids = useSvgIds('ocean', 'night', 'clip');
  return (
    <section
      aria-label="侧视地球"
      className="flex flex-col rounded-2xl border border-sky-200/70 bg-white/55 p-3 dark:border-slate-700 dark:bg-slate-950/40"
    >
      <div className="relative flex h-[236px] items-center">
        <SunAndBeam />
        <svg
          viewBox="0 0 300 300"
          width={220}
          height={220}
          className="relative ml-auto mr-2 shrink-0 sm:mr-8"
          role="img"
          aria-label="自西向东自转的地球侧视图"
        >
          <SideGlobeBack ids={ids} />
          <g clipPath={`url(#${ids.clip})`} transform={`translate(${SIDE_CENTER} ${SIDE_CENTER})`}>
            <SideSurface angle={angle} />
          </g>
          <SideGlobeFront ids={ids} />
          {/* Over the night shade, so a city in the dark still shows where it is. */}
          {cities.map((city) => (city.visible ? <CityMarker key={city.name} city={city} labelShown={labelsShown} /> : null))}
        </svg>
      </div>
      <ul className="mt-3 grid grid-cols-3 gap-2">
        {cities.map((city) => (
          <li
            key={city.name}
            className="rounded-xl border border-white/70 bg-white/80 px-2 py-1.5 text-center shadow-sm dark:border-slate-700 dark:bg-slate-800/80"
          >
            <div className="flex items-center justify-center gap-1.5 text-xs font-semibold">
              <span className="h-2 w-2 rounded-full" style={{ background: city.color }} aria-hidden="true" />
              {city.name}
            </div>
            <div className="mt-0.5 text-xs tabular-nums text-slate-600 dark:text-slate-300">
              {city.localTime} · {city.phase}
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}

interface CityMarkerProps {
  city: RotationCityState;
  labelShown: boolean;
}

function CityMarker({ city, labelShown }: CityMarkerProps) {
  return (
    <g data-city={city.name}>
      <circle cx={city.x} cy={city.y} r={5} fill={city.color} stroke="#ffffff" strokeWidth={2} />
      {labelShown ? (
        <HaloText x={city.x + 8} y={city.y - 7} fill="#ffffff" fontSize={11} fontWeight={700} halo="#0f172a" haloOpacity={0.75}>
          {city.name}
        </HaloText>
      ) : null}
    </g>
  );
}

const SunAndBeam = memo(function SunAndBeam() {
  return (
    <div className="pointer-events-none absolute inset-y-0 left-0 flex items-center" aria-hidden="true">
      <div
        className="absolute left-[52px] top-1/2 h-[150px] w-[min(46vw,300px)] -translate-y-1/2"
        style={{
          background: 'linear-gradient(90deg, rgba(250,204,21,0.55), rgba(253,224,71,0.12))',
          clipPath: 'polygon(0 0, 100% 30%, 100% 70%, 0 100%)',
        }}
      />
      <div className="relative flex flex-col items-center">
        <div
          className="h-16 w-16 rounded-full"
          style={{
            background: 'radial-gradient(circle at 40% 40%, #fffbeb, #fde047 45%, #f59e0b)',
            boxShadow: '0 0 28px 10px rgba(250,204,21,0.55)',
          }}
        />
        <span className="mt-2 rounded-full bg-amber-400/90 px-2 py-0.5 text-xs font-bold text-amber-950">太阳光</span>
      </div>
    </div>
  );
});

const SideGlobeBack = memo(function SideGlobeBack({ ids }: { ids: SideIds }) {
  return (
    <>
      <defs>
        <SphereFill id={ids.ocean} stops={SIDE_OCEAN_STOPS} cx="40%" cy="38%" />
        {/* Over the night side only: from the terminator to the far limb. */}
        <linearGradient id={ids.night} x1="0" y1="0" x2="1" y2="0">
          <stop offset="0%" stopColor="rgba(15,23,42,0.34)" />
          <stop offset="100%" stopColor="rgba(15,23,42,0.86)" />
        </linearGradient>
        <clipPath id={ids.clip}>
          <circle cx={0} cy={0} r={SIDE_RADIUS} />
        </clipPath>
      </defs>
      <circle cx={SIDE_CENTER} cy={SIDE_CENTER} r={SIDE_RADIUS} fill={`url(#${ids.ocean})`} />
    </>
  );
});

/** Continents and meridians as they stand after the turn, and the equator, which stays put. */
function SideSurface({ angle }: { angle: number }) {
  const surface = useMemo(() => sideSurface(angle), [angle]);
  return (
    <>
      <LandPaths paths={surface.land} colors={SIDE_LAND_COLORS} opacity={0.9} />
      <path d={surface.meridians} fill="none" stroke="#ffffff" strokeWidth={1.2} strokeOpacity={0.28} />
      <path d={SIDE_STILL.equator} fill="none" stroke="#ffffff" strokeWidth={1.5} strokeDasharray="7 7" opacity={0.7} />
    </>
  );
}

const SideGlobeFront = memo(function SideGlobeFront({ ids }: { ids: SideIds }) {
  const { north, south } = SIDE_STILL.axis;
  return (
    <g transform={`translate(${SIDE_CENTER} ${SIDE_CENTER})`}>
      <path d={SIDE_STILL.night} fill={`url(#${ids.night})`} />
      <line x1={north.x} y1={north.y} x2={south.x} y2={south.y} stroke="#ffffff" strokeWidth={2.5} strokeLinecap="round" />
      {/* At an equinox the terminator runs through both poles, along the axis: drawn over it so both show. */}
      <path d={SIDE_STILL.terminator} fill="none" stroke="#fb923c" strokeWidth={3} strokeDasharray="8 8" />
    </g>
  );
});

function NorthPolePanel({ angle }: { angle: number }) {
  const ids = useSvgIds('ocean', 'clip', 'arrow');
  return (
    <section
      aria-label="北极俯视"
      className="relative flex flex-col items-center rounded-2xl bg-slate-900 p-4 text-slate-100 shadow-inner dark:bg-slate-950"
    >
      <span className="absolute left-0 top-1/2 -translate-y-1/2 rounded-r-full bg-yellow-400 px-2.5 py-1 text-xs font-bold text-yellow-950 shadow">
        太阳
      </span>
      <div className="self-stretch text-center">
        <div className="text-[11px] font-semibold uppercase tracking-[0.2em] text-cyan-300/80">North Pole View</div>
        <h3 className="mt-0.5 text-base font-bold">北极俯视：逆时针</h3>
      </div>
      <svg viewBox="0 0 260 260" width={192} height={192} className="mt-2" role="img" aria-label="从北极上空看地球逆时针转动">
        <PoleBack ids={ids} />
        <g clipPath={`url(#${ids.clip})`} transform={`translate(${POLE_CENTER} ${POLE_CENTER})`}>
          {/* From above the pole the Earth's turn is a turn of the picture: counter-clockwise. */}
          <g data-pole-turn transform={poleTurnTransform(angle)}>
            <PoleLand />
          </g>
        </g>
        <PoleFront />
      </svg>
      <p className="mt-2 text-center text-xs leading-relaxed text-slate-300">北极上空看，地表逆时针转动 = 自西向东自转</p>
    </section>
  );
}

const PoleBack = memo(function PoleBack({ ids }: { ids: PoleIds }) {
  return (
    <>
      <defs>
        <SphereFill id={ids.ocean} stops={EARTH_STOPS} cx="42%" cy="40%" r="68%" mid="60%" />
        <clipPath id={ids.clip}>
          <circle cx={0} cy={0} r={POLE_RADIUS} />
        </clipPath>
        <ArrowMarker id={ids.arrow} color="#22d3ee" />
      </defs>
      <circle cx={130} cy={130} r={104} fill="none" stroke="#94a3b8" strokeWidth={1.5} strokeDasharray="5 6" opacity={0.7} />
      <path
        d="M 130 26 A 104 104 0 0 0 26 130"
        fill="none"
        stroke="#22d3ee"
        strokeWidth={3.5}
        strokeLinecap="round"
        markerEnd={`url(#${ids.arrow})`}
      />
      <circle cx={130} cy={130} r={98} fill={`url(#${ids.ocean})`} />
    </>
  );
});

/** The northern hemisphere's land at the start; the parent group turns it. */
const PoleLand = memo(function PoleLand() {
  return <LandPaths paths={POLE_LAND} colors={POLE_LAND_COLORS} opacity={0.85} />;
});

function LandPaths({ paths, colors, opacity }: { paths: readonly (string | null)[]; colors: readonly string[]; opacity: number }) {
  return (
    <>
      {paths.map((d, i) => (d ? <path key={i} d={d} fill={colors[i % colors.length]} fillRule="evenodd" fillOpacity={opacity} /> : null))}
    </>
  );
}

const PoleFront = memo(function PoleFront() {
  return (
    <>
      <text x={130} y={112} textAnchor="middle" fill="#ffffff" fontSize={13} fontWeight={700}>
        北极
      </text>
      <circle cx={130} cy={130} r={7} fill="#ffffff" stroke="#0f172a" strokeWidth={1.5} />
    </>
  );
});
