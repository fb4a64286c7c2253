import { useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { INITIAL_MIGRATION, arrowWidth, POLICIES, POPULATION_MIGRATION_FRAME, RANGES, flows, mainFactor, type Flows, type MigrationState } from './model';

export const PopulationMigrationSimulation = framedView('PopulationMigrationSimulation', POPULATION_MIGRATION_FRAME, PopulationMigrationContent);
export default PopulationMigrationSimulation;

function PopulationMigrationContent() {
  const [state, setState] = useState<MigrationState>(INITIAL_MIGRATION);
  const f = flows(state);
  const set = (key: keyof typeof RANGES) => (value: number) => setState((s) => ({ ...s, [key]: value }));
  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <MigrationScene state={state} flows={f} />
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="收入比（迁入地/迁出地）" {...RANGES.incomeRatio} value={state.incomeRatio} display={`${formatFixed(state.incomeRatio, 1)} 倍`} onChange={set('incomeRatio')} />
        </div>
        <div className="control-panel">
          <SliderControl label="迁入地就业机会（指数）" {...RANGES.jobs} value={state.jobs} display={`${state.jobs}/100`} onChange={set('jobs')} />
        </div>
        <div className="control-panel">
          <SliderControl label="迁出地环境压力（指数）" {...RANGES.envPush} value={state.envPush} display={`${state.envPush}/100`} onChange={set('envPush')} />
        </div>
        <div className="control-panel">
          <SliderControl label="两地距离" {...RANGES.distance} value={state.distance} display={`${state.distance} km`} onChange={set('distance')} />
        </div>
      </div>
      <ChoiceButtons label="迁入地政策" choices={POLICIES.map((p) => ({ key: p.key, label: p.name, detail: p.detail || undefined }))} value={state.policy} onChange={(k) => setState((s) => ({ ...s, policy: k }))} className="grid grid-cols-3 gap-2" />
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Card title="迁出（迁出地→迁入地）" value={formatFixed(f.outflow)} unit="万人/年" testId="outflow" />
        <Card title="回流（迁入地→迁出地）" value={formatFixed(f.returnFlow)} unit="万人/年" testId="return-flow" />
        <Card title="迁入地净迁入" value={formatFixed(f.net)} unit="万人/年" testId="net" />
        <div className="info-card">
          <span className="info-card-title">影响最大的因素</span>
          <span className="text-base font-bold" data-testid="main-factor">
            {mainFactor(state)}
          </span>
        </div>
      </div>
      <p className="text-xs text-[var(--text-secondary)]">
        观察：箭头越粗，迁移人数越多。两地收入、就业和环境的差距越大，迁移越多；距离越远，迁移越少；政策限制会削弱迁移。差距倒转时，回流超过迁出。
      </p>
    </>
  );
}

function Card({ title, value, unit, testId }: { title: string; value: string; unit?: string; testId: string }) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span>
        <span className="info-card-value" data-testid={testId}>
          {value}
        </span>
        {unit ? <span className="info-card-unit">{unit}</span> : null}
      </span>
    </div>
  );
}

const W = 960;
const H = 440;
const Y = 250;
const LABEL = { fontWeight: 700, stroke: '#fff', strokeWidth: 5, paintOrder: 'stroke' as const, className: 'max-sm:text-[34px]' };

function MigrationScene({ state, flows: f }: { state: MigrationState; flows: Flows }) {
  const ox = 150;
  // The two places stand farther apart the greater the distance.
  const dx = 400 + ((state.distance - RANGES.distance.min) / (RANGES.distance.max - RANGES.distance.min)) * 410;
  const mid = (ox + dx) / 2;
  const out = arrowWidth(f.outflow);
  const back = arrowWidth(f.returnFlow);
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full rounded-xl" role="img" aria-label="迁出地与迁入地之间的人口迁移流">
      <rect width={W} height={H} fill="#f0f9ff" />
      <text x={20} y={40} fontSize={22} fill="#92400e" {...LABEL}>
        迁出地（内地农村）
      </text>
      <text x={W - 20} y={40} textAnchor="end" fontSize={22} fill="#1e3a8a" {...LABEL}>
        迁入地（沿海城市）
      </text>
      <Village x={ox} push={state.envPush} />
      <City x={dx} jobs={state.jobs} />
      <FlowArrow x1={ox + 70} x2={dx - 70} y={Y - 40} lift={-110} width={out} colour="#dc2626" testId="outflow-arrow" />
      <FlowArrow x1={dx - 70} x2={ox + 70} y={Y + 60} lift={80} width={back} colour="#16a34a" testId="return-arrow" />
      <text x={mid} y={Y - 120 - out / 2} textAnchor="middle" fontSize={20} fill="#b91c1c" {...LABEL}>
        迁出 {formatFixed(f.outflow)} 万人/年
      </text>
      <text x={mid} y={Y + 130 + back / 2} textAnchor="middle" fontSize={20} fill="#15803d" {...LABEL}>
        回流 {formatFixed(f.returnFlow)} 万人/年
      </text>
    </svg>
  );
}

/** A curved arrow whose stroke width is the flow. */
function FlowArrow({ x1, x2, y, lift, width, colour, testId }: { x1: number; x2: number; y: number; lift: number; width: number; colour: string; testId: string }) {
  const dir = Math.sign(x2 - x1);
  const head = 14 + width;
  const end = x2 - dir * head * 0.8;
  const d = `M${x1} ${y} Q${(x1 + end) / 2} ${y + lift} ${end} ${y}`;
  return (
    <g data-testid={testId} data-width={width.toFixed(1)}>
      <path d={d} fill="none" stroke={colour} strokeWidth={width} strokeLinecap="round" opacity={0.85} />
      <path d={`M${x2} ${y} L${end - dir * 4} ${y - head / 2 - (lift < 0 ? head / 3 : -head / 3)} L${end - dir * 4} ${y + head / 2 - (lift < 0 ? head / 3 : -head / 3)} Z`} fill={colour} />
    </g>
  );
}

function Village({ x, push }: { x: number; push: number }) {
  // Bare, cracked fields stand for the environmental push.
  const bare = Math.round(push / 25);
  return (
    <g>
      {Array.from({ length: 4 }, (_, k) => (
        <rect key={k} x={x - 90 + k * 46} y={Y + 10} width={42} height={34} fill={k < bare ? '#d6d3d1' : '#86efac'} stroke="#78716c" strokeWidth={1.5} />
      ))}
      {[0, 1, 2].map((k) => (
        <path key={k} d={`M${x - 60 + k * 44} ${Y} v-26 l18 -16 l18 16 v26 Z`} fill="#fde68a" stroke="#92400e" strokeWidth={2} />
      ))}
    </g>
  );
}

function City({ x, jobs }: { x: number; jobs: number }) {
  const cranes = Math.round(jobs / 34);
  return (
    <g>
      {[0, 1, 2, 3, 4].map((k) => (
        <rect key={k} x={x - 80 + k * 32} y={Y + 44 - (60 + ((k * 37) % 70))} width={28} height={60 + ((k * 37) % 70)} fill="#93c5fd" stroke="#1e3a8a" strokeWidth={2} />
      ))}
      {Array.from({ length: cranes }, (_, k) => (
        <path key={k} d={`M${x + 90 + k * 24} ${Y + 44} v-110 h-30 M${x + 90 + k * 24} ${Y - 66} h14`} fill="none" stroke="#f59e0b" strokeWidth={4} />
      ))}
    </g>
  );
}
