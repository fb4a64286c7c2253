import { useCallback, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { ObserveNote, Readout, SliderPanel, type SliderDef } from '../common';
import { COOPERATION_FRAME, MAX_RATE, MAX_YEARS, PRESETS, QUOTA_RATE, outcome, play, type GameSettings } from './model';

export const InternationalCooperationSimulation = framedView('InternationalCooperationSimulation', COOPERATION_FRAME, InternationalCooperationContent);
export default InternationalCooperationSimulation;

type GameKey = keyof GameSettings;

const SLIDERS: readonly SliderDef<GameKey>[] = [
  { key: 'rateA', label: '甲国每年捕捞量', min: 0, max: MAX_RATE, step: 2.5, display: (v) => `鱼群的 ${formatFixed(v, 1)}%` },
  { key: 'rateB', label: '乙国每年捕捞量', min: 0, max: MAX_RATE, step: 2.5, display: (v) => `鱼群的 ${formatFixed(v, 1)}%` },
  { key: 'years', label: '经历年数（轮数）', min: 1, max: MAX_YEARS, step: 1, display: (v) => `${v} 年` },
];

const DEFAULT_GAME: GameSettings = { rateA: 30, rateB: 30, years: 20 };
const wan = (v: number) => formatFixed(v, 1);

function InternationalCooperationContent() {
  const [game, setGame] = useState<GameSettings>(DEFAULT_GAME);
  const setValue = useCallback((k: GameKey, v: number) => setGame((g) => ({ ...g, [k]: v })), []);
  const rounds = useMemo(() => play(game), [game]);
  const o = outcome(game);
  const gap = o.joint - o.cooperativeJoint;

  return (
    <>
      <div className="grid gap-2 sm:grid-cols-3" role="group" aria-label="两国的选择">
        {PRESETS.map((p) => {
          const on = game.rateA === p.rateA && game.rateB === p.rateB;
          return (
            <button key={p.name} type="button" aria-pressed={on} onClick={() => setGame((g) => ({ ...g, rateA: p.rateA, rateB: p.rateB }))} className={`rounded-xl border px-3 py-2 text-sm font-semibold transition ${on ? SELECTED : IDLE}`}>
              {p.name}
            </button>
          );
        })}
      </div>
      <TopicPanel title="跨境共享渔场：鱼群数量与两国每年捕获量（万吨）">
        <div className="h-72">
          <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
            <LineChart data={rounds} margin={{ top: 12, right: 16, bottom: 0, left: -8 }}>
              <CartesianGrid {...CHART_GRID} />
              <XAxis dataKey="year" type="number" domain={[1, Math.max(2, game.years)]} allowDecimals={false} unit="年" {...chartAxis(12)} />
              <YAxis domain={[0, 100]} ticks={[0, 20, 40, 60, 80, 100]} width={44} {...chartAxis(12)} />
              <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(y) => `第${y}年`} formatter={(v, name) => [`${formatFixed(Number(v), 1)} 万吨`, String(name)]} />
              <Legend wrapperStyle={{ fontSize: 13 }} />
              <Line dataKey="stock" name="年初鱼群数量" stroke="#0284c7" strokeWidth={2.5} dot={false} isAnimationActive={false} />
              <Line dataKey="catchA" name="甲国捕获" stroke="#dc2626" strokeWidth={2} dot={false} isAnimationActive={false} />
              <Line dataKey="catchB" name="乙国捕获" stroke="#d97706" strokeWidth={2} strokeDasharray="6 4" dot={false} isAnimationActive={false} />
            </LineChart>
          </ChartBox>
        </div>
      </TopicPanel>
      <SliderPanel sliders={SLIDERS} values={game} onChange={setValue} />
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title={`甲国${game.years}年累计捕获`} value={wan(o.totalA)} unit="万吨" testId="total-a" />
        <Readout title={`乙国${game.years}年累计捕获`} value={wan(o.totalB)} unit="万吨" testId="total-b" />
        <Readout
          title="两国合计"
          value={wan(o.joint)}
          unit="万吨"
          testId="joint"
          tone={gap < -0.5 ? '#dc2626' : '#16a34a'}
          note={`双方都按配额（各 ${formatFixed(QUOTA_RATE, 1)}%）合计 ${wan(o.cooperativeJoint)} 万吨${gap < -0.5 ? `，少了 ${wan(-gap)} 万吨` : ''}`}
        />
        <Readout title="留给以后的鱼群" value={wan(o.endStock)} unit="万吨" testId="end-stock" note="鱼群最多 100 万吨" />
      </div>
      <ObserveNote>把年数调到 2—3 年：多捕的一方收获更多，这正是各自多捕的诱因。再调到 20 年以上：各自多捕使鱼群衰竭，两国累计都少于合作配额。共享资源需要协商配额、共同管理。</ObserveNote>
    </>
  );
}
