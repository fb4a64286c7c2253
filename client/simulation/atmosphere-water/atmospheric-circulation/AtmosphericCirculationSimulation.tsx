import { memo, useCallback, useMemo, useState } from 'react';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { SkyGradient, type SkyStops } from '../../shared/SkyGradient';
import { TriangleMarker } from '../../shared/TriangleMarker';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  CAROUSEL_MS,
  CELLS,
  CIRCULATION_FRAME,
  DEFAULT_CONTRAST,
  DEFAULT_MONTH_INDEX,
  HIGH_COLOR,
  LOW_COLOR,
  MONTHS,
  PARALLELS,
  PRESSURE_BELTS,
  SECTION_ALOFT_X,
  SECTION_SURFACE_X,
  WIND_BELTS,
  beltShiftDegrees,
  beltY,
  caption,
  cellLoops,
  latitudeText,
  latitudeY,
  monsoonStrength,
  nextMonthIndex,
  rainBand,
  rainBandRange,
  sunMarker,
  windArrows,
  type BeltKey,
} from './model';

type ChartIds = Record<'sky' | 'rain' | BeltKey, string>;

const CHART_TITLE = CIRCULATION_FRAME.title;
const CHART_TEXT = `${CIRCULATION_FRAME.description}。`;
const CHART_SKY: SkyStops = ['#e0f2fe', '#ecfeff', '#fef3c7'];
const MONTH_CHOICES = MONTHS.map((label) => ({ key: label, label }));

export const AtmosphericCirculationSimulation = framedView(
  'AtmosphericCirculationSimulation',
  CIRCULATION_FRAME,
  CirculationScene,
);

export default AtmosphericCirculationSimulation;

function CirculationScene() {
  const [autoPlay, setAutoPlay] = useState(() => !prefersReducedMotion());
  const [monthIndex, setMonthIndex] = useState(DEFAULT_MONTH_INDEX);
  const [contrast, setContrast] = useState(DEFAULT_CONTRAST);
  const [showLabels, setShowLabels] = useState(true);

  useInterval(() => setMonthIndex(nextMonthIndex), autoPlay ? CAROUSEL_MS : null);

  const pickMonth = useCallback((label: string) => {
    setAutoPlay(false);
    setMonthIndex(MONTHS.indexOf(label));
  }, []);
  const toggleCarousel = useCallback(() => setAutoPlay((p) => !p), []);
  const toggleLabels = useCallback(() => setShowLabels((s) => !s), []);
  const ids = useSvgIds('sky', 'rain', 'trades', 'westerlies', 'polar');

  return (
    <>
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0 flex-1 basis-72">
          <h3 className="text-lg font-bold">{CHART_TITLE}</h3>
          <p className="mt-1 text-sm text-[var(--text-secondary)]">{CHART_TEXT}</p>
        </div>
        <div className="flex flex-wrap gap-2">
          <ChoiceButtons label="月份" choices={MONTH_CHOICES} value={MONTHS[monthIndex]} onChange={pickMonth} className="flex flex-wrap gap-2" />
          <button
            type="button"
            onClick={toggleCarousel}
            className="rounded-xl bg-amber-400 px-3 py-2 text-sm font-semibold text-slate-900 shadow-sm transition hover:bg-amber-300"
          >
            {autoPlay ? '停止轮播' : '自动轮播'}
          </button>
        </div>
      </div>

      <CirculationChart ids={ids} monthIndex={monthIndex} contrast={contrast} showLabels={showLabels} />

      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-5">
        <div className="control-panel">
          <SliderControl label="海陆热力差异" value={contrast} min={0} max={100} display={`${contrast}%`} onChange={setContrast} />
        </div>
        <button
          type="button"
          onClick={toggleLabels}
          className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] px-4 py-3 text-sm font-semibold text-[var(--text-primary)] shadow-sm transition hover:brightness-95"
        >
          {showLabels ? '隐藏标签' : '显示标签'}
        </button>
        <InfoCard title="季风强度" value={monsoonStrength(monthIndex, contrast)} unit="/100" />
        <InfoCard title="降水带范围" value={rainBandRange(monthIndex, contrast)} unit="/100" />
        <InfoCard title="当前月份" value={MONTHS[monthIndex]} />
      </div>
    </>
  );
}

interface ChartProps {
  ids: ChartIds;
  monthIndex: number;
  contrast: number;
  showLabels: boolean;
}

function CirculationChart({ ids, monthIndex, contrast, showLabels }: ChartProps) {
  const shift = beltShiftDegrees(monthIndex);
  const band = rainBand(monthIndex, contrast);
  return (
    // On a phone the chart keeps a legible size and scrolls sideways.
    <div className="overflow-x-auto rounded-2xl" tabIndex={0} role="region" aria-label="气压带风带图">
      <svg viewBox="0 0 920 540" className="block h-auto w-full min-w-[640px]" role="img" aria-label="全球气压带、风带与三圈环流示意图">
        <ChartBackdrop ids={ids} />
        <rect x={70} y={band.y} width={700} height={band.height} fill={`url(#${ids.rain})`} opacity={0.8} data-testid="rain-band" />
        <Parallels />
        <SunMarker monthIndex={monthIndex} />
        <Belts shift={shift} />
        <SurfaceWinds shift={shift} ids={ids} showLabels={showLabels} />
        <Cells shift={shift} />
        <text x={95} y={508} fill="#334155" fontSize={13} fontWeight={700}>
          {caption(monthIndex)}
        </text>
      </svg>
    </div>
  );
}

/** Definitions, sky, chart panel and the cross-section's column heads: drawn once per visit. */
const ChartBackdrop = memo(function ChartBackdrop({ ids }: { ids: ChartIds }) {
  return (
    <>
      <defs>
        <SkyGradient id={ids.sky} stops={CHART_SKY} />
        <linearGradient id={ids.rain} x1="0" y1="0" x2="1" y2="0">
          <stop offset="0%" stopColor="#0ea5e9" stopOpacity={0} />
          <stop offset="50%" stopColor="#0ea5e9" stopOpacity={0.28} />
          <stop offset="100%" stopColor="#0ea5e9" stopOpacity={0} />
        </linearGradient>
        {WIND_BELTS.map((b) => (
          <TriangleMarker key={b.key} id={ids[b.key]} color={b.color} length={3.4} />
        ))}
      </defs>
      <rect width={920} height={540} fill={`url(#${ids.sky})`} />
      <rect x={70} y={58} width={700} height={405} rx={26} fill="#ffffff" fillOpacity={0.72} stroke="#bae6fd" />
      <g fill="#475569" fontSize={11} fontWeight={600} textAnchor="middle">
        <text x={SECTION_SURFACE_X} y={48}>
          近地面
        </text>
        <text x={SECTION_ALOFT_X} y={48}>
          高空
        </text>
        <text x={(SECTION_SURFACE_X + SECTION_ALOFT_X) / 2} y={30} fontSize={12} fill="#334155">
          三圈环流（经向剖面）
        </text>
        <text x={445} y={48}>
          近地面风向（上北下南，左西右东）
        </text>
      </g>
      <text x={860} y={40} textAnchor="middle" fill="#92400e" fontSize={13} fontWeight={700}>
        太阳直射点位置
      </text>
    </>
  );
});

/** The parallels stay where they are whatever the month. */
const Parallels = memo(function Parallels() {
  return (
    <g>
      {PARALLELS.map((lat) => {
        const y = latitudeY(lat);
        return (
          <g key={lat}>
            <line x1={70} y1={y} x2={770} y2={y} stroke="#94a3b8" strokeDasharray={lat === 0 ? undefined : '6 8'} />
            <text x={785} y={y + 4} fontSize={12} fill="#475569">
              {latitudeText(lat)}
            </text>
          </g>
        );
      })}
    </g>
  );
});

const SunMarker = memo(function SunMarker({ monthIndex }: { monthIndex: number }) {
  const sun = sunMarker(monthIndex);
  return (
    <g data-testid="sun-marker" data-y={sun.y}>
      <line x1={70} y1={sun.y} x2={sun.x - 18} y2={sun.y} stroke="#f59e0b" strokeWidth={1.5} strokeDasharray="3 5" opacity={0.9} />
      <circle cx={sun.x} cy={sun.y} r={16} fill="#facc15" stroke="#f59e0b" strokeWidth={2} />
      <text x={sun.x} y={sun.y + 32} textAnchor="middle" fill="#92400e" fontSize={11} fontWeight={700}>
        {sun.text}
      </text>
    </g>
  );
});

const Belts = memo(function Belts({ shift }: { shift: number }) {
  return (
    <g>
      {PRESSURE_BELTS.map((belt) => {
        const y = beltY(belt.lat, shift);
        const color = belt.high ? HIGH_COLOR : LOW_COLOR;
        return (
          <g key={belt.lat} data-belt={belt.lat}>
            <rect x={82} y={y - 13} width={148} height={26} rx={13} fill={color} opacity={0.18} />
            <text x={96} y={y + 5} fontSize={13} fontWeight={700} fill={belt.high ? '#2563eb' : '#dc2626'}>
              {belt.name}
            </text>
          </g>
        );
      })}
    </g>
  );
});

const SurfaceWinds = memo(function SurfaceWinds({ shift, ids, showLabels }: { shift: number; ids: ChartIds; showLabels: boolean }) {
  const arrows = useMemo(() => windArrows(shift), [shift]);
  return (
    <g>
      {arrows.map((a, i) => {
        const belt = WIND_BELTS.find((b) => b.key === a.belt)!;
        return (
          <line
            key={i}
            x1={a.x1}
            y1={a.y1}
            x2={a.x2}
            y2={a.y2}
            stroke={belt.color}
            strokeWidth={3}
            strokeLinecap="round"
            markerEnd={`url(#${ids[a.belt]})`}
            data-wind={a.belt}
          />
        );
      })}
      {showLabels
        ? WIND_BELTS.flatMap((belt) =>
            [1, -1].map((h) => (
              <text key={`${belt.key}${h}`} x={250} y={beltY((h * (belt.from + belt.to)) / 2, shift) + 5} fontSize={13} fontWeight={700} fill={belt.ink}>
                {belt.name}
              </text>
            )),
          )
        : null}
    </g>
  );
});

const Cells = memo(function Cells({ shift }: { shift: number }) {
  const loops = useMemo(() => cellLoops(shift), [shift]);
  return (
    <g>
      {loops.map((loop) => {
        const cell = CELLS.find((c) => c.key === loop.key)!;
        return (
          <g key={`${loop.key}${loop.hemisphere}`} data-cell={loop.key}>
            <path d={loop.path} fill={cell.color} fillOpacity={0.08} stroke={cell.color} strokeWidth={4} className="animate-flow" />
            {loop.heads.map((h, i) => (
              <path key={i} d="M -7 -6 L 7 0 L -7 6 Z" fill={cell.ink} transform={`translate(${h.x} ${h.y}) rotate(${h.angle})`} />
            ))}
            <text x={loop.label.x} y={loop.label.y} textAnchor="middle" fontSize={12} fontWeight={700} fill={cell.ink}>
              {cell.name}
            </text>
          </g>
        );
      })}
    </g>
  );
});
