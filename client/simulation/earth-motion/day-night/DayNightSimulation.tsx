import { memo, useCallback, useMemo, useState } from 'react';
import { KeyPointList } from '../../shared/KeyPointList';
import { PlayPauseButton, ResetButton } from '../../shared/PlaybackControls';
import { framedView } from '../../shared/SceneFrame';
import { SpeedPanel } from '../../shared/SpeedSlider';
import { ArrowMarker, HaloText, SphereFill, StarField, SunGlyph } from '../../shared/svg';
import { usePlayback } from '../../shared/usePlayback';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  BACKDROP_DOTS,
  DAY_NIGHT_CITIES,
  DAY_NIGHT_FOCUS,
  DAY_NIGHT_FRAME,
  DAY_NIGHT_KEY_POINTS,
  DEFAULT_CITY,
  GLOBE_CX,
  GLOBE_CY,
  GLOBE_R,
  GLOBE_STILL,
  MERIDIAN_LONGITUDES,
  PARALLELS,
  SPEED_RANGE,
  SUN_RAYS,
  TICK_MS,
  advanceRotation,
  cityStates,
  continentPaths,
  dayWord,
  hemisphereWord,
  meridianPath,
  zoneLabel,
  type DayNightCityState,
} from './model';

type GlobeIds = Record<'sphere' | 'shade' | 'clip' | 'ray' | 'spin', string>;

const R = GLOBE_R;
/** Sunlit ocean: pale where the light falls, deep blue at the limb. */
const GLOBE_STOPS = ['#a5f3fc', '#0ea5e9', '#082f49'] as const;
const DAY_COLOR = '#fbbf24';
const NIGHT_COLOR = '#60a5fa';

/** Greens of the land shapes, taken in turn. */
const LAND_TONES = [
  { fill: '#22c55e', opacity: 0.78 },
  { fill: '#84cc16', opacity: 0.7 },
  { fill: '#16a34a', opacity: 0.68 },
];

const PICTURE_STYLE = { aspectRatio: '920 / 540' } as const;

const LIGHT_RAY_YS = [0, 1, 2, 3, 4].map((t) => 170 + 42 * t);

/** The view of `day-night`, the same in every mode, so it needs nothing from the context. */
export const DayNightSimulation = framedView('DayNightSimulation', DAY_NIGHT_FRAME, DayNightScene);

export default DayNightSimulation;

/** Holds the animated state, so a tick re-renders the scene and never the frame around it. */
function DayNightScene() {
  const [theta, setTheta] = useState(0);
  const [selected, setSelected] = useState(DEFAULT_CITY);
  const playback = usePlayback({ autoplay: true, periodMs: TICK_MS, onTick: (speed) => setTheta((t) => advanceRotation(t, speed)) });

  const cities = useMemo(() => cityStates(theta), [theta]);
  const current = cities.find((c) => c.name === selected) ?? cities[0];
  const ids = useSvgIds('sphere', 'shade', 'clip', 'ray', 'spin');
  const reset = useCallback(() => setTheta(0), []);

  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-sky-200 bg-white/70 dark:border-slate-700 dark:bg-slate-900/60">
        <div className="flex flex-wrap gap-2 border-b border-sky-100 p-3 dark:border-slate-700">
          <PlayPauseButton
            tone="primary"
            playing={playback.playing}
            onToggle={playback.togglePlaying}
            pauseLabel="暂停动画"
            playLabel="播放动画"
          />
          <ResetButton tone="secondary" onReset={reset} />
        </div>
        <svg
          viewBox="0 0 920 540"
          // 540 px high from tablets up; phones keep the picture's own proportions instead of wide empty bands.
          className="block h-auto w-full md:h-[540px]"
          style={PICTURE_STYLE}
          role="img"
          aria-label={`地球自西向东自转，${current.name}${dayWord(current.daytime)}，地方时${current.localTime}`}
        >
          <PictureBackdrop rayMarkerId={ids.ray} />
          <g transform={`translate(${GLOBE_CX} ${GLOBE_CY})`}>
            <GlobeBack ids={ids} />
            <g clipPath={`url(#${ids.clip})`}>
              <Continents theta={theta} />
            </g>
            <g opacity={0.4}>
              <Parallels />
              {MERIDIAN_LONGITUDES.map((lon) => (
                <path key={lon} d={meridianPath(lon, theta)} fill="none" stroke="#ffffff" strokeWidth={1} strokeDasharray="4 5" />
              ))}
            </g>
            <GlobeFront ids={ids} />
            {cities.map((city) =>
              city.visible ? (
                <CityDot key={city.name} city={city} selected={city.name === selected} onSelect={setSelected} />
              ) : null,
            )}
          </g>
          <InfoBox city={current} />
        </svg>
      </div>

      <div className="grid gap-3 md:grid-cols-3">
        <SpeedPanel title="自转速度" speed={playback.speed} range={SPEED_RANGE} onChange={playback.setSpeed} />
        <div className="control-panel" role="group" aria-label="城市选择">
          <h4 className="text-sm font-bold">城市选择</h4>
          <div className="grid grid-cols-2 gap-2">
            {DAY_NIGHT_CITIES.map((city) => {
              const on = city.name === selected;
              return (
                <button
                  key={city.name}
                  type="button"
                  aria-pressed={on}
                  onClick={() => setSelected(city.name)}
                  className={`rounded-lg border px-2 py-1.5 text-sm font-semibold transition ${
                    on
                      ? 'border-transparent bg-[var(--accent)] text-white shadow-sm dark:text-slate-900'
                      : 'border-[var(--border-color)] bg-[var(--bg-tertiary)] text-[var(--text-primary)] hover:border-[var(--accent)]'
                  }`}
                >
                  {city.name}
                </button>
              );
            })}
          </div>
        </div>
        <div className="control-panel">
          <h4 className="text-sm font-bold">演示重点</h4>
          <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{DAY_NIGHT_FOCUS}</p>
        </div>
      </div>

      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4" role="group" aria-label="城市地方时">
        {cities.map((city) => (
          <CityCard key={city.name} city={city} selected={city.name === selected} onSelect={setSelected} />
        ))}
      </div>

      <KeyPointList items={DAY_NIGHT_KEY_POINTS} />
    </>
  );
}

interface CityProps {
  city: DayNightCityState;
  selected: boolean;
  onSelect: (name: string) => void;
}

function CityCard({ city, selected, onSelect }: CityProps) {
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={() => onSelect(city.name)}
      className={`info-card text-left transition ${selected ? 'ring-2 ring-[var(--accent)]' : 'hover:ring-1 hover:ring-[var(--border-color)]'}`}
    >
      <span className="info-card-title">{city.name}</span>
      <span className="info-card-value">{city.localTime}</span>
      <span className="text-xs text-[var(--text-tertiary)]">
        {zoneLabel(city.zone)} · {hemisphereWord(city.daytime)}
      </span>
    </button>
  );
}

function CityDot({ city, selected, onSelect }: CityProps) {
  return (
    <g
      opacity={0.45 + 0.55 * city.s}
      onClick={() => onSelect(city.name)}
      style={{ cursor: 'pointer' }}
      data-city={city.name}
    >
      <circle cx={city.x} cy={city.y} r={selected ? 8 : 5} fill={city.daytime ? DAY_COLOR : NIGHT_COLOR} stroke="#ffffff" strokeWidth={2} />
      <HaloText
        x={city.x + (selected ? 12 : 9)}
        y={city.y + 4}
        fill="#ffffff"
        fontSize={selected ? 14 : 12}
        fontWeight={selected ? 800 : 600}
        halo="#0c4a6e"
        haloOpacity={0.6}
      >
        {city.name}
      </HaloText>
    </g>
  );
}

/** The land as it stands after the turn θ, turning west to east with the cities on it. */
function Continents({ theta }: { theta: number }) {
  const paths = useMemo(() => continentPaths(theta), [theta]);
  return (
    <g>
      {paths.map((d, k) =>
        d ? <path key={k} d={d} fillRule="evenodd" fill={LAND_TONES[k % 3].fill} fillOpacity={LAND_TONES[k % 3].opacity} /> : null,
      )}
    </g>
  );
}

const PictureBackdrop = memo(function PictureBackdrop({ rayMarkerId }: { rayMarkerId: string }) {
  return (
    <>
      <defs>
        <ArrowMarker id={rayMarkerId} color="#f59e0b" size={7} refX={8} />
      </defs>
      {/* Wider than the picture so the bands left by a fixed-height frame are sky too. */}
      <rect x={-920} y={-540} width={2760} height={1620} fill="#e0f2fe" />
      <StarField stars={BACKDROP_DOTS} fill="#0284c7" />
      <SunGlyph
        x={760}
        y={120}
        r={46}
        fill="#fbbf24"
        glow={{ r: 58, fill: '#fde68a73' }}
        rays={SUN_RAYS}
        rayColor="#f59e0b"
        labelDy={0}
        labelColor="#78350f"
        labelSize={20}
      />
      {LIGHT_RAY_YS.map((y) => (
        <line key={y} x1={700} y1={y} x2={508} y2={y} stroke="#f59e0b" strokeWidth={3} strokeLinecap="round" opacity={0.8} markerEnd={`url(#${rayMarkerId})`} />
      ))}
    </>
  );
});

const GlobeBack = memo(function GlobeBack({ ids }: { ids: GlobeIds }) {
  return (
    <>
      <defs>
        <SphereFill id={ids.sphere} stops={GLOBE_STOPS} cx="35%" cy="30%" r="75%" />
        {/* Over the night side only: from the far limb to the terminator. */}
        <linearGradient id={ids.shade} x1="0" y1="0" x2="1" y2="0">
          <stop offset="0%" stopColor="rgba(2,6,23,0.9)" />
          <stop offset="100%" stopColor="rgba(2,6,23,0.72)" />
        </linearGradient>
        <clipPath id={ids.clip}>
          <circle r={R} />
        </clipPath>
        <ArrowMarker id={ids.spin} color="#2563eb" size={6} refX={6} />
      </defs>
      <circle r={R} fill={`url(#${ids.sphere})`} />
    </>
  );
});

const Parallels = memo(function Parallels() {
  return (
    <>
      {PARALLELS.map((p) => (
        <path
          key={p.lat}
          d={p.d}
          fill="none"
          stroke="#ffffff"
          strokeWidth={p.equator ? 1.8 : 1}
          strokeDasharray={p.equator ? undefined : '4 5'}
        />
      ))}
    </>
  );
});

const GlobeFront = memo(function GlobeFront({ ids }: { ids: GlobeIds }) {
  const { north, south } = GLOBE_STILL.axis;
  return (
    <>
      <path d={GLOBE_STILL.night} fill={`url(#${ids.shade})`} />
      {/* Tipped 23.5° toward the viewer, square to the sunlight: it shows upright, along the terminator. */}
      <line x1={north.x} y1={north.y} x2={south.x} y2={south.y} stroke="#ffffff" strokeWidth={2.5} strokeLinecap="round" />
      <text x={north.x + 6} y={north.y - 4} fill="#0f172a" fontSize={12} fontWeight={600}>
        地轴倾斜
      </text>
      {/* At an equinox the terminator runs through both poles, along the axis: drawn over it so both show. */}
      <path d={GLOBE_STILL.terminator} fill="none" stroke="#fb923c" strokeWidth={3} />
      <HaloText x={8} y={-R + 18} fill="#fb923c" fontSize={13} fontWeight={700} halo="#ffffff" haloOpacity={0.7}>
        晨昏线
      </HaloText>
      {/* The far side comes round to the front: counter-clockwise, as seen with the North Pole toward the viewer. */}
      <path
        d="M -64.2 -137.8 A 152 152 0 0 0 -137.8 -64.2"
        fill="none"
        stroke="#2563eb"
        strokeWidth={3}
        strokeLinecap="round"
        markerEnd={`url(#${ids.spin})`}
      />
      <text x={-150} y={-118} textAnchor="end" fill="#1d4ed8" fontSize={14} fontWeight={700}>
        自西向东自转
      </text>
    </>
  );
});

function InfoBox({ city }: { city: DayNightCityState }) {
  const tone = city.daytime ? '#d97706' : '#3b82f6';
  return (
    <g transform="translate(610 285)">
      <rect width={250} height={178} rx={18} fill="#ffffff" opacity={0.86} stroke="#bae6fd" />
      <text x={20} y={32} fill="#475569" fontSize={13}>
        当前观测城市
      </text>
      <text x={20} y={70} fill="#0f172a" fontSize={30} fontWeight={800}>
        {city.name}
      </text>
      <text x={20} y={104} fill={tone} fontSize={18} fontWeight={700}>
        {`${dayWord(city.daytime)} · ${city.localTime}`}
      </text>
      <text x={20} y={132} fill="#334155" fontSize={13}>
        {`经度 ${city.lon}° · 理论地方时`}
      </text>
      <text x={20} y={158} fill="#64748b" fontSize={11.5}>
        点击地球上的城市点可切换观察对象
      </text>
    </g>
  );
}
