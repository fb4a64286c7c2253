import { memo, useMemo, useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  DENSITY_RANGE,
  INCOME_RANGE,
  INITIAL_RETAIL,
  PLAIN,
  RETAIL_FRAME,
  SPEED_RANGE,
  centralPlaces,
  marketHexagon,
  retailSummary,
  type OrderResult,
  type Point,
  type RetailState,
} from './model';

export const RetailLocationSimulation = framedView('RetailLocationSimulation', RETAIL_FRAME, RetailLocationContent);
export default RetailLocationSimulation;

/** Model → view: 8 px per km, north up. */
const PX = 8;
const toView = (p: Point) => ({ x: p.x * PX, y: (PLAIN.height - p.y) * PX });

function RetailLocationContent() {
  const [state, setState] = useState<RetailState>(INITIAL_RETAIL);
  const results = useMemo(() => centralPlaces(state), [state]);
  const set = (key: keyof RetailState) => (value: number) => setState((s) => ({ ...s, [key]: value }));
  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <PlainScene results={results} />
      </div>
      <p className="text-sm text-[var(--text-secondary)]" data-testid="retail-summary">
        {retailSummary(results)}
      </p>
      <div className="grid gap-3 md:grid-cols-3">
        <div className="control-panel">
          <SliderControl label="人口密度" {...DENSITY_RANGE} value={state.density} display={`${state.density} 人/km²`} onChange={set('density')} />
        </div>
        <div className="control-panel">
          <SliderControl label="人均收入" {...INCOME_RANGE} value={state.income} display={`${formatFixed(state.income, 1)} 万元/年`} onChange={set('income')} />
        </div>
        <div className="control-panel">
          <SliderControl label="交通速度" {...SPEED_RANGE} value={state.speed} display={`${state.speed} km/h`} onChange={set('speed')} />
        </div>
      </div>
      <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)]">
        <table className="w-full text-sm tabular-nums">
          <thead className="text-left text-xs text-[var(--text-secondary)]">
            <tr>
              <th className="px-3 py-2">等级（例）</th>
              <th className="px-3 py-2">门槛人口</th>
              <th className="px-3 py-2">服务范围</th>
              <th className="px-3 py-2">中心数</th>
              <th className="px-3 py-2">间距</th>
            </tr>
          </thead>
          <tbody>
            {results.map((r) => (
              <tr key={r.order.key} className="border-t border-[var(--border-color)]" data-testid={`order-${r.order.key}`}>
                <td className="px-3 py-2 font-semibold">
                  <span className="mr-1.5 inline-block h-2.5 w-2.5 rounded-full" style={{ backgroundColor: r.order.color }} aria-hidden="true" />
                  {r.order.name}
                  <span className="ml-1 font-normal text-[var(--text-secondary)]">{r.order.example}</span>
                </td>
                <td className="px-3 py-2">{formatFixed(r.threshold / 10000, 1)} 万人</td>
                <td className="px-3 py-2">{formatFixed(r.range, 1)} km</td>
                <td className="px-3 py-2" data-testid={`count-${r.order.key}`}>
                  {r.viable ? r.centres.length : '无法设点'}
                </td>
                <td className="px-3 py-2">{r.viable ? `${formatFixed(r.spacing, 1)} km` : '—'}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <p className="text-xs text-[var(--text-secondary)]">
        观察：某级商品只在服务范围内的人口达到门槛时才能设点；等级越高，门槛越大、服务范围越远，中心越少、相距越远，六边形市场区层层嵌套。
      </p>
    </>
  );
}

function hexPath(r: OrderResult): string {
  return r.centres
    .map((c) =>
      marketHexagon(c, r)
        .map(toView)
        .map((p, i) => `${i ? 'L' : 'M'}${p.x.toFixed(1)} ${p.y.toFixed(1)}`)
        .join(' ') + ' Z',
    )
    .join(' ');
}

const STROKE = { low: 1, middle: 2.5, high: 4 } as const;
const DOT = { low: 3, middle: 7, high: 12 } as const;

const PlainScene = memo(function PlainScene({ results }: { results: readonly OrderResult[] }) {
  const w = PLAIN.width * PX;
  const h = PLAIN.height * PX;
  const ids = useSvgIds('plain');
  return (
    <svg viewBox={`0 0 ${w} ${h}`} className="block h-auto w-full rounded-xl" role="img" aria-label="平原上各级商业中心与六边形市场区">
      <defs>
        <clipPath id={ids.plain}>
          <rect width={w} height={h} />
        </clipPath>
      </defs>
      <rect width={w} height={h} fill="#fef9c3" />
      <g clipPath={`url(#${ids.plain})`} fill="none">
        {results.map((r) =>
          r.viable ? <path key={r.order.key} d={hexPath(r)} stroke={r.order.color} strokeWidth={STROKE[r.order.key]} opacity={0.75} data-testid={`hex-${r.order.key}`} /> : null,
        )}
      </g>
      {results.map((r) =>
        r.viable ? (
          <g key={r.order.key} fill={r.order.color} stroke="#fff" strokeWidth={1.5}>
            {r.centres.map((c) => {
              const p = toView(c);
              return <circle key={`${c.x.toFixed(2)},${c.y.toFixed(2)}`} cx={p.x} cy={p.y} r={DOT[r.order.key]} />;
            })}
          </g>
        ) : null,
      )}
      <ScaleBar />
    </svg>
  );
});

function ScaleBar() {
  const y = PLAIN.height * PX - 18;
  return (
    <g>
      <rect x={12} y={y - 52} width={200} height={64} rx={8} fill="#fff" opacity={0.9} />
      <line x1={24} x2={24 + 20 * PX} y1={y} y2={y} stroke="#1e293b" strokeWidth={3} />
      <text x={24} y={y - 10} fontSize={18} fontWeight={700} fill="#1e293b" className="max-sm:text-[34px]">
        20 km
      </text>
    </g>
  );
}
