import { useCallback, useMemo, useState } from 'react';
import { Bar, BarChart, CartesianGrid, Cell, Line, LineChart, ReferenceDot, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { ObserveNote, Readout, SliderPanel, type SliderDef } from '../common';
import { AREA_RANGE, DEFAULT_FOOD, DIETS, FOOD_FRAME, GRAIN_SHARE, RED_LINE, dietOf, foodBalance, sufficiencyByArea, type DietKey, type FoodBalance, type FoodSlider, type FoodState } from './model';

export const FoodSecuritySimulation = framedView('FoodSecuritySimulation', FOOD_FRAME, FoodSecurityContent);
export default FoodSecuritySimulation;

const SLIDERS: readonly SliderDef<FoodSlider>[] = [
  { key: 'area', label: '耕地保有量', min: AREA_RANGE.min, max: AREA_RANGE.max, step: 0.1, display: (v) => `${formatFixed(v, 1)} 亿亩` },
  { key: 'yieldKg', label: '粮食单产', min: 250, max: 600, step: 10, display: (v) => `${v} 千克/亩` },
  { key: 'cropping', label: '复种指数', min: 1, max: 2, step: 0.05, display: (v) => `${formatFixed(v, 2)}（播种面积÷耕地面积）` },
  { key: 'population', label: '人口', min: 10, max: 16, step: 0.1, display: (v) => `${formatFixed(v, 1)} 亿人` },
];

const t1 = (v: number) => formatFixed(v, 2);

function FoodSecurityContent() {
  const [state, setState] = useState<FoodState>(DEFAULT_FOOD);
  const setValue = useCallback((key: FoodSlider, value: number) => setState((s) => ({ ...s, [key]: value })), []);
  const setDiet = useCallback((diet: DietKey) => setState((s) => ({ ...s, diet })), []);
  const b = foodBalance(state);
  const diet = dietOf(state.diet);

  return (
    <>
      <div className="grid gap-3 lg:grid-cols-2">
        <BalanceChart b={b} />
        <AreaChart state={state} b={b} />
      </div>
      <SliderPanel sliders={SLIDERS} values={state} onChange={setValue} className="grid gap-3 sm:grid-cols-2" />
      <div className="control-panel">
        <span className="control-label mb-2 block">饮食结构（人均粮食需求，含饲料粮）</span>
        <ChoiceButtons
          label="饮食结构"
          choices={DIETS.map((d) => ({ key: d.key, label: d.name, detail: `${d.kgPerPerson} 千克/人·年` }))}
          value={state.diet}
          onChange={setDiet}
          className="grid grid-cols-3 gap-2"
        />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="粮食自给率" value={formatFixed(b.selfSufficiency * 100)} unit="%" testId="self-sufficiency" tone={b.selfSufficiency >= 0.95 ? '#16a34a' : '#dc2626'} note="总产量 ÷ 总需求" />
        <Readout title={b.surplus >= 0 ? '盈余' : '缺口'} value={t1(Math.abs(b.surplus))} unit="亿吨/年" testId="surplus" note={b.surplus >= 0 ? '总产量 − 总需求，可增加储备' : '需靠进口或动用储备弥补'} />
        <Readout title="人均粮食占有量" value={formatFixed(b.perCapitaKg)} unit="千克" testId="per-capita" note="总产量 ÷ 人口" />
        <Readout
          title="耕地红线"
          value={b.belowRedLine ? '已突破' : '守住了'}
          testId="red-line"
          tone={b.belowRedLine ? '#dc2626' : '#16a34a'}
          note={`耕地保有量 ${formatFixed(state.area, 1)} 亿亩，红线 ${RED_LINE} 亿亩`}
        />
      </div>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]" data-testid="food-formula">
        总产量 = {formatFixed(state.area, 1)} 亿亩 × {formatFixed(state.cropping, 2)} × {GRAIN_SHARE * 100}%（粮食播种比例）× {state.yieldKg} 千克/亩 ≈ {t1(b.supply)} 亿吨；总需求 = {formatFixed(state.population, 1)} 亿人 × {diet.kgPerPerson} 千克 ≈ {t1(b.demand)} 亿吨。
      </p>
      <ObserveNote>耕地减少到红线以下时，只有靠更高的单产才能保住自给率；人口增加、肉蛋奶消费增多会扩大需求，缺口要靠进口弥补。</ObserveNote>
    </>
  );
}

function BalanceChart({ b }: { b: FoodBalance }) {
  const data = [
    { name: '粮食总产量', value: b.supply, fill: '#16a34a' },
    { name: '粮食总需求', value: b.demand, fill: '#d97706' },
  ];
  return (
    <TopicPanel title="粮食供给与需求（亿吨/年）">
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <BarChart data={data} margin={{ top: 8, right: 12, bottom: 0, left: -8 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="name" {...chartAxis(13)} />
            <YAxis domain={[0, 12]} ticks={[0, 2, 4, 6, 8, 10, 12]} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v) => [`${t1(Number(v))} 亿吨`, '数量']} />
            <Bar dataKey="value" isAnimationActive={false} label={{ position: 'top', fontSize: 13, fill: 'var(--text-primary)', formatter: (v: number) => t1(v) }}>
              {data.map((d) => (
                <Cell key={d.name} fill={d.fill} />
              ))}
            </Bar>
          </BarChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
}

function AreaChart({ state, b }: { state: FoodState; b: FoodBalance }) {
  const curve = useMemo(() => sufficiencyByArea(state), [state]);
  const percent = b.selfSufficiency * 100;
  const top = Math.max(120, Math.ceil(Math.max(...curve.map((p) => p.percent)) / 20) * 20);
  return (
    <TopicPanel title="耕地保有量（亿亩）与粮食自给率（其他条件不变）">
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={curve} margin={{ top: 16, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="area" type="number" domain={[AREA_RANGE.min, AREA_RANGE.max]} ticks={[15, 16, 17, 18, 19, 20, 21]} {...chartAxis(12)} />
            <YAxis domain={[40, top]} unit="%" width={52} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(a) => `${formatFixed(Number(a), 1)} 亿亩`} formatter={(v) => [`${formatFixed(Number(v))}%`, '自给率']} />
            <ReferenceLine x={RED_LINE} stroke="#dc2626" strokeDasharray="5 4" label={{ value: '18亿亩红线', position: 'insideTopLeft', fill: '#dc2626', fontSize: 13 }} />
            <ReferenceLine y={100} stroke="var(--text-secondary)" strokeDasharray="3 3" />
            <Line dataKey="percent" stroke="#16a34a" strokeWidth={2.5} dot={false} isAnimationActive={false} />
            <ReferenceDot x={state.area} y={percent} r={6} fill="#16a34a" stroke="#fff" strokeWidth={2} />
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
}
