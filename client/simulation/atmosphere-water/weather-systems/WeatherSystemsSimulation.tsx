import { memo, useState, type ReactNode } from 'react';
import { useReducedMotion } from 'framer-motion';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { KeyPointList } from '../../shared/KeyPointList';
import { Animate, DashFlow, SmilSvg, useSmilAllowed } from '../../shared/smil';
import { StarField } from '../../shared/svg';
import { TriangleMarker } from '../../shared/TriangleMarker';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  ANTICYCLONE_SENSE,
  CENTRE,
  CYCLONE_SENSE,
  DEFAULT_SYSTEM,
  SPIN_SECONDS,
  SPECKS,
  SYSTEMS,
  VERTICAL_MOTION,
  WEATHER_FRAME,
  WEATHER_KEY_POINTS,
  coldFront,
  fullTurn,
  inflowArrows,
  outflowArrows,
  ringTurnSeconds,
  systemByKey,
  systemCards,
  warmFront,
  type FrontSection,
  type ScreenSense,
  type Segment,
  type VerticalMotion,
  type WeatherKey,
} from './model';

type MarkerName = 'blue' | 'orange' | 'green' | 'red' | 'gray';
type MarkerIds = Record<MarkerName, string>;

const MARKERS: Readonly<Record<MarkerName, string>> = {
  blue: '#67e8f9',
  orange: '#fb923c',
  green: '#34d399',
  red: '#f87171',
  gray: '#cbd5e1',
};

const SCENE_BACKDROP = {
  backgroundImage: [
    'radial-gradient(circle at 30% 22%, rgba(125, 211, 252, 0.22), transparent 42%)',
    'radial-gradient(circle at 72% 58%, rgba(251, 191, 36, 0.16), transparent 40%)',
    'linear-gradient(135deg, #020617 0%, #0c4a6e 55%, #155e75 100%)',
  ].join(', '),
} as const;

const SYSTEM_CHOICES = SYSTEMS.map((s) => ({ key: s.key, label: s.name }));

const INFLOW = inflowArrows();
const OUTFLOW = outflowArrows();
const COLD = coldFront();
const WARM = warmFront();

export const WeatherSystemsSimulation = framedView('WeatherSystemsSimulation', WEATHER_FRAME, WeatherSystemsScene);

export default WeatherSystemsSimulation;

function WeatherSystemsScene() {
  const [systemKey, setSystemKey] = useState<WeatherKey>(DEFAULT_SYSTEM);
  const system = systemByKey(systemKey);

  return (
    <>
      {/* Narrow screens scroll the picture sideways rather than shrink its labels past reading. */}
      <div className="flex items-center overflow-x-auto rounded-2xl p-2 sm:min-h-[400px]" style={SCENE_BACKDROP}>
        <WeatherPicture systemKey={systemKey} />
      </div>

      <ChoiceButtons label="天气系统" choices={SYSTEM_CHOICES} value={systemKey} onChange={setSystemKey} />

      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        {systemCards(system).map((card) => (
          <InfoCard key={card.label} title={card.label} value={card.text} kind="text" />
        ))}
      </div>

      <KeyPointList items={WEATHER_KEY_POINTS} />
    </>
  );
}

const PICTURE_BOX = 'relative mx-auto w-full min-w-[600px] max-w-3xl';
/** Half the side of the square the turning layers cover, centred on the system's centre. */
const SWIRL_HALF = 126;
const LAYER_VIEWBOX = `${CENTRE.x - SWIRL_HALF} ${CENTRE.y - SWIRL_HALF} ${2 * SWIRL_HALF} ${2 * SWIRL_HALF}`;
/** The square's place in the 600 × 350 picture, in percent of its box. */
const LAYER_PLACE = {
  left: `${((CENTRE.x - SWIRL_HALF) / 600) * 100}%`,
  top: `${((CENTRE.y - SWIRL_HALF) / 350) * 100}%`,
  width: `${((2 * SWIRL_HALF) / 600) * 100}%`,
  height: `${((2 * SWIRL_HALF) / 350) * 100}%`,
} as const;

const WeatherPicture = memo(function WeatherPicture({ systemKey }: { systemKey: WeatherKey }) {
  const animated = !useReducedMotion();
  const ids = useSvgIds('blue', 'orange', 'green', 'red', 'gray');
  return (
    <div className={PICTURE_BOX}>
      <SmilSvg viewBox="0 0 600 350" className="block h-auto w-full" role="img" aria-label={`${systemByKey(systemKey).name}示意图`}>
        <defs>
          {(Object.keys(MARKERS) as MarkerName[]).map((m) => (
            <TriangleMarker key={m} id={ids[m]} color={MARKERS[m]} length={3.4} />
          ))}
        </defs>
        <StarField stars={SPECKS} fill="#e0f2fe" />
        {systemKey === 'cyclone' ? <Cyclone /> : null}
        {systemKey === 'anticyclone' ? <Anticyclone /> : null}
        {systemKey === 'cold-front' ? <Front front={COLD} kind="cold" ids={ids} /> : null}
        {systemKey === 'warm-front' ? <Front front={WARM} kind="warm" ids={ids} /> : null}
      </SmilSvg>
      {systemKey === 'cyclone' ? <Swirl tone={CYCLONE_TONE} ids={ids} animated={animated} /> : null}
      {systemKey === 'anticyclone' ? <Swirl tone={ANTICYCLONE_TONE} ids={ids} animated={animated} /> : null}
    </div>
  );
});

interface PartProps {
  ids: MarkerIds;
  animated: boolean;
}

/** ⊙ (rising toward the viewer) or ⊗ (sinking away), with its label: vertical motion seen from above. */
function VerticalMotionMark({ mark, color, labelColor }: { mark: VerticalMotion; color: string; labelColor: string }) {
  const { x, y } = mark.at;
  return (
    <g data-vertical={mark.motion}>
      <circle cx={x} cy={y} r={11} fill="none" stroke={color} strokeWidth={3} />
      {mark.symbol === 'dot' ? (
        <circle cx={x} cy={y} r={3.5} fill={color} />
      ) : (
        <path d={`M ${x - 7} ${y - 7} L ${x + 7} ${y + 7} M ${x + 7} ${y - 7} L ${x - 7} ${y + 7}`} stroke={color} strokeWidth={3} />
      )}
      <text x={x + 17} y={y} fill={labelColor} fontSize={14} fontWeight={800} dominantBaseline="central">
        {mark.label}
      </text>
    </g>
  );
}

function HemisphereNote() {
  return (
    <text x={24} y={30} fill="#bae6fd" fontSize={12} fontWeight={700}>
      北半球（俯视）
    </text>
  );
}

interface SpinLayerProps {
  sense: ScreenSense;
  seconds: number;
  animated: boolean;
  children: ReactNode;
  spin?: number;
}

/**
 * A transparent square over the picture, centred on the system's centre, that
 * turns as a whole. A turning layer is moved by the compositor, so the rings
 * and the arrows cost no drawing while they turn.
 */
function SpinLayer({ sense, seconds, animated, children, spin }: SpinLayerProps) {
  const style = animated
    ? {
        ...LAYER_PLACE,
        animation: `rotate ${seconds}s linear infinite`,
        animationDirection: sense === 'clockwise' ? 'normal' : 'reverse',
        transformOrigin: '50% 50%',
        willChange: 'transform',
      }
    : LAYER_PLACE;
  return (
    <svg viewBox={LAYER_VIEWBOX} className="pointer-events-none absolute" style={style} aria-hidden="true" data-spin={spin}>
      {children}
    </svg>
  );
}

interface SwirlTone {
  sense: ScreenSense;
  arrows: Segment[];
  arrowColor: string;
  marker: MarkerName;
  ring: { fill: string; stroke: string };
  innerRing: { stroke: string; opacity: number };
}

const CYCLONE_TONE: SwirlTone = {
  sense: CYCLONE_SENSE,
  arrows: INFLOW,
  arrowColor: '#67e8f9',
  marker: 'blue',
  ring: { fill: 'rgba(14,165,233,0.08)', stroke: '#67e8f9' },
  innerRing: { stroke: '#bae6fd', opacity: 0.76 },
};

const ANTICYCLONE_TONE: SwirlTone = {
  sense: ANTICYCLONE_SENSE,
  arrows: OUTFLOW,
  arrowColor: '#fb923c',
  marker: 'orange',
  ring: { fill: 'rgba(251,146,60,0.08)', stroke: '#fb923c' },
  innerRing: { stroke: '#fed7aa', opacity: 0.78 },
};

const OUTER_RING_TURN = ringTurnSeconds(112, 72, 5);
const INNER_RING_TURN = ringTurnSeconds(66, 64, 4);

/** The dashed rings and the spiralling arrows, all turning the way the air turns. */
function Swirl({ tone, ids, animated }: PartProps & { tone: SwirlTone }) {
  return (
    <>
      <SpinLayer sense={tone.sense} seconds={OUTER_RING_TURN} animated={animated}>
        <circle cx={CENTRE.x} cy={CENTRE.y} r={112} fill={tone.ring.fill} stroke={tone.ring.stroke} strokeWidth={2} strokeDasharray="10,8" />
      </SpinLayer>
      <SpinLayer sense={tone.sense} seconds={INNER_RING_TURN} animated={animated}>
        <circle cx={CENTRE.x} cy={CENTRE.y} r={66} fill="none" stroke={tone.innerRing.stroke} strokeWidth={1.6} strokeDasharray="8,8" opacity={tone.innerRing.opacity} />
      </SpinLayer>
      <SpinLayer sense={tone.sense} seconds={SPIN_SECONDS} animated={animated} spin={fullTurn(tone.sense)}>
        {tone.arrows.map((a, i) => (
          <line key={i} x1={a.x1} y1={a.y1} x2={a.x2} y2={a.y2} stroke={tone.arrowColor} strokeWidth={3} strokeLinecap="round" markerEnd={`url(#${ids[tone.marker]})`} />
        ))}
      </SpinLayer>
    </>
  );
}

function Cyclone() {
  const animated = useSmilAllowed();
  return (
    <g data-system="cyclone">
      <HemisphereNote />
      <text x={300} y={180} textAnchor="middle" fill="#ef4444" fontSize={24} fontWeight={700}>
        L
      </text>
      <text x={300} y={202} textAnchor="middle" fill="#fecaca" fontSize={12} fontWeight={800}>
        低压中心
      </text>
      <VerticalMotionMark mark={VERTICAL_MOTION.cyclone} color="#34d399" labelColor="#bbf7d0" />
      {/* The rain streaks fall from this cloud. */}
      <text x={318} y={70} fontSize={32}>
        ☁️
      </text>
      {[0, 1, 2, 3, 4].map((t) => (
        <line key={t} x1={326 + 8 * t} y1={74} x2={320 + 8 * t} y2={94} stroke="#7dd3fc" strokeWidth={2} strokeLinecap="round" opacity={animated ? 0.2 : 0.7}>
          <Animate attributeName="opacity" values="0.2;1;0.2" dur="1s" begin={`${0.12 * t}s`} />
        </line>
      ))}
    </g>
  );
}

function Anticyclone() {
  return (
    <g data-system="anticyclone">
      <HemisphereNote />
      <text x={300} y={180} textAnchor="middle" fill="#3b82f6" fontSize={24} fontWeight={700}>
        H
      </text>
      <text x={300} y={202} textAnchor="middle" fill="#bfdbfe" fontSize={12} fontWeight={800}>
        高压中心
      </text>
      <VerticalMotionMark mark={VERTICAL_MOTION.anticyclone} color="#f87171" labelColor="#fecaca" />
      <text x={280} y={60} fontSize={30}>
        ☀️
      </text>
    </g>
  );
}

const FRONT_STYLE = {
  cold: { color: '#1e40af', label: '冷锋', labelAt: { x: 230, y: 200 }, rainLabel: '锋后降水', moveLabelX: 270 },
  warm: { color: '#dc2626', label: '暖锋', labelAt: { x: 200, y: 220 }, rainLabel: '锋前降水', moveLabelX: 250 },
} as const;

function Front({ front, kind, ids }: { front: FrontSection; kind: 'cold' | 'warm'; ids: MarkerIds }) {
  const style = FRONT_STYLE[kind];
  const m = front.movement;
  return (
    <g data-system={`${kind}-front`}>
      <rect x={50} y={280} width={500} height={50} fill="#14532d" opacity={0.9} />
      <path d={front.coldAir} fill="#38bdf8" fillOpacity={0.55} data-air="cold" />
      <AirLabel x={120} y={220} fill="#e0f2fe">
        冷气团
      </AirLabel>
      <path d={front.warmAir} fill="#fb7185" fillOpacity={0.42} data-air="warm" />
      <AirLabel x={420} y={180} fill="#fecdd3">
        暖气团
      </AirLabel>
      <path d={front.frontPath} fill="none" stroke={style.color} strokeWidth={4} strokeLinecap="round" data-front={kind} />
      <text x={style.labelAt.x} y={style.labelAt.y} fill={style.color} fontSize={12} fontWeight={700} stroke="#f8fafc" strokeWidth={3} strokeOpacity={0.7} paintOrder="stroke">
        {style.label}
      </text>
      {front.symbols.map((s, i) =>
        kind === 'cold' ? (
          <polygon key={i} points="0,-8 8,0 0,8" fill={style.color} transform={`translate(${s.x} ${s.y}) rotate(${s.angle})`} data-symbol="triangle" />
        ) : (
          <path key={i} d="M 0 -7 A 7 7 0 0 1 0 7 Z" fill={style.color} transform={`translate(${s.x} ${s.y}) rotate(${s.angle})`} data-symbol="semicircle" />
        ),
      )}
      <path d={`M ${m.x1} ${m.y1} L ${m.x2} ${m.y2}`} stroke="#cbd5e1" strokeWidth={2} strokeDasharray="8 8" markerEnd={`url(#${ids.gray})`} data-movement={front.heading}>
        <DashFlow from={24} dur="1.2s" />
      </path>
      <text x={style.moveLabelX} y={320} fill="#cbd5e1" fontSize={11}>
        移动方向
      </text>
      {front.rain.map((r, i) => (
        <text key={i} x={r.x} y={r.y} fontSize={r.size} data-rain={r.x}>
          {kind === 'cold' && i === 1 ? '⛈️' : '🌧️'}
        </text>
      ))}
      <text x={front.rainLabel.x} y={front.rainLabel.y} fill="#cbd5e1" fontSize={10}>
        {style.rainLabel}
      </text>
    </g>
  );
}

function AirLabel({ x, y, fill, children }: { x: number; y: number; fill: string; children: ReactNode }) {
  return (
    <text x={x} y={y} fill={fill} fontSize={14} fontWeight={700}>
      {children}
    </text>
  );
}
