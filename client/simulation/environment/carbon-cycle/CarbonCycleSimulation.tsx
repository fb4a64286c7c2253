import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed, roundHalfUp } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { Stage } from '../../landforms/shared/glyphs';
import {
  AIR_BOTTOM,
  CARBON_FRAME,
  END_YEAR,
  GTC_PER_PPM,
  SCENE,
  START_YEAR,
  arrowOutline,
  arrowWidth,
  balanceText,
  fluxArrows,
  forestArea,
  run,
  type CarbonFluxes,
  type CarbonStocks,
} from './model';

export const CarbonCycleSimulation = framedView('CarbonCycleSimulation', CARBON_FRAME, CarbonScene);
export default CarbonCycleSimulation;

function CarbonScene() {
  const [emission, setEmission] = useState(10);
  const [forestChange, setForestChange] = useState(-10);
  const [neutral, setNeutral] = useState(false);
  const [year, setYear] = useState(2050);
  const years = useMemo(() => run({ emission, forestChange, neutral }), [emission, forestChange, neutral]);
  const now = years[year - START_YEAR];
  const f = now.fluxes;
  const rise = now.ppm - years[0].ppm;
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={260} label="碳循环：碳库与碳通量示意图" background="bg-gradient-to-b from-sky-100 to-slate-100">
        <CarbonPicture stocks={now.stocks} f={f} ppm={now.ppm} year={year} trees={Math.round(forestArea(year, forestChange) / 400)} />
      </Stage>
      <div className="grid gap-3 md:grid-cols-3">
        <div className="control-panel">
          <SliderControl
            label="化石燃料燃烧排放"
            value={neutral ? roundHalfUp(f.fossilBurning, 1) : emission}
            min={0}
            max={15}
            step={0.1}
            disabled={neutral}
            display={`${formatFixed(neutral ? f.fossilBurning : emission, 1)} Gt C/年`}
            onChange={setEmission}
          />
          <button
            type="button"
            aria-pressed={neutral}
            className={`mt-2 rounded-lg border px-3 py-1 text-sm font-semibold transition ${neutral ? SELECTED : IDLE}`}
            onClick={() => setNeutral((n) => !n)}
          >
            保持碳中和
          </button>
          <p className="mt-1 text-xs text-[var(--text-secondary)]">碳中和时，每年排放量等于当年碳汇吸收量</p>
        </div>
        <div className="control-panel">
          <SliderControl
            label="森林面积净变化"
            value={forestChange}
            min={-15}
            max={15}
            display={`${forestChange > 0 ? '+' : ''}${forestChange} 百万公顷/年`}
            onChange={setForestChange}
          />
          <p className="mt-1 text-xs text-[var(--text-secondary)]">负值为毁林，正值为造林；每百万公顷森林约含 0.1 Gt C</p>
        </div>
        <div className="control-panel">
          <SliderControl label="年份" value={year} min={START_YEAR} max={END_YEAR} display={`${year} 年`} onChange={setYear} />
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="大气碳储量" value={<span data-testid="atm">{formatFixed(now.stocks.atmosphere)}</span>} unit="Gt C" note={`约 ${formatFixed(now.ppm)} ppm（每 ppm 约 ${GTC_PER_PPM} Gt C）`} />
        <InfoCard title="大气每年净增" value={<span data-testid="net">{formatFixed(f.netToAtmosphere, 1)}</span>} unit="Gt C/年" note={`排放 ${formatFixed(f.fossilBurning + Math.max(0, f.landUse), 1)}，碳汇 ${formatFixed(f.fossilBurning + Math.max(0, f.landUse) - f.netToAtmosphere, 1)}`} />
        <InfoCard title={`${year} 年比 2020 年`} value={`${rise >= 0 ? '+' : ''}${formatFixed(rise)}`} unit="ppm" note={`化石燃料已燃烧 ${formatFixed(years[0].stocks.fossil - now.stocks.fossil)} Gt C`} />
        <InfoCard title="观察要点" kind="text" value={balanceText(f.netToAtmosphere)} />
      </div>
      <PpmChart data={years} year={year} />
    </>
  );
}

const PpmChart = memo(function PpmChart({ data, year }: { data: { year: number; ppm: number }[]; year: number }) {
  const rows = useMemo(() => data.map((d) => ({ year: d.year, ppm: roundHalfUp(d.ppm, 1) })), [data]);
  return (
    <TopicPanel title="大气二氧化碳浓度（ppm）">
      <div className="h-52">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={rows} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="year" type="number" domain={[START_YEAR, END_YEAR]} ticks={[2020, 2040, 2060, 2080, 2100]} {...chartAxis(12)} />
            <YAxis domain={[300, 800]} ticks={[300, 400, 500, 600, 700, 800]} width={48} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v) => [`${formatFixed(Number(v))} ppm`, '二氧化碳浓度']} />
            <ReferenceLine x={year} stroke="#f97316" strokeDasharray="4 4" />
            <Line dataKey="ppm" stroke="#0f766e" strokeWidth={2} dot={false} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});

interface PictureProps {
  stocks: CarbonStocks;
  f: CarbonFluxes;
  ppm: number;
  year: number;
  trees: number;
}

const LABEL = { fontSize: 16, fontWeight: 700, paintOrder: 'stroke', stroke: '#ffffff', strokeWidth: 4 } as const;

const CarbonPicture = memo(function CarbonPicture({ stocks, f, ppm, year, trees }: PictureProps) {
  // Haze thickens with the air's CO₂ between 280 and 700 ppm.
  const haze = Math.min(0.5, Math.max(0, (ppm - 280) / 840));
  return (
    <g>
      <rect x={0} y={0} width={SCENE.width} height={AIR_BOTTOM} fill="#94a3b8" opacity={haze} data-haze={haze.toFixed(3)} />
      <text x={24} y={38} fontSize={18} fontWeight={800} fill="#0f172a">
        {`大气 ${formatFixed(stocks.atmosphere)} Gt C · ${formatFixed(ppm)} ppm（${year} 年）`}
      </text>
      {/* Land, fossil stock under it, ocean. */}
      <rect x={0} y={300} width={540} height={140} fill="#a16207" opacity={0.35} />
      <rect x={0} y={296} width={540} height={8} fill="#65a30d" />
      <rect x={360} y={350} width={180} height={76} rx={8} fill="#1e293b" />
      <path d="M 540 296 L 900 296 L 900 440 L 540 440 Z" fill="#1e40af" opacity={0.85} />
      <g data-testid="trees">
        {Array.from({ length: trees }, (_, k) => {
          const x = 24 + k * 34;
          return x > 340 ? null : (
            <g key={k}>
              <rect x={x - 2} y={276} width={4} height={22} fill="#713f12" />
              <circle cx={x} cy={270} r={12} fill="#15803d" />
            </g>
          );
        })}
      </g>
      <g>
        <rect x={436} y={232} width={32} height={66} fill="#475569" />
        <rect x={400} y={262} width={40} height={36} fill="#64748b" />
      </g>
      <text x={20} y={342} {...LABEL} fill="#422006">
        {`陆地生物与土壤 ${formatFixed(stocks.land)} Gt C`}
      </text>
      <text x={450} y={382} fontSize={16} fontWeight={700} fill="#f8fafc" textAnchor="middle">
        化石燃料
      </text>
      <text x={450} y={404} fontSize={16} fontWeight={700} fill="#f8fafc" textAnchor="middle">
        {`${formatFixed(stocks.fossil)} Gt C`}
      </text>
      <text x={880} y={420} fontSize={16} fontWeight={700} fill="#ffffff" textAnchor="end">
        {`海洋 ${formatFixed(stocks.ocean)} Gt C`}
      </text>
      {fluxArrows(f).map((a) => {
        const d = arrowOutline(a.x, a.from, a.to, arrowWidth(a.value));
        const midY = (a.from + a.to) / 2;
        return (
          <g key={a.key} data-flux={a.key} data-width={arrowWidth(a.value).toFixed(2)}>
            {d ? <path d={d} fill={a.color} opacity={0.85} /> : null}
            <text x={a.x + 14} y={midY - 8} {...LABEL} fill={a.color}>
              {a.label}
            </text>
            <text x={a.x + 14} y={midY + 14} {...LABEL} fill="#0f172a">
              {`${formatFixed(a.value, a.value >= 20 ? 0 : 1)} Gt C/年`}
            </text>
          </g>
        );
      })}
    </g>
  );
});
