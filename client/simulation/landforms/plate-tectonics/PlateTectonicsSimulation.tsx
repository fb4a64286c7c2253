import { memo, useCallback, useMemo, useState } from 'react';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { ArrowMarker } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import { pointsAttr, polylinePath } from '../shared/geometry';
import {
  BLOCK_FRONT,
  BOUNDARIES,
  CAROUSEL_MS,
  CONTINENT_BASE,
  CONVERGENT_ARROWS,
  DEFAULT_PARAMS,
  DIVERGENT_ARROWS,
  FAULT_TRACE,
  FAULT_X,
  INDEX_CARDS,
  PLATE_SLIDERS,
  PLATE_TECTONICS_FRAME,
  RIDGE_PATH,
  RIFT,
  TICK_MS,
  TRANSFORM_ARROWS,
  TRENCH_X,
  boundary,
  convergentShapes,
  furrows,
  indexText,
  nextBoundary,
  plateIndices,
  quakeMarks,
  ridgeMagma,
  topFace,
  transformSlide,
  type BoundaryType,
  type PlateArrow,
  type PlateParamKey,
  type PlateParams,
} from './model';

export const PlateTectonicsSimulation = framedView('PlateTectonicsSimulation', PLATE_TECTONICS_FRAME, PlateTectonicsScene);

export default PlateTectonicsSimulation;

const BOUNDARY_CHOICES: readonly Choice<BoundaryType>[] = BOUNDARIES.map((b) => ({ key: b.key, label: b.name }));

type PlateIds = Record<'redArrow' | 'blueArrow' | 'purpleArrow' | 'mantle' | 'leftTop' | 'rightTop', string>;

function PlateTectonicsScene() {
  const [boundaryType, setBoundaryType] = useState<BoundaryType>('convergent');
  // The carousel is motion: under reduced motion it waits for the button.
  const [autoPlay, setAutoPlay] = useState(() => !prefersReducedMotion());
  const [tick, setTick] = useState(0);
  const [params, setParams] = useState<PlateParams>(DEFAULT_PARAMS);

  useInterval(
    () => {
      setTick((t) => t + 1);
      setBoundaryType(nextBoundary);
    },
    autoPlay ? CAROUSEL_MS : null,
  );
  useInterval(() => setTick((t) => t + 1), autoPlay ? TICK_MS : null);

  const indices = useMemo(() => plateIndices(boundaryType, params), [boundaryType, params]);
  const ids = useSvgIds('redArrow', 'blueArrow', 'purpleArrow', 'mantle', 'leftTop', 'rightTop');

  const pick = useCallback((key: BoundaryType) => {
    setAutoPlay(false);
    setBoundaryType(key);
  }, []);
  const setParam = useCallback((key: PlateParamKey, value: number) => {
    setAutoPlay(false);
    setParams((p) => ({ ...p, [key]: value }));
  }, []);
  const toggleAuto = useCallback(() => setAutoPlay((a) => !a), []);
  const info = boundary(boundaryType);

  return (
    <>
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0 flex-1 basis-64">
          <h3 className="text-lg font-bold text-[var(--text-primary)]">板块构造自动情境</h3>
          <p className="text-sm text-[var(--text-secondary)]">自动轮播三类板块边界，指标随运动速度、密度和挤压强度变化。</p>
        </div>
        <div className="flex flex-wrap gap-2">
          <ChoiceButtons label="板块边界类型" choices={BOUNDARY_CHOICES} value={boundaryType} onChange={pick} className="flex flex-wrap gap-2" />
          <button
            type="button"
            onClick={toggleAuto}
            className="rounded-xl bg-amber-500 px-3 py-2 text-sm font-semibold text-slate-950 shadow-sm transition hover:bg-amber-400"
          >
            {autoPlay ? '停止轮播' : '自动轮播'}
          </button>
        </div>
      </div>

      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-gradient-to-b from-sky-100 to-slate-200">
        <svg viewBox="0 0 920 520" className="block h-auto w-full" role="img" aria-label={`${info.name}剖面示意`}>
          <PlateDefs ids={ids} />
          <Mantle fill={ids.mantle} />
          {boundaryType === 'convergent' ? (
            <ConvergentGroup density={params.oceanicDensity} uplift={indices.uplift} magmatism={indices.magmatism} arrow={ids.redArrow} />
          ) : null}
          {boundaryType === 'divergent' ? <DivergentGroup magmatism={indices.magmatism} arrow={ids.blueArrow} /> : null}
          {boundaryType === 'transform' ? <TransformGroup tick={tick} ids={ids} /> : null}
          <QuakeMarks seismicity={indices.seismicity} />
          <text x={42} y={50} fontSize={26} fontWeight={800} fill="#0f172a">
            {info.name}
          </text>
          <text x={42} y={80} fontSize={15} fill="#334155">
            {info.description}
          </text>
          <text x={42} y={108} fontSize={15} fontWeight={700} fill="#0f172a">
            典型地貌：{info.landforms}
          </text>
        </svg>
      </div>

      <div className="grid grid-cols-1 gap-3 sm:grid-cols-3 xl:grid-cols-6">
        {PLATE_SLIDERS.map((s) => (
          <div key={s.key} className="control-panel">
            <SliderControl label={s.label} value={params[s.key]} min={0} max={100} display={`${params[s.key]}%`} onChange={(v) => setParam(s.key, v)} />
          </div>
        ))}
        {INDEX_CARDS.map((card) => (
          <div key={card.key} className="info-card">
            <span className="info-card-title">{card.label}</span>
            <span className="info-card-value">
              {indexText(indices[card.key])}
              <span className="info-card-unit">/100</span>
            </span>
          </div>
        ))}
      </div>
    </>
  );
}

const PlateDefs = memo(function PlateDefs({ ids }: { ids: PlateIds }) {
  return (
    <defs>
      <ArrowMarker id={ids.redArrow} color="#dc2626" size={3} refX={8} />
      <ArrowMarker id={ids.blueArrow} color="#1e3a8a" size={3} refX={8} />
      <ArrowMarker id={ids.purpleArrow} color="#7c3aed" size={3} refX={8} />
      <linearGradient id={ids.mantle} x1="0" y1="0" x2="0" y2="1">
        <stop offset="0%" stopColor="#f97316" stopOpacity={0.34} />
        <stop offset="100%" stopColor="#7f1d1d" stopOpacity={0.56} />
      </linearGradient>
      <linearGradient id={ids.leftTop} x1="0" y1="1" x2="0" y2="0">
        <stop offset="0%" stopColor="#a3e635" />
        <stop offset="100%" stopColor="#d9f99d" />
      </linearGradient>
      <linearGradient id={ids.rightTop} x1="0" y1="1" x2="0" y2="0">
        <stop offset="0%" stopColor="#fbbf24" />
        <stop offset="100%" stopColor="#fde68a" />
      </linearGradient>
    </defs>
  );
});

const Mantle = memo(function Mantle({ fill }: { fill: string }) {
  return (
    <g>
      <rect x={0} y={330} width={920} height={190} fill={`url(#${fill})`} />
      <path d="M 0 330 C 150 318 240 340 380 322 C 520 304 640 326 780 306 C 850 298 890 300 920 295 L 920 520 L 0 520 Z" fill="#0f172a" opacity={0.12} />
      <text x={880} y={500} textAnchor="end" fontSize={14} fill="#7f1d1d" opacity={0.8}>
        地幔
      </text>
    </g>
  );
});

function PlateArrows({ arrows, color, marker }: { arrows: readonly PlateArrow[]; color: string; marker: string }) {
  return (
    <g stroke={color} strokeWidth={6} strokeLinecap="round">
      {arrows.map((a) => (
        <line key={`${a.from.x},${a.from.y}`} x1={a.from.x} y1={a.from.y} x2={a.to.x} y2={a.to.y} markerEnd={`url(#${marker})`} />
      ))}
    </g>
  );
}

const ConvergentGroup = memo(function ConvergentGroup({ density, uplift, magmatism, arrow }: { density: number; uplift: number; magmatism: number; arrow: string }) {
  const shapes = convergentShapes(density, uplift, magmatism);
  return (
    <g>
      {/* The sea over the ocean plate. */}
      <rect x={TRENCH_X} y={262} width={446} height={38} fill="#38bdf8" opacity={0.35} />
      <path d={`M0 300 L358 300 C380 262 404 238 430 300 L${TRENCH_X} 300 L${TRENCH_X} ${CONTINENT_BASE} L0 ${CONTINENT_BASE}Z`} fill="#65a30d" />
      <path d={shapes.slab.path} fill="#2563eb" opacity={0.82} />
      <path d={shapes.mountain} fill="#78716c" />
      <path d={shapes.magmaRise} fill="none" stroke="#ef4444" strokeWidth={shapes.magmaWidth} strokeLinecap="round" opacity={0.55} />
      <path d={shapes.volcano} fill="#7f1d1d" opacity={shapes.volcanoOpacity} />
      <circle cx={shapes.glow.cx} cy={shapes.glow.cy} r={shapes.glow.r} fill="#ef4444" opacity={0.72} />
      <polygon points={pointsAttr(shapes.trench)} fill="#082f49" />
      <text x={TRENCH_X + 30} y={292} fontSize={14} fontWeight={700} fill="#082f49">
        海沟
      </text>
      <text x={300} y={232} fontSize={14} fontWeight={700} fill="#7f1d1d" textAnchor="middle">
        火山弧
      </text>
      <text x={shapes.mountainLabel.x} y={shapes.mountainLabel.y} fontSize={14} fontWeight={700} fill="#44403c" textAnchor="middle">
        山脉
      </text>
      <text x={640} y={290} fontSize={14} fill="#0c4a6e">
        大洋板块
      </text>
      <text x={60} y={290} fontSize={14} fill="#365314">
        大陆板块
      </text>
      <PlateArrows arrows={CONVERGENT_ARROWS} color="#dc2626" marker={arrow} />
    </g>
  );
});

const DivergentGroup = memo(function DivergentGroup({ magmatism, arrow }: { magmatism: number; arrow: string }) {
  const magma = ridgeMagma(magmatism);
  return (
    <g>
      <rect x={0} y={222} width={920} height={88} fill="#38bdf8" opacity={0.3} />
      <path d={RIDGE_PATH} fill="#0f766e" opacity={0.75} />
      <polygon points={pointsAttr(magma.points)} fill="#ef4444" opacity={magma.opacity} />
      <path d={`M ${RIFT.floor.x} 300 C ${RIFT.floor.x} 350 ${RIFT.floor.x + 8} 390 ${RIFT.floor.x + 20} 440`} fill="none" stroke="#ef4444" strokeWidth={18} opacity={0.28} />
      <PlateArrows arrows={DIVERGENT_ARROWS} color="#1e3a8a" marker={arrow} />
      <text x={382} y={238} fontSize={14} fontWeight={700} fill="#991b1b" textAnchor="end">
        岩浆上涌
      </text>
      <text x={RIFT.floor.x + 22} y={250} fontSize={14} fontWeight={700} fill="#134e4a">
        裂谷
      </text>
      <text x={560} y={300} fontSize={14} fill="#134e4a">
        海岭
      </text>
    </g>
  );
});

/** The left block ends at the fault; the right one runs on past the picture's edge. */
const LEFT_FACE = topFace(0, FAULT_X);
const RIGHT_FACE = topFace(FAULT_X, 920);
const LEFT_FURROWS = furrows(0, FAULT_X);
const RIGHT_FURROWS = furrows(FAULT_X, 920);

const TransformGroup = memo(function TransformGroup({ tick, ids }: { tick: number; ids: PlateIds }) {
  const slide = transformSlide(tick);
  return (
    <g>
      <clipPath id={`${ids.leftTop}-clip`}>
        <polygon points={pointsAttr(LEFT_FACE)} />
      </clipPath>
      <clipPath id={`${ids.rightTop}-clip`}>
        <polygon points={pointsAttr(RIGHT_FACE)} />
      </clipPath>
      <rect x={0} y={BLOCK_FRONT.top} width={FAULT_X} height={BLOCK_FRONT.bottom - BLOCK_FRONT.top} fill="#84cc16" opacity={0.78} />
      <rect x={FAULT_X} y={BLOCK_FRONT.top} width={920 - FAULT_X} height={BLOCK_FRONT.bottom - BLOCK_FRONT.top} fill="#f59e0b" opacity={0.72} />
      <polygon points={pointsAttr(LEFT_FACE)} fill={`url(#${ids.leftTop})`} opacity={0.9} />
      <polygon points={pointsAttr(RIGHT_FACE)} fill={`url(#${ids.rightTop})`} opacity={0.9} />
      <g clipPath={`url(#${ids.leftTop}-clip)`}>
        <path d={LEFT_FURROWS} stroke="#4d7c0f" strokeWidth={2} opacity={0.5} transform={`translate(${slide.x} ${slide.y})`} data-anim="slide" />
      </g>
      <g clipPath={`url(#${ids.rightTop}-clip)`}>
        <path d={RIGHT_FURROWS} stroke="#b45309" strokeWidth={2} opacity={0.5} transform={`translate(${-slide.x} ${-slide.y})`} />
      </g>
      <path d={polylinePath(FAULT_TRACE)} stroke="#334155" strokeWidth={6} strokeDasharray="10 8" />
      <line x1={FAULT_X} y1={BLOCK_FRONT.top} x2={FAULT_X} y2={BLOCK_FRONT.bottom} stroke="#334155" strokeWidth={6} strokeDasharray="10 8" />
      <PlateArrows arrows={TRANSFORM_ARROWS} color="#7c3aed" marker={ids.purpleArrow} />
      <text x={FAULT_TRACE[1].x + 10} y={FAULT_TRACE[1].y - 6} fontSize={14} fontWeight={700} fill="#334155">
        转换断层
      </text>
      <text x={600} y={400} fontSize={13} fill="#334155">
        斜视块体图：两侧板块沿断层水平错动
      </text>
    </g>
  );
});

const QuakeMarks = memo(function QuakeMarks({ seismicity }: { seismicity: number }) {
  const marks = quakeMarks(seismicity);
  return (
    <g fill="none" stroke="#dc2626" strokeWidth={3} opacity={0.72} data-quake-marks={marks.length}>
      {marks.map((m) => (
        <path key={m.y} d="M0 0 L8 8 L1 13 L12 22" transform={`translate(${m.x} ${m.y})`} />
      ))}
    </g>
  );
});
