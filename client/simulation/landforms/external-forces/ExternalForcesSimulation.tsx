import { memo, useState, type ReactNode } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { Animate, AnimateTransform, DashFlow } from '../../shared/smil';
import { ArrowMarker } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import { CarriedDots, FlowArrow, Stage } from '../shared/glyphs';
import { ACCENT, INK, INK_SOFT } from '../shared/palette';
import { polylinePath } from '../shared/geometry';
import {
  DEFAULT_PROCESS,
  DELTA_LAND,
  DELTA_RIVER,
  DELTA_SEA_LEVEL,
  DEPOSITION_DELTA,
  DEPOSITION_DUNES,
  DEPOSITION_FAN,
  DRIFT_DUST,
  DUNE_GROUND,
  DUNE_WIND,
  EXTERNAL_FORCES_FACTS,
  EXTERNAL_FORCES_FRAME,
  FAN_MOUNTAIN,
  FAN_PLAIN_Y,
  FAN_STREAM,
  LOAD_RUN,
  PROCESS_CHOICES,
  RIVER_LOAD,
  SEA_CLIFF,
  TRANSPORT_RIVER,
  U_VALLEY,
  V_VALLEY,
  externalProcess,
  type ProcessType,
} from './model';

/** One view for `external-forces` and `internal-external-interaction`: the same content for both. */
export const ExternalForcesSimulation = framedView('ExternalForcesSimulation', EXTERNAL_FORCES_FRAME, ExternalForcesScene);

export default ExternalForcesSimulation;

function ExternalForcesScene() {
  const [processType, setProcessType] = useState<ProcessType>(DEFAULT_PROCESS);
  const ids = useSvgIds('bg', 'arrow', 'waterArrow');
  const process = externalProcess(processType);
  return (
    <>
      <Stage
        width={600}
        height={280}
        minHeight={300}
        label={process.name}
        background="bg-gradient-to-br from-sky-100 via-amber-50 to-orange-100"
        overlay={
          <>
            <CarriedDots dots={DRIFT_DUST} r={2} fill="#92400e" opacity={0.5} dx={46} dur="2.4s" />
            {processType === 'transport' ? <RiverLoad /> : null}
          </>
        }
      >
        <defs>
          <linearGradient id={ids.bg} x1="0" y1="0" x2="1" y2="1">
            <stop offset="0%" stopColor="#e0f2fe" />
            <stop offset="48%" stopColor="#fef3c7" />
            <stop offset="100%" stopColor="#fed7aa" />
          </linearGradient>
          <ArrowMarker id={ids.arrow} color={ACCENT} size={4} refX={8} />
          <ArrowMarker id={ids.waterArrow} color="#0369a1" size={4} refX={8} />
        </defs>
        <rect width={600} height={280} fill={`url(#${ids.bg})`} opacity={0.42} />
        {processType === 'weathering' ? <Weathering /> : null}
        {processType === 'erosion' ? <Erosion arrow={ids.arrow} waterArrow={ids.waterArrow} /> : null}
        {processType === 'transport' ? <Transport /> : null}
        {processType === 'deposition' ? <Deposition arrow={ids.arrow} /> : null}
      </Stage>
      <ChoiceButtons label="外力作用类型" choices={PROCESS_CHOICES} value={processType} onChange={setProcessType} />
      <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" aria-live="polite">
        <h4 className="text-base font-bold text-[var(--text-primary)]">{process.name}</h4>
        <p className="mt-1 text-sm text-[var(--text-secondary)]">{process.description}</p>
        <div className="mt-3 grid gap-3 sm:grid-cols-2">
          <div>
            <div className="text-sm font-semibold text-[var(--text-primary)]">类型：</div>
            <ul className="mt-1 space-y-0.5 text-sm text-[var(--text-secondary)]">
              {process.types.map((t) => (
                <li key={t}>• {t}</li>
              ))}
            </ul>
          </div>
          <div>
            <div className="text-sm font-semibold text-[var(--text-primary)]">实例：</div>
            <p className="mt-1 text-sm text-[var(--text-secondary)]">{process.examples}</p>
          </div>
        </div>
      </section>
      <KeyPointList items={EXTERNAL_FORCES_FACTS} />
    </>
  );
}

/** A landform's name and, under it, the process that made it. */
function Caption({ x, y, name, kind }: { x: number; y: number; name: string; kind: string }) {
  return (
    <>
      <text x={x} y={y} textAnchor="middle" fontSize={14} fill={INK}>
        {name}
      </text>
      <text x={x} y={y + 17} textAnchor="middle" fontSize={12} fill={INK_SOFT}>
        {kind}
      </text>
    </>
  );
}

function Jiggle({ dx, dy, dur, children }: { dx: number; dy: number; dur: string; children: ReactNode }) {
  return (
    <g>
      <AnimateTransform attributeName="transform" type="translate" values={`0 0;${dx} ${dy};0 0`} dur={dur} />
      {children}
    </g>
  );
}

const Weathering = memo(function Weathering() {
  return (
    <g>
      <g transform="translate(100 80)">
        <rect width={100} height={100} rx={5} fill="#6b7280" />
        <path d="M24 10 L42 42 L34 70 M62 18 L54 48 L76 86" fill="none" stroke="#fef3c7" strokeWidth={2}>
          <Animate attributeName="opacity" values="0.3;1;0.3" dur="1.6s" />
        </path>
        <text x={50} y={120} textAnchor="middle" fontSize={11} fill={INK}>
          完整岩石
        </text>
      </g>
      <text x={272} y={130} fontSize={24} fontWeight={900} fill="#0f766e">
        →
        <AnimateTransform attributeName="transform" type="translate" values="0 0;14 0;0 0" dur="1.4s" />
      </text>
      <g transform="translate(350 80)" fill="#9ca3af">
        <Jiggle dx={-3} dy={2} dur="1.8s">
          <rect x={0} y={0} width={45} height={45} rx={3} />
        </Jiggle>
        <Jiggle dx={4} dy={-2} dur="2s">
          <rect x={50} y={0} width={40} height={40} rx={3} />
        </Jiggle>
        <Jiggle dx={-2} dy={4} dur="1.7s">
          <rect x={0} y={50} width={35} height={35} rx={3} />
        </Jiggle>
        <Jiggle dx={3} dy={3} dur="1.9s">
          <rect x={40} y={45} width={50} height={50} rx={3} />
        </Jiggle>
        <text x={50} y={120} textAnchor="middle" fontSize={11} fill={INK}>
          风化碎屑
        </text>
      </g>
      <g fontSize={12} fill={INK_SOFT}>
        <text x={200} y={30}>☀️ 温度变化</text>
        <text x={200} y={180}>💧 水的作用</text>
        <text x={200} y={200}>🌱 生物作用</text>
      </g>
    </g>
  );
});

const Erosion = memo(function Erosion({ arrow, waterArrow }: { arrow: string; waterArrow: string }) {
  return (
    <g>
      <g transform="translate(50 50)">
        <path d={V_VALLEY.rock} fill="#854d0e" />
        <path d={V_VALLEY.water} fill="#0ea5e9" opacity={0.85} />
        <FlowArrow from={{ x: 60, y: 60 }} to={{ x: 60, y: 100 }} color="#0369a1" width={2} dash="7 7" marker={waterArrow} flow={{ from: 28, dur: '1s' }} />
        <text x={68} y={80} fontSize={9} fill={INK}>
          下切
        </text>
        <Caption x={60} y={170} name="V形谷" kind="流水侵蚀" />
      </g>
      <g transform="translate(200 80)">
        <ellipse cx={50} cy={20} rx={45} ry={25} fill="#9ca3af" />
        <rect x={35} y={20} width={30} height={80} fill="#6b7280" />
        <FlowArrow from={{ x: -20, y: 50 }} to={{ x: 20, y: 50 }} color={ACCENT} width={2} marker={arrow} flow={{ from: 16, dur: '0.9s' }} />
        <Caption x={50} y={120} name="风蚀蘑菇" kind="风力侵蚀" />
      </g>
      <g transform="translate(350 50)">
        <path d={U_VALLEY.rock} fill="#854d0e" />
        <path d={U_VALLEY.glacier} fill="#e0f2fe" />
        <Caption x={60} y={170} name="U形谷" kind="冰川侵蚀" />
      </g>
      <g transform="translate(500 80)">
        <path d={SEA_CLIFF.land} fill="#854d0e" />
        <rect x={SEA_CLIFF.sea.x} y={SEA_CLIFF.sea.y} width={SEA_CLIFF.sea.width} height={SEA_CLIFF.sea.height} fill="#0ea5e9" opacity={0.7} />
        <path d={SEA_CLIFF.waves[0]} fill="none" stroke="#e0f2fe" strokeWidth={3} opacity={0.78}>
          <Animate attributeName="d" values={`${SEA_CLIFF.waves[0]};${SEA_CLIFF.waves[1]};${SEA_CLIFF.waves[0]}`} dur="1.5s" />
        </path>
        <Caption x={40} y={120} name="海蚀崖" kind="海浪侵蚀" />
      </g>
    </g>
  );
});

const Transport = memo(function Transport() {
  return (
    <g>
      <path d={TRANSPORT_RIVER} fill="none" stroke="#0ea5e9" strokeWidth={20} opacity={0.5} />
      <path d={TRANSPORT_RIVER} fill="none" stroke="#e0f2fe" strokeWidth={3} strokeDasharray="12 10">
        <DashFlow from={44} dur="1.4s" />
      </path>
      <text x={300} y={80} textAnchor="middle" fontSize={14} fill={INK}>
        河流搬运泥沙
      </text>
      <text x={300} y={200} textAnchor="middle" fontSize={12} fill={INK_SOFT}>
        流速快→搬运能力强→颗粒大
      </text>
      <text x={300} y={220} textAnchor="middle" fontSize={12} fill={INK_SOFT}>
        流速慢→搬运能力弱→颗粒小
      </text>
    </g>
  );
});

/** Sediment carried in the river band, on the particle layer over the picture. */
const RiverLoad = memo(function RiverLoad() {
  return (
    <g data-anim="load">
      {RIVER_LOAD.map((g) => (
        <CarriedDots key={g.x} dots={[g]} r={g.r} fill="#92400e" opacity={0.85} dx={LOAD_RUN} dy={g.dy} dur={`${g.period}s`} />
      ))}
    </g>
  );
});

const Deposition = memo(function Deposition({ arrow }: { arrow: string }) {
  return (
    <g>
      <g transform="translate(14 40)">
        <path d={FAN_MOUNTAIN} fill="#78716c" />
        <path d={DEPOSITION_FAN.path} fill="#d4a574" />
        <line x1={50} y1={FAN_PLAIN_Y} x2={176} y2={FAN_PLAIN_Y} stroke="#a16207" strokeWidth={1.5} />
        <path d={polylinePath(FAN_STREAM)} fill="none" stroke="#0ea5e9" strokeWidth={3} strokeDasharray="8 8">
          <DashFlow from={24} dur="1s" />
        </path>
        <Caption x={100} y={180} name="冲积扇" kind="山口处" />
      </g>
      <g transform="translate(196 40)">
        <path d={DEPOSITION_DELTA.sea} fill="#0ea5e9" opacity={0.5} />
        <path d={DELTA_LAND} fill="#a8a29e" />
        <path d={DEPOSITION_DELTA.path} fill="#d4a574" />
        <path d={polylinePath(DELTA_RIVER)} fill="none" stroke="#0ea5e9" strokeWidth={3} strokeDasharray="8 8">
          <DashFlow from={24} dur="1s" />
        </path>
        <text x={132} y={DELTA_SEA_LEVEL - 6} textAnchor="middle" fontSize={12} fill="#0369a1">
          海
        </text>
        <Caption x={75} y={180} name="三角洲" kind="河流入海口" />
      </g>
      <g transform="translate(350 100)">
        <path d={DUNE_GROUND} stroke="#a16207" strokeWidth={1.5} />
        {DEPOSITION_DUNES.map((d) => (
          <path key={d.crest.x} d={d.path} fill="#eab308" />
        ))}
        <FlowArrow from={DUNE_WIND[0]} to={DUNE_WIND[1]} color={ACCENT} width={2} marker={arrow} flow={{ from: 16, dur: '0.8s' }} />
        <text x={DUNE_WIND[0].x} y={DUNE_WIND[0].y - 6} fontSize={9} fill={ACCENT}>
          风向
        </text>
        <Caption x={60} y={100} name="沙丘" kind="风力沉积" />
      </g>
      <g transform="translate(500 60)" fill="#d4a574">
        <rect x={0} y={50} width={80} height={80} />
        <path d="M 0 50 Q 20 30 40 50 Q 60 30 80 50" />
        <Caption x={40} y={150} name="黄土高原" kind="风力沉积" />
      </g>
    </g>
  );
});
