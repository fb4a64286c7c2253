import { memo, useState } from 'react';
import { useReducedMotion } from 'framer-motion';
import { LayeredScene } from '../../shared/LayeredScene';
import { ChoiceButton } from '../../shared/ChoiceButton';
import { framedView } from '../../shared/SceneFrame';
import { pathData } from '../../shared/geometry';
import { usePlayback } from '../../shared/usePlayback';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  BIRDS,
  FUNCTION_CARDS,
  BASIN,
  LAKE_FRAME,
  LOAD_PARTICLES,
  REEDS,
  SCENARIOS,
  SCENARIO_MS,
  WETLAND,
  WETLAND_POOL_Y,
  cleanlinessText,
  farBankPath,
  groundPath,
  inflowPath,
  inflowWidth,
  lakeLevelY,
  lakeShoreX,
  lakeWaterPath,
  loadOpacities,
  loadTrack,
  nextScenario,
  outflowPath,
  reedPaths,
  scenario as scenarioOf,
  scenarioButtonText,
  wetlandVisibility,
  type Scenario,
  type ScenarioKey,
} from './model';

type SceneIds = Record<'backdrop' | 'glow' | 'lakeWater' | 'flowArrow', string>;

const GROUND = groundPath();
const FAR_BANK = farBankPath();
const SCENE_STYLE = { minWidth: 640 } as const;

/** The view looks the same in every mode; its play button is part of the scene card. */
export const LakeWetlandSimulation = framedView('LakeWetlandSimulation', LAKE_FRAME, LakeWetlandContent);

export default LakeWetlandSimulation;

function LakeWetlandContent() {
  const [key, setKey] = useState<ScenarioKey>('flood');
  // Choosing a scenario by hand leaves the timer's beat alone: the next advance comes on schedule.
  const playback = usePlayback({ autoplay: true, periodMs: SCENARIO_MS, onTick: () => setKey(nextScenario) });
  const animated = !useReducedMotion();
  const current = scenarioOf(key);

  return (
    <>
      <section className="overflow-hidden rounded-2xl border border-slate-800 bg-slate-950 text-slate-100 shadow-lg">
        <div className="flex flex-wrap items-start gap-3 p-4 sm:p-5">
          <div className="min-w-0 flex-1 basis-72">
            <span className="inline-block rounded-full bg-cyan-400/15 px-2 py-0.5 text-[11px] font-semibold uppercase tracking-[0.2em] text-cyan-300">
              Lake &amp; Wetland Process
            </span>
            <h3 className="mt-1 text-lg font-bold text-white">湖泊与湿地：调蓄、净化、生境</h3>
            <p className="mt-1 text-sm leading-relaxed text-slate-300">
              按水流路径观察：上游来水和污染物进入湖泊，湖泊调蓄水量，湿地通过植被、沉降和微生物净化水质，最后向下游输出较稳定、较清洁的水。
            </p>
          </div>
          <button
            type="button"
            onClick={playback.togglePlaying}
            className="rounded-lg bg-cyan-500 px-3 py-1.5 text-sm font-semibold text-slate-950 transition hover:bg-cyan-400"
          >
            {playback.playing ? '暂停情境' : '播放情境'}
          </button>
        </div>
        <LakeScene scenario={current} animated={animated} />
      </section>

      <div className="grid grid-cols-2 gap-2 lg:grid-cols-4" role="group" aria-label="水文情境">
        {SCENARIOS.map((s) => {
          return (
            <ChoiceButton
              key={s.key}
              selected={s.key === key}
              onClick={() => setKey(s.key)}
              title={s.name}
              caption={scenarioButtonText(s)}
              className="rounded-xl px-3 py-2 text-left"
            />
          );
        })}
      </div>

      <div className="grid grid-cols-2 gap-2 lg:grid-cols-4">
        {FUNCTION_CARDS.map((card) => (
          <div key={card.title} className="info-card">
            <span className="info-card-title">{card.title}</span>
            <span className="info-card-value">{card.value}</span>
            <span className="text-xs leading-relaxed text-[var(--text-secondary)]">{card.note}</span>
          </div>
        ))}
      </div>
    </>
  );
}

function LakeScene({ scenario, animated }: { scenario: Scenario; animated: boolean }) {
  const ids = useSvgIds('backdrop', 'glow', 'lakeWater', 'flowArrow');
  const level = lakeLevelY(scenario.lake);
  const visibility = wetlandVisibility(scenario.wetland);
  return (
    // Narrow screens scroll the scene sideways rather than shrink its captions past reading.
    <div className="overflow-x-auto">
      <LayeredScene
        viewBox="0 0 940 560"
        label="湖泊调蓄与湿地净化示意图"
        className="mx-auto w-full max-w-[940px]"
        style={SCENE_STYLE}
        still={<StillScene ids={ids} scenario={scenario} level={level} />}
      >
        <Rivers ids={ids} level={level} inflow={scenario.inflow} animated={animated} />
        <LakeSurface level={level} animated={animated} />
        <Reeds visibility={visibility} animated={animated} />
        <LoadParticles level={level} wetland={scenario.wetland} polluted={scenario.key === 'polluted'} animated={animated} />
        <Birds visibility={visibility} animated={animated} />
      </LayeredScene>
    </div>
  );
}

/** Everything that only changes with the scenario. */
const StillScene = memo(function StillScene({ ids, scenario, level }: { ids: SceneIds; scenario: Scenario; level: number }) {
  return (
    <>
      <Backdrop ids={ids} />
      <StageBoxes scenario={scenario} />
      <Lake ids={ids} level={level} />
      <Wetland />
      <BottomPanel scenario={scenario} />
    </>
  );
});

/** Sky, sun and the falling ground: drawn once per visit. */
const Backdrop = memo(function Backdrop({ ids }: { ids: SceneIds }) {
  return (
    <>
      <defs>
        <linearGradient id={ids.backdrop} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="#082f49" />
          <stop offset="58%" stopColor="#0f766e" />
          <stop offset="100%" stopColor="#14532d" />
        </linearGradient>
        <radialGradient id={ids.glow} cx="18%" cy="16%" r="40%">
          <stop offset="0%" stopColor="#7dd3fc" stopOpacity={0.28} />
          <stop offset="100%" stopColor="#7dd3fc" stopOpacity={0} />
        </radialGradient>
        <linearGradient id={ids.lakeWater} x1="0" y1="0" x2="1" y2="0">
          <stop offset="0%" stopColor="#38bdf8" />
          <stop offset="100%" stopColor="#0369a1" />
        </linearGradient>
      </defs>
      <rect width={940} height={560} fill={`url(#${ids.backdrop})`} />
      <rect width={940} height={560} fill={`url(#${ids.glow})`} />
      {/* The sun stands clear of the stage boxes. */}
      <circle cx={245} cy={40} r={24} fill="#fde047" opacity={0.88} />
      <path d={FAR_BANK} fill="#1d6b3a" />
      <path d={GROUND} fill="#14532d" />
    </>
  );
});

const STAGES = [
  { x: 38, width: 160, caption: '1 上游输入' },
  { x: 292, width: 170, caption: '2 湖泊调蓄' },
  { x: 548, width: 170, caption: '3 湿地净化' },
  { x: 758, width: 142, caption: '4 下游输出' },
] as const;

function StageBoxes({ scenario }: { scenario: Scenario }) {
  const values = [
    { text: `来水 ${scenario.inflow}%`, colour: scenario.colour },
    { text: `水位 ${scenario.lake}%`, colour: '#67e8f9' },
    { text: `能力 ${scenario.wetland}%`, colour: '#86efac' },
    { text: `水量 ${scenario.output}%`, colour: '#bfdbfe' },
  ];
  return (
    <g>
      {STAGES.map((stage, i) => (
        <g key={stage.caption} transform={`translate(${stage.x} 72)`}>
          <rect width={stage.width} height={86} rx={22} fill="#020617" fillOpacity={0.72} stroke="#334155" />
          <text x={22} y={34} fill="#94a3b8" fontSize={15} fontWeight={800}>
            {stage.caption}
          </text>
          <text x={22} y={64} fill={values[i].colour} fontSize={18} fontWeight={900}>
            {values[i].text}
          </text>
        </g>
      ))}
    </g>
  );
}

function Rivers({ ids, level, inflow, animated }: { ids: SceneIds; level: number; inflow: number; animated: boolean }) {
  return (
    <>
      <defs>
        <marker id={ids.flowArrow} viewBox="0 0 10 8" markerWidth={20} markerHeight={16} markerUnits="userSpaceOnUse" refX={9} refY={4} orient="auto">
          <polygon points="0 0,10 4,0 8" fill="#e0f2fe" />
        </marker>
      </defs>
      <g fill="none" stroke="#e0f2fe" strokeLinecap="round" strokeDasharray="18 14" markerEnd={`url(#${ids.flowArrow})`}>
        <path d={pathData(inflowPath(level))} strokeWidth={inflowWidth(inflow)} data-river="inflow">
          {animated ? <animate attributeName="stroke-dashoffset" from={64} to={0} dur="1.4s" repeatCount="indefinite" /> : null}
        </path>
        <path d={pathData(outflowPath(level))} strokeWidth={5} data-river="outflow">
          {animated ? <animate attributeName="stroke-dashoffset" from={64} to={0} dur="1.6s" repeatCount="indefinite" /> : null}
        </path>
      </g>
    </>
  );
}

function Lake({ ids, level }: { ids: SceneIds; level: number }) {
  return (
    <g>
      <path d={lakeWaterPath(level)} fill={`url(#${ids.lakeWater})`} opacity={0.92} data-lake={level} />
      <text x={BASIN.bottomX} y={390} fill="#e0f2fe" fontSize={16} fontWeight={900} textAnchor="middle">
        湖泊：蓄水、削峰、补枯
      </text>
    </g>
  );
}

/** The level surface across the lake, its ripples drifting. */
function LakeSurface({ level, animated }: { level: number; animated: boolean }) {
  return (
    <line x1={lakeShoreX(level)} y1={level} x2={BASIN.right} y2={level} stroke="#e0f2fe" strokeWidth={3} strokeDasharray="26 10" opacity={0.6}>
      {animated ? <animate attributeName="stroke-dashoffset" from={36} to={0} dur="2.4s" repeatCount="indefinite" /> : null}
    </line>
  );
}

const Wetland = memo(function Wetland() {
  return (
    <g>
      <ellipse cx={WETLAND.pool.cx} cy={WETLAND_POOL_Y} rx={WETLAND.pool.rx} ry={WETLAND.pool.ry} fill="#0ea5e9" fillOpacity={0.5} />
      <text x={WETLAND.x + WETLAND.width / 2} y={390} fill="#dcfce7" fontSize={16} fontWeight={900} textAnchor="middle">
        湿地：沉降污染物、植物吸收、微生物分解
      </text>
    </g>
  );
});

const Reeds = memo(function Reeds({ visibility, animated }: { visibility: number; animated: boolean }) {
  return (
    <g fill="none" stroke="#bef264" strokeWidth={3} strokeLinecap="round" opacity={visibility} data-reeds="">
      {REEDS.map((reed) => {
        const [rest, swayed] = reedPaths(reed);
        return (
          <path key={reed.k} d={rest}>
            {animated ? <animate attributeName="d" values={`${rest};${swayed};${rest}`} dur="2s" begin={`${0.04 * reed.k}s`} repeatCount="indefinite" /> : null}
          </path>
        );
      })}
    </g>
  );
});

interface ParticlesProps {
  level: number;
  wetland: number;
  polluted: boolean;
  animated: boolean;
}

const LoadParticles = memo(function LoadParticles({ level, wetland, polluted, animated }: ParticlesProps) {
  const opacities = loadOpacities(wetland).join(';');
  return (
    <g fill={polluted ? '#f87171' : '#fde68a'} opacity={0.88} data-load={polluted ? 'polluted' : 'clean'}>
      {LOAD_PARTICLES.map((particle) => {
        const track = loadTrack(particle, level);
        const begin = `${particle.delay}s`;
        return (
          <circle key={particle.k} cx={animated ? 0 : track[0].x} cy={animated ? 0 : track[0].y} r={particle.r} opacity={animated ? 0 : 0.9}>
            {animated ? (
              <>
                {/* Moved by a transform, one motion for both coordinates; each leg takes the same time. */}
                <animateMotion values={track.map((p) => `${p.x},${p.y}`).join(';')} calcMode="linear" dur="4.6s" begin={begin} repeatCount="indefinite" />
                <animate attributeName="opacity" values={opacities} dur="4.6s" begin={begin} repeatCount="indefinite" />
              </>
            ) : null}
          </circle>
        );
      })}
    </g>
  );
});

const Birds = memo(function Birds({ visibility, animated }: { visibility: number; animated: boolean }) {
  return (
    <g fill="none" stroke="#e0f2fe" strokeWidth={2} strokeLinecap="round" opacity={visibility} data-birds="">
      {BIRDS.map((bird) => (
        <path key={bird.x} d={`M ${bird.x} ${bird.y} q8 -8 16 0 q8 -8 16 0`}>
          {animated ? (
            <animateTransform attributeName="transform" type="translate" values="0 0;28 -5;0 0" dur="3s" begin={`${bird.delay}s`} repeatCount="indefinite" />
          ) : null}
        </path>
      ))}
    </g>
  );
});

function BottomPanel({ scenario }: { scenario: Scenario }) {
  return (
    <g transform="translate(48 410)">
      <rect width={846} height={92} rx={24} fill="#020617" fillOpacity={0.72} stroke="#334155" />
      <text x={24} y={35} fill={scenario.colour} fontSize={22} fontWeight={900}>
        {scenario.name}
      </text>
      <text x={24} y={64} fill="#cbd5e1" fontSize={15}>
        {scenario.note}
      </text>
      <text x={626} y={35} fill="#94a3b8" fontSize={15} fontWeight={800}>
        输出水质
      </text>
      <text x={626} y={66} fill="#bfdbfe" fontSize={22} fontWeight={900}>
        {cleanlinessText(scenario.pollution)}
      </text>
    </g>
  );
}
