import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed, roundHalfUp } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { Stage } from '../../landforms/shared/glyphs';
import {
  CLIMATE_FRAME,
  END_YEAR,
  GAUGE,
  PPM_SCALE,
  SCENARIOS,
  SCENE,
  SEA_SCALE_CM,
  START_YEAR,
  WARMING_SCALE,
  gaugeY,
  project,
  warmingText,
  type ClimateYear,
  type ScenarioKey,
} from './model';

export const ClimateChangeSimulation = framedView('ClimateChangeSimulation', CLIMATE_FRAME, ClimateScene);
export default ClimateChangeSimulation;

const CHOICES = SCENARIOS.map((s) => ({ key: s.key, label: s.label, detail: s.detail }));

function ClimateScene() {
  const [key, setKey] = useState<ScenarioKey>('steady');
  const [sensitivity, setSensitivity] = useState(3);
  const [year, setYear] = useState(END_YEAR);
  const years = useMemo(() => project(key, sensitivity), [key, sensitivity]);
  const now = years[year - START_YEAR];
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={240} label="排放、二氧化碳浓度、升温与海平面上升的连锁示意图" background="bg-gradient-to-b from-sky-50 to-slate-100">
        <ClimatePicture y={now} />
      </Stage>
      <ChoiceButtons label="排放情景" choices={CHOICES} value={key} onChange={setKey} />
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="年份" value={year} min={START_YEAR} max={END_YEAR} display={`${year} 年`} onChange={setYear} />
        </div>
        <div className="control-panel">
          <SliderControl label="气候敏感度" value={sensitivity} min={2} max={5} step={0.5} display={`${formatFixed(sensitivity, 1)} °C / CO₂浓度加倍`} onChange={setSensitivity} />
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="二氧化碳浓度" value={<span data-testid="ppm">{formatFixed(now.ppm)}</span>} unit="ppm" note={`当年排放 ${formatFixed(now.emission, 1)} Gt C`} />
        <InfoCard title="比工业化前升温" value={<span data-testid="warming">{formatFixed(now.warming, 1)}</span>} unit="°C" note={warmingText(now.warming)} />
        <InfoCard title="海平面比2020年上升" value={<span data-testid="sea">{formatFixed(now.seaLevelCm)}</span>} unit="cm" note="冰川融化与海水受热膨胀" />
        <InfoCard title="十年一遇极端高温" value={formatFixed(now.hotExtremes, 1)} unit="次/十年" note="工业化前约每十年 1 次" />
      </div>
      <TrendChart data={years} year={year} />
    </>
  );
}

const TrendChart = memo(function TrendChart({ data, year }: { data: readonly ClimateYear[]; year: number }) {
  const rows = useMemo(() => data.map((d) => ({ year: d.year, ppm: roundHalfUp(d.ppm), warming: roundHalfUp(d.warming, 2) })), [data]);
  return (
    <TopicPanel title="二氧化碳浓度与升温（2020—2100年）">
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={rows} margin={{ top: 8, right: 4, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="year" type="number" domain={[START_YEAR, END_YEAR]} ticks={[2020, 2040, 2060, 2080, 2100]} {...chartAxis(12)} />
            <YAxis yAxisId="ppm" domain={[300, 900]} ticks={[300, 450, 600, 750, 900]} width={44} {...chartAxis(12)} />
            <YAxis yAxisId="t" orientation="right" domain={[0, 5]} ticks={[0, 1, 2, 3, 4, 5]} unit="°C" width={44} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} />
            <Legend wrapperStyle={{ fontSize: 12 }} />
            <ReferenceLine yAxisId="ppm" x={year} stroke="#f97316" strokeDasharray="4 4" />
            <Line yAxisId="ppm" dataKey="ppm" name="CO₂浓度（ppm）" stroke="#0f766e" strokeWidth={2} dot={false} isAnimationActive={false} />
            <Line yAxisId="t" dataKey="warming" name="升温（°C）" stroke="#dc2626" strokeWidth={2} dot={false} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});

const TITLE = { fontSize: 16, fontWeight: 800, fill: '#0f172a', textAnchor: 'middle' } as const;
const VALUE = { fontSize: 16, fontWeight: 700, textAnchor: 'middle' } as const;
const TICK = { fontSize: 13, fill: '#334155' } as const;

/** A vertical gauge: its fill rises from the bottom to the value. */
function Gauge({ x, value, scale, color, ticks, unit, testId }: { x: number; value: number; scale: readonly [number, number]; color: string; ticks: number[]; unit: string; testId: string }) {
  const top = gaugeY(value, scale);
  return (
    <g>
      <rect x={x - 18} y={GAUGE.top} width={36} height={GAUGE.bottom - GAUGE.top} rx={8} fill="#ffffff" stroke="#94a3b8" />
      <rect x={x - 18} y={top} width={36} height={GAUGE.bottom - top} rx={8} fill={color} data-testid={testId} data-top={top.toFixed(1)} />
      {ticks.map((t) => (
        <g key={t}>
          <line x1={x + 18} x2={x + 26} y1={gaugeY(t, scale)} y2={gaugeY(t, scale)} stroke="#64748b" />
          <text x={x + 30} y={gaugeY(t, scale) + 5} {...TICK}>
            {`${t}${unit}`}
          </text>
        </g>
      ))}
    </g>
  );
}

function Arrow({ x }: { x: number }) {
  return <path d={`M ${x - 16} 195 L ${x + 6} 195 L ${x + 6} 186 L ${x + 20} 200 L ${x + 6} 214 L ${x + 6} 205 L ${x - 16} 205 Z`} fill="#64748b" />;
}

const ClimatePicture = memo(function ClimatePicture({ y }: { y: ClimateYear }) {
  // One smoke puff per 2 Gt C/yr.
  const puffs = Math.round(y.emission / 2);
  return (
    <g>
      <text x={112} y={36} {...TITLE}>
        排放
      </text>
      <text x={337} y={36} {...TITLE}>
        二氧化碳浓度
      </text>
      <text x={562} y={36} {...TITLE}>
        全球升温
      </text>
      <text x={787} y={36} {...TITLE}>
        海平面上升
      </text>
      <g data-testid="puffs">
        {Array.from({ length: puffs }, (_, k) => (
          <circle key={k} cx={112 + (k % 2 ? 14 : -10) + k * 2} cy={180 - k * 11} r={12 + k} fill="#64748b" opacity={0.45} />
        ))}
      </g>
      <rect x={100} y={190} width={26} height={110} fill="#475569" />
      <rect x={56} y={240} width={50} height={60} fill="#64748b" />
      <text x={112} y={330} {...VALUE} fill="#334155">
        {`${formatFixed(y.emission, 1)} Gt C/年`}
      </text>
      <Arrow x={215} />
      <Gauge x={320} value={y.ppm} scale={PPM_SCALE} color="#0f766e" ticks={[280, 400, 600, 800]} unit="" testId="ppm-gauge" />
      <text x={337} y={330} {...VALUE} fill="#0f766e">
        {`${formatFixed(y.ppm)} ppm`}
      </text>
      <Arrow x={440} />
      <Gauge x={545} value={y.warming} scale={WARMING_SCALE} color="#dc2626" ticks={[0, 1.5, 2, 3, 4, 5]} unit="°C" testId="warming-gauge" />
      <text x={562} y={330} {...VALUE} fill="#b91c1c">
        {`+${formatFixed(y.warming, 1)} °C`}
      </text>
      <Arrow x={665} />
      <Gauge x={770} value={y.seaLevelCm} scale={SEA_SCALE_CM} color="#2563eb" ticks={[0, 25, 50, 75, 100]} unit=" cm" testId="sea-gauge" />
      <text x={787} y={330} {...VALUE} fill="#1d4ed8">
        {`+${formatFixed(y.seaLevelCm)} cm`}
      </text>
      <text x={450} y={66} fontSize={14} fontWeight={600} fill="#475569" textAnchor="middle">
        {`${y.year} 年`}
      </text>
    </g>
  );
});
