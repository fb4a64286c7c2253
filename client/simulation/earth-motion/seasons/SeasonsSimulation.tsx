import { memo, useCallback, useId, useMemo, useState, type CSSProperties } from 'react';
import { motion, useReducedMotion } from 'framer-motion';
import { fadeIn } from '../../../lib/motion';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { GlowFill, SphereFill, SunGlyph } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  AXIS_TILT,
  DEFAULT_LATITUDE,
  DEFAULT_TERM,
  EARTH_CENTER,
  EARTH_RADIUS,
  LATITUDE_MAX,
  LATITUDE_MIN,
  LATITUDE_STEP,
  PARALLELS,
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
  latitudeLineY,
  rayEndYs,
  seasonReadout,
  solarTerm,
  subsolarY,
  tableHeading,
  type SolarTermKey,
} from './model';

/** The overhead sun and the rays glide to a new solar term on this spring. */
const GLIDE = { type: 'spring', stiffness: 100, damping: 20 } as const;
const SCENE_STYLE = { aspectRatio: '600 / 400' } as const;

/**
 * One view for `seasons`, `solar-altitude-basic` and `solar-altitude`: it looks
 * the same for all three and in every mode, so it reads nothing from the
 * simulation context. Its controls are part of its content, so they stay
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

function SeasonsScene({ declination, latitude, labelsShown, animated }: SeasonsSceneProps) {
  const ids = useSvgIds('glow', 'earth', 'clip');
  const rayEnds = rayEndYs(declination);
  const lineY = latitudeLineY(latitude);
  // A CSS transform on an SVG group turns it about the group's own origin, the Earth's centre.
  const turn: CSSProperties = {
    transform: `rotate(${declination}deg)`,
    transition: animated ? 'transform 0.8s ease-in-out' : undefined,
  };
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

        {rayEnds.map((y, s) => (
          <motion.line
            key={s}
            x1={150}
            y1={200}
            x2={250}
            initial={false}
            animate={{ y2: y }}
            transition={GLIDE}
            stroke="#fbbf24"
            strokeWidth={2}
            strokeDasharray="5,5"
            opacity={0.5}
          />
        ))}

        <g transform={`translate(${EARTH_CENTER.x} ${EARTH_CENTER.y})`}>
          <EarthDisc ids={ids} />
          <g clipPath={`url(#${ids.clip})`}>
            {/* The night side turns with the terminator. */}
            <g style={turn}>
              <path
                d={`M 0 ${-EARTH_RADIUS} A ${EARTH_RADIUS} ${EARTH_RADIUS} 0 0 1 0 ${EARTH_RADIUS} A 20 ${EARTH_RADIUS} 0 0 1 0 ${-EARTH_RADIUS} Z`}
                fill="#020617"
                opacity={0.55}
              />
            </g>
          </g>
          <Parallels />

          {latitude !== 0 ? (
            <g>
              <line x1={-EARTH_RADIUS} y1={lineY} x2={EARTH_RADIUS} y2={lineY} stroke="#f59e0b" strokeWidth={2} strokeDasharray="4,3" />
              <text x={EARTH_RADIUS + 6} y={lineY + 4} fill="#fbbf24" fontSize={12} fontWeight={700}>
                {latitudeLabel(latitude)}
              </text>
            </g>
          ) : null}

          <g style={turn}>
            <ellipse cx={0} cy={0} rx={20} ry={EARTH_RADIUS} fill="none" stroke="#f97316" strokeWidth={3} />
          </g>

          <g transform={`rotate(${-AXIS_TILT})`}>
            <line x1={0} y1={-170} x2={0} y2={170} stroke="#ffffff" strokeWidth={2} strokeLinecap="round" />
            <text x={6} y={-160} fill="#ffffff" fontSize={14} fontWeight={700}>
              N
            </text>
          </g>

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

          <motion.g initial={false} animate={{ y: subsolarY(declination) }} transition={GLIDE}>
            <circle cx={0} cy={0} r={8} fill="#ef4444" stroke="#ffffff" strokeWidth={1.5}>
              {animated ? <animate attributeName="r" values="8;10;8" dur="1s" repeatCount="indefinite" /> : null}
            </circle>
            <text x={15} y={4} fill="#fecaca" fontSize={12} fontWeight={700}>
              直射点
            </text>
          </motion.g>
        </g>
      </svg>
    </div>
  );
}

type SceneIds = Record<'glow' | 'earth' | 'clip', string>;

/** The Earth's disc, a flat dark blue with a faint highlight. */
const EARTH_STOPS = ['#2b5a8a', '#1e3a5f', '#152a46'] as const;

/** The sun and its label never change; drawn once per visit. */
const SceneBackdrop = memo(function SceneBackdrop({ ids, animated }: { ids: SceneIds; animated: boolean }) {
  return (
    <>
      <defs>
        <GlowFill id={ids.glow} color="#fbbf24" opacity={0.55} from="0%" />
        <SphereFill id={ids.earth} stops={EARTH_STOPS} cx="38%" cy="40%" mid="70%" />
        <clipPath id={ids.clip}>
          <circle cx={0} cy={0} r={EARTH_RADIUS} />
        </clipPath>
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

const Parallels = memo(function Parallels() {
  return (
    <g fontSize={10}>
      {PARALLELS.map((p) => (
        <g key={p.label}>
          <line
            x1={-p.halfWidth}
            y1={p.y}
            x2={p.halfWidth}
            y2={p.y}
            stroke="#ffffff"
            strokeWidth={p.equator ? 1.5 : 1}
            strokeDasharray={p.equator ? undefined : '3,3'}
            opacity={p.equator ? 0.85 : 0.45}
          />
          <text x={p.halfWidth + 4} y={p.y + 3.5} fill="#e2e8f0" opacity={p.equator ? 0.95 : 0.7}>
            {p.label}
          </text>
        </g>
      ))}
    </g>
  );
});
