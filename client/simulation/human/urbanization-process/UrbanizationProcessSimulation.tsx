import { memo, useState } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { ChartBox } from '../../shared/ChartBox';
import { prefersReducedMotion } from '../../../lib/hooks';
import { framedView } from '../../shared/SceneFrame';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { SceneCard } from '../../shared/SceneCard';
import { Animate, AnimateMotion, DashFlow, SmilSvg, useSmilAllowed } from '../../shared/smil';
import { AccentBullets, EmojiTile, TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import {
  CITY_BLOCK,
  DEFAULT_STAGE,
  MIGRANT_BEGINS,
  MIGRANT_SECONDS,
  MIGRATION_PATH,
  SPRAWL_CENTRE,
  STAGES,
  STAGE_THRESHOLDS,
  TOWERS,
  URBANIZATION_FRAME,
  URBANIZATION_LEVELS,
  URBAN_PROBLEMS,
  percentText,
  restingMigrant,
  stage,
  type Stage,
  type StageKey,
} from './model';

export const UrbanizationProcessSimulation = framedView('UrbanizationProcessSimulation', URBANIZATION_FRAME, UrbanizationProcessContent);

export default UrbanizationProcessSimulation;

const STAGE_CHOICES = STAGES.map((s) => ({ key: s.key, label: s.name, detail: s.rate }));

function UrbanizationProcessContent() {
  const [selected, setSelected] = useState<StageKey>(DEFAULT_STAGE);
  const current = stage(selected);
  return (
    <>
      <SceneCard backdrop="sky-emerald">
        <SmilSvg viewBox="0 0 640 280" className="h-auto w-full max-w-3xl" role="img" aria-label="乡村人口向城市迁移、城市建成区扩展示意">
          <Sprawl key={current.key} stage={current} />
          <CityAndCountry />
          <text x={320} y={28} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle">
            城市化空间扩展演示
          </text>
          <text x={320} y={76} fontSize={13} fill="#bae6fd" textAnchor="middle">
            {current.name}：{current.features}
          </text>
        </SmilSvg>
      </SceneCard>

      <LevelChart />

      <ChoiceButtons label="城市化阶段" choices={STAGE_CHOICES} value={selected} onChange={setSelected} className="grid grid-cols-3 gap-2" />

      <div className="grid gap-3 sm:grid-cols-3">
        <div className="info-card">
          <span className="info-card-title">城市化水平</span>
          <span className="text-2xl font-bold text-[var(--accent)]">{current.rate}</span>
        </div>
        <div className="info-card">
          <span className="info-card-title">发展速度</span>
          <span className="text-2xl font-bold">{current.speed}</span>
        </div>
        <div className="info-card">
          <span className="info-card-title">主要特征</span>
          <span className="text-sm text-[var(--text-secondary)]">{current.features}</span>
        </div>
      </div>

      <TopicPanel title="城市化问题">
        <div className="grid grid-cols-2 gap-2 md:grid-cols-4">
          {URBAN_PROBLEMS.map((p) => (
            <EmojiTile key={p.name} icon={p.icon} name={p.name} />
          ))}
        </div>
      </TopicPanel>

      <AccentBullets items={URBANIZATION_FRAME.facts ?? []} />
    </>
  );
}

/** The built-up area round the city; remounted per stage so its pulse starts from the new size. */
function Sprawl({ stage: { sprawl } }: { stage: Stage }) {
  return (
    <circle cx={SPRAWL_CENTRE.x} cy={SPRAWL_CENTRE.y} r={sprawl.rest} fill="#38bdf8" opacity={0.12} data-sprawl="">
      <Animate attributeName="r" values={`${sprawl.min};${sprawl.max};${sprawl.min}`} dur="2.4s" />
    </circle>
  );
}

/** Countryside, city and the migrants' road: fixed, drawn once per visit. */
const CityAndCountry = memo(function CityAndCountry() {
  const still = !useSmilAllowed();
  return (
    <g>
      <rect x={38} y={185} width={230} height={42} rx={18} fill="#166534" />
      <text x={152} y={212} fontSize={12} fill="#dcfce7" textAnchor="middle">
        乡村与农业用地
      </text>
      <rect x={CITY_BLOCK.x} y={CITY_BLOCK.y} width={CITY_BLOCK.width} height={CITY_BLOCK.height} rx={20} fill="#0f172a" stroke="#38bdf8" />
      {TOWERS.map((t) => (
        <rect key={t.x} x={t.x} y={t.y} width={20} height={t.height} rx={4} fill={t.fill} opacity={0.85} />
      ))}
      <text x={482} y={248} fontSize={12} fill="#e0f2fe" textAnchor="middle">
        城市建成区
      </text>
      <path d={MIGRATION_PATH} fill="none" stroke="#facc15" strokeWidth={4} strokeDasharray="10 8">
        <DashFlow from={36} dur="1.2s" />
      </path>
      {MIGRANT_BEGINS.map((begin, k) => {
        const rest = still ? restingMigrant(k) : { x: 0, y: 0 };
        return (
          <circle key={begin} cx={rest.x} cy={rest.y} r={5} fill="#f8fafc" data-migrant="">
            {/* Started one trip early, so every migrant is on the road from the first frame. */}
            <AnimateMotion path={MIGRATION_PATH} dur={`${MIGRANT_SECONDS}s`} begin={`${(begin - MIGRANT_SECONDS).toFixed(2)}s`} />
          </circle>
        );
      })}
    </g>
  );
});

const LEVEL_DATA = [...URBANIZATION_LEVELS];
const YEAR_TICKS = URBANIZATION_LEVELS.map((row) => row.year);
/** The stage thresholds stand on the level axis. */
const LEVEL_TICKS = [0, ...STAGE_THRESHOLDS, 100];

function tooltipValue(value: unknown): [string, string] {
  return [percentText(Number(value)), ''];
}

/** Fixed series on a true time scale, so the steepness of each stretch is its real speed. */
const LevelChart = memo(function LevelChart() {
  const animate = !prefersReducedMotion();
  return (
    <TopicPanel title="城市化进程曲线">
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={LEVEL_DATA} margin={{ top: 8, right: 16, bottom: 0, left: -8 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="year" type="number" domain={[1800, 2020]} ticks={YEAR_TICKS} {...chartAxis(12)} />
            <YAxis unit="%" domain={[0, 100]} ticks={LEVEL_TICKS} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={tooltipValue} separator="" />
            {STAGE_THRESHOLDS.map((level) => (
              <ReferenceLine key={level} y={level} stroke="var(--text-tertiary)" strokeDasharray="6 4" />
            ))}
            <Line type="monotone" dataKey="developed" name="发达国家" stroke="#3b82f6" strokeWidth={3} dot={{ r: 4, fill: '#3b82f6' }} isAnimationActive={animate} />
            <Line type="monotone" dataKey="developing" name="发展中国家" stroke="#22c55e" strokeWidth={3} dot={{ r: 4, fill: '#22c55e' }} isAnimationActive={animate} />
          </LineChart>
        </ChartBox>
      </div>
      <div className="mt-2 flex justify-center gap-6 text-sm text-[var(--text-secondary)]">
        <span className="flex items-center gap-2">
          <span className="h-2.5 w-2.5 rounded-full bg-[#3b82f6]" aria-hidden="true" />
          发达国家
        </span>
        <span className="flex items-center gap-2">
          <span className="h-2.5 w-2.5 rounded-full bg-[#22c55e]" aria-hidden="true" />
          发展中国家
        </span>
      </div>
    </TopicPanel>
  );
});
