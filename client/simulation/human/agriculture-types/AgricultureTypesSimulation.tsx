import { useState, type ReactNode } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { AGRICULTURE_TYPES_FRAME, RAIN_RANGE, REGIONS, bestType, type Conditions, type FarmType } from './model';

export const AgricultureTypesSimulation = framedView('AgricultureTypesSimulation', AGRICULTURE_TYPES_FRAME, AgricultureTypesContent);
export default AgricultureTypesSimulation;

type Option<K extends keyof Conditions> = { key: Conditions[K]; label: string };

const GROUPS: { [K in Exclude<keyof Conditions, 'rain'>]: { label: string; options: Option<K>[] } } = {
  heat: { label: '热量', options: [{ key: 'tropical', label: '热带·亚热带季风' }, { key: 'temperate', label: '温带' }] },
  land: { label: '地形与土地', options: [{ key: 'plain', label: '平原' }, { key: 'hills', label: '丘陵山地' }, { key: 'grassland', label: '天然草场' }] },
  population: { label: '人口', options: [{ key: 'dense', label: '稠密' }, { key: 'sparse', label: '稀疏' }] },
  market: { label: '市场', options: [{ key: 'near', label: '邻近大城市' }, { key: 'far', label: '远离市场' }] },
  technology: { label: '技术', options: [{ key: 'high', label: '机械化水平高' }, { key: 'low', label: '机械化水平低' }] },
};

function AgricultureTypesContent() {
  const [c, setC] = useState<Conditions>(REGIONS[0].conditions);
  const { type, fit } = bestType(c);
  const region = REGIONS.find((r) => JSON.stringify(r.conditions) === JSON.stringify(c));
  return (
    <>
      <div role="group" aria-label="典型地区" className="flex flex-wrap gap-2">
        {REGIONS.map((r) => (
          <button key={r.key} type="button" aria-pressed={region?.key === r.key} onClick={() => setC(r.conditions)} className={`rounded-xl border px-3 py-1.5 text-sm font-semibold ${region?.key === r.key ? SELECTED : IDLE}`}>
            {r.name}
          </button>
        ))}
      </div>
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <FarmScene type={type.key} conditions={c} name={type.name} />
      </div>
      <div className="grid gap-3 md:grid-cols-[3fr_2fr]">
        <div className="space-y-2 rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3">
          <SliderControl label="年降水量" {...RAIN_RANGE} value={c.rain} display={`${c.rain} mm`} onChange={(v) => setC((s) => ({ ...s, rain: v }))} />
          {(Object.keys(GROUPS) as (keyof typeof GROUPS)[]).map((k) => (
            <div key={k} role="group" aria-label={GROUPS[k].label} className="flex flex-wrap items-center gap-1.5 text-sm">
              <span className="w-20 shrink-0 text-[var(--text-secondary)]">{GROUPS[k].label}</span>
              {(GROUPS[k].options as Option<typeof k>[]).map((o) => (
                <button key={String(o.key)} type="button" aria-pressed={c[k] === o.key} onClick={() => setC((s) => ({ ...s, [k]: o.key }))} className={`rounded-full border px-3 py-1 ${c[k] === o.key ? SELECTED : IDLE}`}>
                  {o.label}
                </button>
              ))}
            </div>
          ))}
        </div>
        <div className="info-card">
          <span className="info-card-title">最适宜的农业地域类型 · 条件符合度 {formatFixed(fit * 100)}%</span>
          <span className="text-lg font-bold" data-testid="farm-type">
            {type.name}
          </span>
          <ul className="list-disc pl-5 text-sm">
            {type.features.map((f) => (
              <li key={f}>{f}</li>
            ))}
          </ul>
          <span className="text-xs text-[var(--text-secondary)]">典型分布：{type.regions}</span>
        </div>
      </div>
      <p className="text-xs text-[var(--text-secondary)]">观察：热量和降水决定种植业还是畜牧业；人口、市场和技术决定经营规模与商品率。只改动一个条件（如市场远近、降水多少），看类型如何随之改变。</p>
    </>
  );
}

const W = 960;
const H = 400;
const GROUND = 230;

function FarmScene({ type, conditions, name }: { type: FarmType; conditions: Conditions; name: string }) {
  const drops = Math.round(conditions.rain / 100);
  const hot = conditions.heat === 'tropical';
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full rounded-xl" role="img" aria-label={`${name}景观示意`} data-type={type}>
      <rect width={W} height={GROUND} fill={hot ? '#fef3c7' : '#e0f2fe'} />
      <circle cx={80} cy={70} r={hot ? 42 : 30} fill={hot ? '#f97316' : '#facc15'} />
      <g data-testid="rain">
        <ellipse cx={300} cy={60} rx={90} ry={28} fill="#94a3b8" opacity={Math.min(0.9, 0.2 + conditions.rain / 2000)} />
        {Array.from({ length: drops }, (_, k) => (
          <line key={k} x1={230 + ((k * 37) % 150)} x2={224 + ((k * 37) % 150)} y1={95 + ((k * 23) % 40)} y2={112 + ((k * 23) % 40)} stroke="#2563eb" strokeWidth={3} strokeLinecap="round" />
        ))}
      </g>
      <text x={W - 20} y={46} textAnchor="end" fontSize={26} fontWeight={800} fill="#0f172a" stroke="#fff" strokeWidth={5} paintOrder="stroke" className="max-sm:text-[38px]">
        {name}
      </text>
      <rect y={GROUND} width={W} height={H - GROUND} fill="#86efac" />
      {SCENES[type](conditions)}
    </svg>
  );
}

const cow = (x: number, y: number, fill: string, k: number) => (
  <g key={k} transform={`translate(${x} ${y})`}>
    <rect x={-16} y={-12} width={32} height={16} rx={6} fill={fill} stroke="#1f2937" strokeWidth={1.5} />
    <rect x={12} y={-18} width={10} height={10} rx={3} fill={fill} stroke="#1f2937" strokeWidth={1.5} />
    <line x1={-10} x2={-10} y1={4} y2={14} stroke="#1f2937" strokeWidth={3} />
    <line x1={10} x2={10} y1={4} y2={14} stroke="#1f2937" strokeWidth={3} />
  </g>
);

const house = (x: number, y: number, k: number, fill = '#fde68a') => <path key={k} d={`M${x} ${y} v-22 l16 -14 l16 14 v22 Z`} fill={fill} stroke="#78350f" strokeWidth={1.5} />;

const SCENES: Record<FarmType, (c: Conditions) => ReactNode> = {
  rice: (c) => (
    <g data-testid="scene-rice">
      {Array.from({ length: 5 }, (_, row) =>
        Array.from({ length: 8 }, (_, col) => (
          <rect key={`${row}-${col}`} x={20 + col * 118 + (c.land === 'hills' ? row * 18 : 0)} y={GROUND + 8 + row * 32} width={108} height={26} fill="#5eead4" stroke="#15803d" strokeWidth={3} />
        )),
      )}
      {Array.from({ length: 7 }, (_, k) => house(470 + k * 40, GROUND, k))}
      {cow(180, GROUND + 60, '#57534e', 0)}
    </g>
  ),
  grain: () => (
    <g data-testid="scene-grain">
      {Array.from({ length: 4 }, (_, k) => (
        <rect key={k} x={0} y={GROUND + k * 42} width={W} height={40} fill={k % 2 ? '#facc15' : '#eab308'} />
      ))}
      <rect x={560} y={GROUND + 40} width={70} height={36} rx={6} fill="#16a34a" stroke="#14532d" strokeWidth={2} />
      <circle cx={575} cy={GROUND + 80} r={10} fill="#1f2937" />
      <circle cx={618} cy={GROUND + 80} r={10} fill="#1f2937" />
      {[0, 1, 2].map((k) => (
        <rect key={k} x={760 + k * 44} y={GROUND - 110} width={38} height={110} rx={18} fill="#cbd5e1" stroke="#475569" strokeWidth={2} />
      ))}
      <line x1={0} x2={W} y1={GROUND - 2} y2={GROUND - 2} stroke="#475569" strokeWidth={4} strokeDasharray="14 6" />
    </g>
  ),
  ranch: () => (
    <g data-testid="scene-ranch">
      <rect y={GROUND} width={W} height={H - GROUND} fill="#d9f99d" />
      {[0, 1, 2, 3].map((k) => (
        <line key={k} x1={k * 260} x2={k * 260 + 200} y1={GROUND + 30} y2={GROUND + 30} stroke="#92400e" strokeWidth={3} strokeDasharray="2 18" />
      ))}
      {Array.from({ length: 9 }, (_, k) => cow(80 + k * 95, GROUND + 70 + (k % 3) * 28, '#b45309', k))}
      <g transform={`translate(820 ${GROUND})`} stroke="#475569" strokeWidth={3}>
        <line x1={0} y1={0} x2={0} y2={-90} />
        <line x1={-22} y1={-112} x2={22} y2={-68} />
        <line x1={22} y1={-112} x2={-22} y2={-68} />
      </g>
    </g>
  ),
  mixed: () => (
    <g data-testid="scene-mixed">
      {Array.from({ length: 6 }, (_, k) => (
        <rect key={k} x={k * 160} y={GROUND} width={160} height={H - GROUND} fill={k % 2 ? '#bbf7d0' : '#facc15'} stroke="#65a30d" strokeWidth={2} />
      ))}
      {Array.from({ length: 9 }, (_, k) => (
        <ellipse key={k} cx={190 + (k % 3) * 36 + Math.floor(k / 3) * 320} cy={GROUND + 50 + (k % 2) * 40} rx={15} ry={10} fill="#f8fafc" stroke="#334155" strokeWidth={1.5} />
      ))}
      {house(880, GROUND, 0, '#fecaca')}
    </g>
  ),
  dairy: () => (
    <g data-testid="scene-dairy">
      <rect y={GROUND} width={W} height={H - GROUND} fill="#4ade80" />
      {Array.from({ length: 6 }, (_, k) => cow(100 + k * 90, GROUND + 60 + (k % 2) * 40, '#f8fafc', k))}
      <path d={`M640 ${GROUND} v-60 l40 -30 l40 30 v60 Z`} fill="#dc2626" stroke="#7f1d1d" strokeWidth={2} />
      <rect x={760} y={GROUND + 20} width={70} height={32} rx={6} fill="#e2e8f0" stroke="#475569" strokeWidth={2} />
      {[0, 1, 2, 3].map((k) => (
        <rect key={k} x={850 + k * 26} y={GROUND - 60 - (k % 2) * 40} width={22} height={60 + (k % 2) * 40} fill="#64748b" />
      ))}
    </g>
  ),
};
