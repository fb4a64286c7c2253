import { memo, useCallback, useMemo, useState } from 'react';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { ArrowMarker } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import { pointsAttr, polylinePath, type Point } from '../shared/geometry';
import {
  BLOCK_FRONT,
  BOUNDARIES,
  CAROUSEL_MS,
  COAST_X,
  CONVERGENT_ARROWS,
  DEFAULT_PARAMS,
  DIVERGENT_ARROWS,
  FAULT_TRACE,
  FAULT_X,
  INDEX_CARDS,
  OCEAN_FLOOR_Z,
  PLATE_SLIDERS,
  PLATE_TECTONICS_FRAME,
  RIDGE_BASE_Z,
  RIDGE_FLOOR_Z,
  RIDGE_PLATES,
  RIDGE_SEA,
  RIDGE_X,
  RIFT,
  SEA_LEVEL_Y,
  TICK_MS,
  TRANSFORM_ARROWS,
  boundary,
  convergentSection,
  faultFoci,
  furrows,
  indexText,
  nextBoundary,
  plateIndices,
  ridgeFoci,
  ridgeMagma,
  toView,
  topFace,
  transformSlide,
  viewPath,
  type BoundaryType,
  type PlateArrow,
  type PlateIndices,
  type PlateParamKey,
  type PlateParams,
} from './model';

export const PlateTectonicsSimulation = framedView('PlateTectonicsSimulation', PLATE_TECTONICS_FRAME, PlateTectonicsScene);

export default PlateTectonicsSimulation;

const SECTION_STYLE = { minWidth: 660 } as const;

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

      {/* On a phone the section scrolls sideways rather than shrinking its labels past reading. */}
      <div className="overflow-x-auto overflow-y-hidden rounded-2xl border border-[var(--border-color)] bg-gradient-to-b from-sky-100 to-slate-200">
        <svg viewBox="0 0 920 520" className="block h-auto w-full" style={SECTION_STYLE} role="img" aria-label={`${info.name}剖面示意`}>
          <PlateDefs ids={ids} />
          <Mantle fill={ids.mantle} />
          {boundaryType === 'convergent' ? <ConvergentGroup indices={indices} density={params.oceanicDensity} arrow={ids.redArrow} /> : null}
          {boundaryType === 'divergent' ? <DivergentGroup indices={indices} arrow={ids.blueArrow} /> : null}
          {boundaryType === 'transform' ? <TransformGroup tick={tick} seismicity={indices.seismicity} ids={ids} /> : null}
          <FociKey />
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
      <rect x={0} y={335} width={920} height={185} fill={`url(#${fill})`} />
      <text x={880} y={505} textAnchor="end" fontSize={15} fontWeight={700} fill="#ffffff">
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

const ConvergentGroup = memo(function ConvergentGroup({ indices, density, arrow }: { indices: PlateIndices; density: number; arrow: string }) {
  const c = convergentSection(density, indices.uplift, indices.magmatism, indices.seismicity);
  const summit = toView(c.volcano.summit);
  const peak = toView(c.peak);
  const magmaFrom = toView(c.magma.from);
  const trench = toView(c.trench);
  return (
    <g>
      <path d={viewPath(c.sea)} fill="#38bdf8" opacity={0.45} />
      <path d={viewPath(c.slab.outline)} fill="#2563eb" />
      <path d={viewPath(c.continent)} fill="#65a30d" />
      <path
        d={`M ${magmaFrom.x} ${magmaFrom.y} C ${magmaFrom.x - 16} ${(magmaFrom.y + summit.y) / 2} ${summit.x + 12} ${(magmaFrom.y + summit.y) / 2 - 20} ${summit.x} ${summit.y}`}
        fill="none"
        stroke="#ef4444"
        strokeWidth={c.magma.width}
        strokeLinecap="round"
        opacity={0.7}
      />
      <path d={viewPath([c.volcano.base[0], c.volcano.summit, c.volcano.base[1]])} fill="#7f1d1d" opacity={c.volcano.opacity} />
      <circle cx={summit.x} cy={summit.y} r={c.volcano.glowR} fill="#ef4444" opacity={0.72} />
      <path d={viewPath([{ x: COAST_X, z: 0 }, { x: 920, z: 0 }], false)} stroke="#0369a1" strokeWidth={2} />
      <g fontSize={15} fontWeight={700}>
        <text x={trench.x + 4} y={trench.y - 6} fill="#082f49">
          海沟
        </text>
        <text x={summit.x - 22} y={summit.y - 14} fill="#7f1d1d" textAnchor="end">
          火山弧
        </text>
        <text x={peak.x - 70} y={peak.y + 6} fill="#365314" textAnchor="end">
          山脉
        </text>
        <text x={820} y={SEA_LEVEL_Y + 22} fill="#075985" textAnchor="middle">
          海洋
        </text>
        <text x={820} y={toView({ x: 0, z: OCEAN_FLOOR_Z - 38 }).y} fill="#ffffff" textAnchor="middle">
          大洋板块
        </text>
        <text x={110} y={toView({ x: 0, z: -30 }).y} fill="#1a2e05" textAnchor="middle">
          大陆板块
        </text>
      </g>
      <PlateArrows arrows={CONVERGENT_VIEW_ARROWS} color="#dc2626" marker={arrow} />
      <QuakeFoci foci={c.foci.map(toView)} />
    </g>
  );
});

const CONVERGENT_VIEW_ARROWS = CONVERGENT_ARROWS.map((a) => ({ from: toView(a.from), to: toView(a.to) }));
const DIVERGENT_VIEW_ARROWS = DIVERGENT_ARROWS.map((a) => ({ from: toView(a.from), to: toView(a.to) }));
const RIDGE_SEA_PATH = viewPath(RIDGE_SEA);
const RIDGE_PLATES_PATH = viewPath(RIDGE_PLATES);

const DivergentGroup = memo(function DivergentGroup({ indices, arrow }: { indices: PlateIndices; arrow: string }) {
  const magma = ridgeMagma(indices.magmatism);
  const floor = toView(RIFT.floor);
  return (
    <g>
      <path d={RIDGE_SEA_PATH} fill="#38bdf8" opacity={0.45} />
      <path d={RIDGE_PLATES_PATH} fill="#0f766e" opacity={0.85} />
      <path d={viewPath(magma.points)} fill="#ef4444" opacity={magma.opacity} />
      <path d={`M ${floor.x} ${toView({ x: 0, z: RIDGE_BASE_Z }).y} C ${floor.x} 420 ${floor.x + 8} 460 ${floor.x + 20} 520`} fill="none" stroke="#ef4444" strokeWidth={18} opacity={0.28} />
      <PlateArrows arrows={DIVERGENT_VIEW_ARROWS} color="#1e3a8a" marker={arrow} />
      <g fontSize={15} fontWeight={700}>
        <text x={RIDGE_X - 50} y={toView({ x: 0, z: RIDGE_BASE_Z }).y + 30} fill="#991b1b" textAnchor="end">
          岩浆上涌
        </text>
        <text x={floor.x} y={SEA_LEVEL_Y + 16} fill="#134e4a" textAnchor="middle">
          裂谷
        </text>
        <text x={RIDGE_X + 70} y={toView({ x: 0, z: RIDGE_FLOOR_Z }).y - 8} fill="#134e4a">
          海岭
        </text>
        <text x={820} y={SEA_LEVEL_Y + 24} fill="#075985" textAnchor="middle">
          海洋
        </text>
      </g>
      <QuakeFoci foci={ridgeFoci(indices.seismicity).map(toView)} />
    </g>
  );
});

/** The left block ends at the fault; the right one runs on past the picture's edge. */
const LEFT_FACE = topFace(0, FAULT_X);
const RIGHT_FACE = topFace(FAULT_X, 920);
const LEFT_FURROWS = furrows(0, FAULT_X);
const RIGHT_FURROWS = furrows(FAULT_X, 920);

const TransformGroup = memo(function TransformGroup({ tick, seismicity, ids }: { tick: number; seismicity: number; ids: PlateIds }) {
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
      <text x={FAULT_TRACE[1].x + 10} y={FAULT_TRACE[1].y - 6} fontSize={15} fontWeight={700} fill="#334155">
        转换断层
      </text>
      <text x={600} y={400} fontSize={15} fill="#334155">
        斜视块体图：两侧板块沿断层水平错动
      </text>
      <QuakeFoci foci={faultFoci(seismicity)} />
    </g>
  );
});

/** Earthquake foci: a red dot ringed in white, so it reads on rock, slab and mantle alike. */
function QuakeFoci({ foci }: { foci: readonly Point[] }) {
  return (
    <g data-quake-marks={foci.length}>
      {foci.map((f) => (
        <circle key={`${f.x},${f.y}`} cx={f.x} cy={f.y} r={5} fill="#dc2626" stroke="#ffffff" strokeWidth={1.5} />
      ))}
    </g>
  );
}

function FociKey() {
  return (
    <g>
      <circle cx={50} cy={500} r={5} fill="#dc2626" stroke="#ffffff" strokeWidth={1.5} />
      <text x={62} y={505} fontSize={14} fill="#ffffff" fontWeight={700}>
        震源
      </text>
    </g>
  );
}
