import { memo, useCallback, useEffect, useId, useMemo, useRef, useState, type SVGProps } from 'react';
import { animate, motion, useReducedMotion } from 'framer-motion';
import { fadeIn } from '../../../lib/motion';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { GlowFill, SphereFill, SunGlyph } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  DEFAULT_LATITUDE,
  DEFAULT_TERM,
  EARTH_CENTER,
  EARTH_RADIUS,
  LATITUDE_MAX,
  LATITUDE_MIN,
  LATITUDE_STEP,
  SEASONS_FRAME,
  SEASONS_KEY_POINTS,
  SOLAR_TERMS,
  SUN_CENTER,
  altitudeText,
  dayLengthTable,
  hoursText,
  isNearLatitude,
  labelToggleText,
  latitudeLabel,
  seasonReadout,
  seasonsScene,
  sunRays,
  solarTerm,
  tableHeading,
  type ChordLine,
  type ParallelLine,
  type SolarTermKey,
} from './model';

/** A new solar term tilts the globe to its declination over this long. */
const TILT_SECONDS = 0.8;
const SCENE_STYLE = { aspectRatio: '600 / 400' } as const;
const SUN_RAYS = sunRays();

/**
 * One view for `seasons`, `solar-altitude-basic`, `solar-altitude` and
 * `day-length`: it looks the same for all four and in every mode, so it reads
 * nothing from the simulation context. Its controls are part of its content, so they stay
 * usable in exhibitions too.
 */
export const SeasonsSimulation = framedView('SeasonsSimulation', SEASONS_FRAME, SeasonsContent);

export default SeasonsSimulation;

/** Holds the view's state below the frame, so a change redraws the content only. */
function SeasonsContent() {
  const [termKey, setTermKey] = useState<SolarTermKey>(DEFAULT_TERM);
  const [latitude, setLatitude] = useState(DEFAULT_LATITUDE);
  const [labelsShown, setLabelsShown] = useState(true);
  const reduced = useReducedMotion();

  const term = solarTerm(termKey);
  const declination = term.sunAngle;
  const readout = useMemo(() => seasonReadout(term, latitude), [term, latitude]);
  const table = useMemo(() => dayLengthTable(declination), [declination]);
  const toggleLabels = useCallback(() => setLabelsShown((shown) => !shown), []);

  const cards = [
    { title: '太阳直射点', value: readout.directPoint },
    { title: `${readout.latitudeLabel} 昼长`, value: hoursText(readout.dayHours) },
    { title: `${readout.latitudeLabel} 夜长`, value: hoursText(readout.nightHours) },
    { title: `${readout.latitudeLabel} 正午太阳高度`, value: altitudeText(readout.altitude) },
  ];

  return (
    <>
      <SeasonsScene declination={declination} latitude={latitude} labelsShown={labelsShown} animated={!reduced} />

      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4" role="group" aria-label="选择节气">
        {SOLAR_TERMS.map((t) => {
          const selected = t.key === termKey;
          return (
            <button
              key={t.key}
              type="button"
              aria-pressed={selected}
              onClick={() => setTermKey(t.key)}
              className={`rounded-xl border px-3 py-2 text-center shadow-sm transition-transform duration-150 hover:scale-[1.03] active:scale-95 ${
                selected
                  ? 'border-transparent bg-[var(--accent)] text-white dark:text-slate-950'
                  : 'border-[var(--border-color)] bg-[var(--bg-secondary)] text-[var(--text-primary)] hover:bg-[var(--bg-tertiary)]'
              }`}
            >
              <span className="block text-base font-bold">{t.name}</span>
              <span className={`block text-xs ${selected ? 'opacity-90' : 'text-[var(--text-secondary)]'}`}>{t.date}</span>
            </button>
          );
        })}
      </div>

      <LatitudePanel latitude={latitude} onChange={setLatitude} />

      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        {cards.map((card, i) => (
          // Keyed by position so a changing title does not replay the entrance.
          <motion.div key={i} className="info-card" {...fadeIn(reduced, 0.1 * i, { y: 8 })}>
            <span className="info-card-title">{card.title}</span>
            <span className="info-card-value">{card.value}</span>
          </motion.div>
        ))}
      </div>

      <section className="control-panel !gap-3" aria-label={tableHeading(term)}>
        <div className="flex flex-wrap items-center justify-between gap-2">
          <h4 className="text-sm font-bold">{tableHeading(term)}</h4>
          <button
            type="button"
            onClick={toggleLabels}
            aria-pressed={!labelsShown}
            className="rounded-md px-2 py-1 text-xs font-medium text-[var(--accent)] hover:bg-[var(--accent-soft)]"
          >
            {labelToggleText(labelsShown)}
          </button>
        </div>
        <ul className="grid grid-cols-5 gap-2">
          {table.map((row) => {
            const ringed = isNearLatitude(row.latitude, latitude);
            return (
              <li
                key={row.latitude}
                data-ringed={ringed || undefined}
                className={`rounded-lg bg-[var(--bg-tertiary)] px-2 py-1.5 text-center ${ringed ? 'ring-2 ring-[var(--accent)]' : ''}`}
              >
                <span className="block text-xs text-[var(--text-secondary)]">{row.label}</span>
                <span className="block text-sm font-bold tabular-nums">{row.text}</span>
              </li>
            );
          })}
        </ul>
      </section>

      <KeyPointList items={SEASONS_KEY_POINTS} />
    </>
  );
}

interface LatitudePanelProps {
  latitude: number;
  onChange: (latitude: number) => void;
}

function LatitudePanel({ latitude, onChange }: LatitudePanelProps) {
  const id = useId();
  const hintId = `${id}-hint`;
  const label = latitudeLabel(latitude);
  return (
    <div className="control-panel !gap-1">
      <label htmlFor={id} className="text-sm font-bold">
        纬度调节：<span className="tabular-nums text-[var(--accent)]">{label}</span>
      </label>
      <p id={hintId} className="text-xs text-[var(--text-secondary)]">
        拖动滑块观察不同纬度的昼长变化
      </p>
      <input
        id={id}
        type="range"
        className="control-slider w-full"
        min={LATITUDE_MIN}
        max={LATITUDE_MAX}
        step={LATITUDE_STEP}
        value={latitude}
        aria-valuetext={label}
        aria-describedby={hintId}
        onChange={(e) => onChange(Number(e.target.value))}
      />
      <div className="flex justify-between text-xs text-[var(--text-tertiary)]" aria-hidden="true">
        <span>66.5°S</span>
        <span>赤道</span>
        <span>66.5°N</span>
      </div>
    </div>
  );
}

interface SeasonsSceneProps {
  declination: number;
  latitude: number;
  labelsShown: boolean;
  animated: boolean;
}

/** The declination the picture shows: it eases to a new term's value, or jumps there without animation. */
function useShownDeclination(declination: number, animated: boolean): number {
  const [shown, setShown] = useState(declination);
  const current = useRef(declination);
  useEffect(() => {
    if (!animated) {
      current.current = declination;
      setShown(declination);
      return undefined;
    }
    const controls = animate(current.current, declination, {
      duration: TILT_SECONDS,
      ease: 'easeInOut',
      onUpdate: (value) => {
        current.current = value;
        setShown(value);
      },
    });
    return () => controls.stop();
  }, [declination, animated]);
  return shown;
}

function SeasonsScene({ declination, latitude, labelsShown, animated }: SeasonsSceneProps) {
  const ids = useSvgIds('glow', 'earth');
  const shown = useShownDeclination(declination, animated);
  const scene = useMemo(() => seasonsScene(shown, latitude), [shown, latitude]);
  const { axis, subsolar, latitudeLine } = scene;
  return (
    <div className="overflow-hidden rounded-2xl bg-gradient-to-br from-slate-950 via-slate-900 to-indigo-950">
      {/* At least 400 px high from tablets up; phones keep the picture's proportions instead of empty bands. */}
      <svg
        viewBox="0 0 600 400"
        className="block h-auto w-full md:min-h-[400px]"
        style={SCENE_STYLE}
        role="img"
        aria-label="太阳直射点与晨昏线示意图"
      >
        <SceneBackdrop ids={ids} animated={animated} />

        {/* Parallel, level sunlight: the middle ray meets the Earth at the overhead point. */}
        {SUN_RAYS.map((r) => (
          <line key={r.from.y} x1={r.from.x} y1={r.from.y} x2={r.to.x} y2={r.to.y} stroke="#fbbf24" strokeWidth={2} strokeDasharray="5,5" opacity={0.6} />
        ))}

        <g transform={`translate(${EARTH_CENTER.x} ${EARTH_CENTER.y})`}>
          <EarthDisc ids={ids} />
          <NightSide />
          <Parallels parallels={scene.parallels} />

          {latitude !== 0 ? (
            <g>
              <Chord line={latitudeLine} stroke="#f59e0b" strokeWidth={2} strokeDasharray="4,3" />
              <text x={latitudeLine.to.x + 6} y={latitudeLine.to.y + 4} fill="#fbbf24" fontSize={12} fontWeight={700}>
                {latitudeLabel(latitude)}
              </text>
            </g>
          ) : null}

          <ellipse cx={0} cy={0} rx={20} ry={EARTH_RADIUS} fill="none" stroke="#f97316" strokeWidth={3} />

          <line x1={axis.south.x} y1={axis.south.y} x2={axis.north.x} y2={axis.north.y} stroke="#ffffff" strokeWidth={2} strokeLinecap="round" />
          <text x={axis.north.x + 6} y={axis.north.y + 10} fill="#ffffff" fontSize={14} fontWeight={700}>
            N
          </text>

          {labelsShown ? (
            <g fontSize={20} fontWeight={800} textAnchor="middle">
              <text x={-80} y={7} fill="#fde68a">
                昼
              </text>
              <text x={80} y={7} fill="#93c5fd">
                夜
              </text>
            </g>
          ) : null}

          <g transform={`translate(${subsolar.x} ${subsolar.y})`}>
            <circle cx={0} cy={0} r={8} fill="#ef4444" stroke="#ffffff" strokeWidth={1.5}>
              {animated ? <animate attributeName="r" values="8;10;8" dur="1s" repeatCount="indefinite" /> : null}
            </circle>
            <text x={15} y={4} fill="#fecaca" fontSize={12} fontWeight={700}>
              直射点
            </text>
          </g>
        </g>
      </svg>
    </div>
  );
}

type SceneIds = Record<'glow' | 'earth', string>;

/** The Earth's disc, a flat dark blue with a faint highlight. */
const EARTH_STOPS = ['#2b5a8a', '#1e3a5f', '#152a46'] as const;

/** The sun and its label never change; drawn once per visit. */
const SceneBackdrop = memo(function SceneBackdrop({ ids, animated }: { ids: SceneIds; animated: boolean }) {
  return (
    <>
      <defs>
        <GlowFill id={ids.glow} color="#fbbf24" opacity={0.55} from="0%" />
        <SphereFill id={ids.earth} stops={EARTH_STOPS} cx="38%" cy="40%" mid="70%" />
      </defs>
      <SunGlyph x={SUN_CENTER.x} y={SUN_CENTER.y} r={40} fill="#fbbf24" glow={{ r: 72, fill: `url(#${ids.glow})` }} labelDy={60}>
        {animated ? <animate attributeName="r" values="40;42;40" dur="2s" repeatCount="indefinite" /> : null}
      </SunGlyph>
    </>
  );
});

const EarthDisc = memo(function EarthDisc({ ids }: { ids: SceneIds }) {
  return <circle cx={0} cy={0} r={EARTH_RADIUS} fill={`url(#${ids.earth})`} />;
});

/** The night half, beyond the upright terminator from the Sun. */
const NightSide = memo(function NightSide() {
  return (
    <path
      d={`M 0 ${-EARTH_RADIUS} A ${EARTH_RADIUS} ${EARTH_RADIUS} 0 0 1 0 ${EARTH_RADIUS} A 20 ${EARTH_RADIUS} 0 0 1 0 ${-EARTH_RADIUS} Z`}
      fill="#020617"
      opacity={0.55}
    />
  );
});

/** A parallel seen edge-on: a line from its sunward end to its far end. */
function Chord({ line, ...style }: { line: ChordLine } & Omit<SVGProps<SVGLineElement>, 'x1' | 'y1' | 'x2' | 'y2'>) {
  return <line x1={line.from.x} y1={line.from.y} x2={line.to.x} y2={line.to.y} {...style} />;
}

/** The reference parallels, edge-on, each square to the axis. */
function Parallels({ parallels }: { parallels: readonly ParallelLine[] }) {
  return (
    <g fontSize={10}>
      {parallels.map((p) => (
        <g key={p.label}>
          <Chord
            line={p}
            stroke="#ffffff"
            strokeWidth={p.equator ? 1.5 : 1}
            strokeDasharray={p.equator ? undefined : '3,3'}
            opacity={p.equator ? 0.85 : 0.45}
          />
          <text x={p.to.x + 4} y={p.to.y + 3.5} fill="#e2e8f0" opacity={p.equator ? 0.95 : 0.7}>
            {p.label}
          </text>
        </g>
      ))}
    </g>
  );
}
