import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceDot, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed, roundHalfUp } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { Stage } from '../../landforms/shared/glyphs';
import { ISSUES_FRAME, RENEWABLE_WATER, SELF_PURIFICATION, buildingCount, issuesState, qualityCurve, verdict, type IssuesState } from './model';

export const EnvironmentalIssuesSimulation = framedView('EnvironmentalIssuesSimulation', ISSUES_FRAME, IssuesScene);
export default EnvironmentalIssuesSimulation;

function IssuesScene() {
  const [development, setDevelopment] = useState(70);
  const [governance, setGovernance] = useState(20);
  const s = issuesState({ development, governance });
  return (
    <>
      <Stage width={900} height={340} minHeight={220} label="区域开发强度与环境承载力示意图" background="bg-gradient-to-b from-sky-100 to-slate-50">
        <RegionPicture s={s} development={development} />
      </Stage>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="开发强度" value={development} min={0} max={100} step={5} display={`${development}（指数）`} onChange={setDevelopment} />
          <p className="mt-1 text-xs text-[var(--text-secondary)]">人口、工业和农业开发的综合强度</p>
        </div>
        <div className="control-panel">
          <SliderControl label="技术与治理水平" value={governance} min={0} max={90} step={5} display={`单位产出排污减少 ${governance}%`} onChange={setGovernance} />
          <p className="mt-1 text-xs text-[var(--text-secondary)]">清洁生产、污水处理、节水灌溉等</p>
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="污染物排放量" value={<span data-testid="load">{formatFixed(s.load, 1)}</span>} unit="万吨/年" note={`环境自净能力 ${SELF_PURIFICATION} 万吨/年，负荷 ${formatFixed(s.loadRatio * 100)}%`} />
        <InfoCard title="用水量" value={formatFixed(s.water, 1)} unit="亿m³/年" note={`可利用水资源 ${RENEWABLE_WATER} 亿m³/年，占 ${formatFixed(s.waterRatio * 100)}%`} />
        <InfoCard title="环境质量指数" value={<span data-testid="quality">{formatFixed(s.quality)}</span>} unit="/100" note="在承载力以内为 100" />
        <InfoCard title="观察要点" kind="text" value={verdict(s)} />
      </div>
      <QualityChart development={development} governance={governance} quality={s.quality} />
    </>
  );
}

const QualityChart = memo(function QualityChart({ development, governance, quality }: { development: number; governance: number; quality: number }) {
  const rows = useMemo(() => {
    const now = qualityCurve(governance);
    const none = qualityCurve(0);
    return now.map((p, i) => ({ development: p.development, now: roundHalfUp(p.quality, 1), none: roundHalfUp(none[i].quality, 1) }));
  }, [governance]);
  return (
    <TopicPanel title="开发强度与环境质量">
      <div className="h-52">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={rows} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="development" type="number" domain={[0, 100]} ticks={[0, 20, 40, 60, 80, 100]} {...chartAxis(12)} />
            <YAxis domain={[0, 100]} ticks={[0, 25, 50, 75, 100]} width={40} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(d) => `开发强度 ${d}`} />
            <Line dataKey="none" name="无治理" stroke="#94a3b8" strokeDasharray="5 4" strokeWidth={2} dot={false} isAnimationActive={false} />
            <Line dataKey="now" name="当前治理水平" stroke="#16a34a" strokeWidth={2} dot={false} isAnimationActive={false} />
            <ReferenceDot x={development} y={quality} r={6} fill="#f97316" stroke="#fff" />
          </LineChart>
        </ChartBox>
      </div>
      <p className="mt-1 text-xs text-[var(--text-secondary)]">灰色虚线：无治理；绿线：当前技术与治理水平；橙点：当前开发强度</p>
    </TopicPanel>
  );
});

const LABEL = { fontSize: 16, fontWeight: 700, paintOrder: 'stroke', stroke: '#ffffff', strokeWidth: 4 } as const;

/** A load bar against its capacity line: the part beyond the line is drawn red. */
function CapacityBar({ x, title, ratio, testId }: { x: number; title: string; ratio: number; testId: string }) {
  const base = 280;
  const capY = 140;
  const perUnit = base - capY;
  const top = base - Math.min(1.7, ratio) * perUnit;
  const within = Math.max(top, capY);
  return (
    <g data-testid={testId} data-ratio={ratio.toFixed(3)}>
      <rect x={x} y={within} width={60} height={base - within} fill="#38bdf8" />
      {top < capY ? <rect x={x} y={top} width={60} height={capY - top} fill="#dc2626" /> : null}
      <line x1={x - 16} x2={x + 76} y1={capY} y2={capY} stroke="#0f172a" strokeWidth={3} strokeDasharray="8 5" />
      <text x={x + 30} y={308} {...LABEL} fontSize={15} textAnchor="middle" fill="#0f172a">
        {title}
      </text>
      <text x={x + 30} y={Math.min(top, capY) - 10} {...LABEL} fontSize={15} textAnchor="middle" fill={ratio > 1 ? '#b91c1c' : '#0f172a'}>
        {`${formatFixed(ratio * 100)}%`}
      </text>
    </g>
  );
}

const RegionPicture = memo(function RegionPicture({ s, development }: { s: IssuesState; development: number }) {
  // River clear while load is within capacity, browner with the excess.
  const dirty = Math.min(1, Math.max(0, s.loadRatio - 1));
  const river = `rgb(${Math.round(56 + 90 * dirty)},${Math.round(189 - 90 * dirty)},${Math.round(248 - 190 * dirty)})`;
  const trees = Math.max(0, 10 - Math.round(Math.max(0, s.waterRatio - 0.6) * 12));
  return (
    <g>
      <rect x={0} y={200} width={560} height={140} fill="#bbf7d0" />
      <path d="M 0 290 C 150 270 300 310 560 285 L 560 305 C 300 330 150 290 0 310 Z" fill={river} data-testid="river" />
      {Array.from({ length: buildingCount(development) }, (_, k) => (
        <rect key={k} x={30 + k * 40} y={200 - 30 - (k % 3) * 18} width={30} height={30 + (k % 3) * 18} fill="#64748b" />
      ))}
      {s.polluted ? (
        <g>
          {[0, 1, 2].map((k) => (
            <circle key={k} cx={120 + k * 150} cy={110 - k * 8} r={26} fill="#78716c" opacity={Math.min(0.7, 0.3 + dirty)} />
          ))}
        </g>
      ) : null}
      {Array.from({ length: trees }, (_, k) => (
        <g key={k}>
          <rect x={40 + k * 52} y={240} width={5} height={18} fill="#713f12" />
          <circle cx={42 + k * 52} cy={234} r={12} fill="#15803d" />
        </g>
      ))}
      <text x={24} y={40} {...LABEL} fill="#0f172a">
        {`开发强度 ${development} · 环境质量 ${formatFixed(s.quality)}`}
      </text>
      <text x={580} y={40} {...LABEL} fill="#0f172a">
        负荷与承载力（虚线 = 100%）
      </text>
      <CapacityBar x={620} title="排污/自净" ratio={s.loadRatio} testId="load-bar" />
      <CapacityBar x={770} title="用水/可用水" ratio={s.waterRatio} testId="water-bar" />
    </g>
  );
});
