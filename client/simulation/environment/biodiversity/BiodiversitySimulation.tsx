import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceDot, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons, IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import {
  BIODIVERSITY_FRAME,
  EDGE_KM,
  FRAGMENT_CHOICES,
  HABITAT_MAX,
  INITIAL_LANDSCAPE,
  REGION_KM,
  SPECIES_FULL,
  Z,
  effectiveArea,
  habitatArea,
  interiorArea,
  patches,
  species,
  speciesCurve,
  type Fragments,
  type Landscape,
} from './model';

export const BiodiversitySimulation = framedView('BiodiversitySimulation', BIODIVERSITY_FRAME, BiodiversityContent);
export default BiodiversitySimulation;

const CURVE = speciesCurve();
const LEGEND: readonly (readonly [string, string])[] = [
  ['#15803d', '内部生境'],
  ['#86efac', '边缘带'],
  ['#65a30d', '生态廊道'],
  ['#fde68a', '农田、城镇'],
];

function BiodiversityContent() {
  const [l, setL] = useState<Landscape>(INITIAL_LANDSCAPE);
  const s = species(l);
  return (
    <>
      <div className="grid items-center gap-3 md:grid-cols-[1fr_1.3fr_auto]">
        <div className="control-panel">
          <SliderControl label="栖息地保留比例" value={l.habitat} min={5} max={HABITAT_MAX} step={5} display={`${l.habitat}%`} onChange={(v) => setL((x) => ({ ...x, habitat: v }))} />
        </div>
        <ChoiceButtons
          label="栖息地被分割成的斑块数"
          choices={FRAGMENT_CHOICES.map((n) => ({ key: String(n) as `${Fragments}`, label: n === 1 ? '连成一片' : `分成 ${n} 块` }))}
          value={String(l.fragments) as `${Fragments}`}
          onChange={(k) => setL((x) => ({ ...x, fragments: Number(k) as Fragments }))}
          className="grid grid-cols-2 gap-2 sm:grid-cols-4"
        />
        <button
          type="button"
          aria-pressed={l.corridors}
          onClick={() => setL((x) => ({ ...x, corridors: !x.corridors }))}
          className={`h-full rounded-xl border px-4 py-2 text-sm font-semibold transition ${l.corridors ? SELECTED : IDLE}`}
        >
          {l.corridors ? '✓ 已建生态廊道' : '建设生态廊道'}
        </button>
      </div>
      <div className="grid gap-3 lg:grid-cols-2">
        <TopicPanel title={`景观图（${REGION_KM}×${REGION_KM} 千米）`}>
          <LandscapeMap l={l} />
          <ul className="mt-2 flex flex-wrap justify-center gap-x-4 gap-y-1 text-sm">
            {LEGEND.map(([color, name]) => (
              <li key={name} className="flex items-center gap-1.5">
                <span className="inline-block h-3.5 w-3.5 rounded-sm border border-black/20" style={{ backgroundColor: color }} aria-hidden="true" />
                {name}
              </li>
            ))}
          </ul>
        </TopicPanel>
        <CurveChart area={effectiveArea(l)} s={s} />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="栖息地面积" value={formatFixed(habitatArea(l))} unit="km²" />
        <Readout title="内部生境面积" value={formatFixed(interiorArea(l))} unit="km²" note={`扣除各斑块 ${EDGE_KM} 千米宽的边缘带`} />
        <Readout title="长期能维持的物种" value={formatFixed(s)} unit="种" testId="species" />
        <Readout title="比原有物种减少" value={formatFixed((1 - s / SPECIES_FULL) * 100)} unit="%" note={`原有 ${SPECIES_FULL} 种`} testId="loss" />
      </div>
      <p className="text-sm text-[var(--text-secondary)]">
        观察：面积越小物种越少（S = c·A^{Z}），但不是成比例减少；同样多的栖息地切得越碎，边缘越多、斑块越孤立，物种减少越多；生态廊道把斑块连起来，物种可在斑块间迁移和补充。
      </p>
    </>
  );
}

function Readout({ title, value, unit, note, testId }: { title: string; value: string; unit: string; note?: string; testId?: string }) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span>
        <span className="info-card-value" data-testid={testId}>
          {value}
        </span>
        <span className="info-card-unit">{unit}</span>
      </span>
      {note ? <span className="text-xs text-[var(--text-secondary)]">{note}</span> : null}
    </div>
  );
}

/** Model → view: 5 px per km, north up. */
const PX = 5;
const SIZE = REGION_KM * PX;
const vx = (x: number) => x * PX;
const vy = (y: number) => (REGION_KM - y) * PX;

const LandscapeMap = memo(function LandscapeMap({ l }: { l: Landscape }) {
  const ps = patches(l);
  const perRow = Math.sqrt(l.fragments);
  const corridors = useMemo(() => {
    if (!l.corridors || l.fragments === 1) return [];
    const out: { x: number; y: number; w: number; h: number }[] = [];
    const cell = REGION_KM / perRow;
    const half = 1;
    for (let row = 0; row < perRow; row++)
      for (let col = 0; col < perRow; col++) {
        const cx = (col + 0.5) * cell;
        const cy = (row + 0.5) * cell;
        if (col + 1 < perRow) out.push({ x: cx, y: cy - half, w: cell, h: 2 * half });
        if (row + 1 < perRow) out.push({ x: cx - half, y: cy, w: 2 * half, h: cell });
      }
    return out;
  }, [l.corridors, l.fragments, perRow]);
  return (
    <svg viewBox={`0 0 ${SIZE} ${SIZE}`} className="mx-auto block h-auto w-full max-w-[560px]" role="img" aria-label="栖息地斑块、边缘带与生态廊道">
      <rect width={SIZE} height={SIZE} fill="#fde68a" />
      {corridors.map((c) => (
        <rect key={`${c.x}-${c.y}-${c.w}`} x={vx(c.x)} y={vy(c.y + c.h)} width={c.w * PX} height={c.h * PX} fill="#65a30d" data-testid="corridor" />
      ))}
      {ps.map((p) => {
        const inner = Math.max(0, p.side - 2 * EDGE_KM);
        return (
          <g key={`${p.x}-${p.y}`} data-testid="patch">
            <rect x={vx(p.x)} y={vy(p.y + p.side)} width={p.side * PX} height={p.side * PX} fill="#86efac" />
            {inner > 0 ? <rect x={vx(p.x + EDGE_KM)} y={vy(p.y + p.side - EDGE_KM)} width={inner * PX} height={inner * PX} fill="#15803d" /> : null}
          </g>
        );
      })}
    </svg>
  );
});

const CurveChart = memo(function CurveChart({ area, s }: { area: number; s: number }) {
  return (
    <TopicPanel title="种-面积曲线（横轴：起作用的栖息地面积，km²）">
      <div className="h-72" data-testid="curve-chart">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={CURVE} margin={{ top: 8, right: 20, bottom: 0, left: -8 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="area" type="number" domain={[0, REGION_KM * REGION_KM]} ticks={[0, 2500, 5000, 7500, 10000]} {...chartAxis(13)} />
            <YAxis domain={[0, SPECIES_FULL]} ticks={[0, 50, 100, 150, 200]} width={48} {...chartAxis(13)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(a) => `${formatFixed(Number(a))} km²`} formatter={(v) => [`${formatFixed(Number(v))} 种`, '物种数']} />
            <Line type="monotone" dataKey="species" stroke="#16a34a" strokeWidth={3} dot={false} isAnimationActive={false} />
            <ReferenceDot x={area} y={s} r={8} fill="#f97316" stroke="#fff" strokeWidth={2} />
          </LineChart>
        </ChartBox>
      </div>
      <p className="text-xs text-[var(--text-secondary)]">
        橙点：当前景观。孤立斑块各自像一座“岛”，只能维持约一块斑块面积所对应的物种；有廊道时各斑块的内部生境合起来起作用（z = {Z}）。
      </p>
    </TopicPanel>
  );
});
