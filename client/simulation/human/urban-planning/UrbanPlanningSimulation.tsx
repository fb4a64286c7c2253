import { useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { ChoiceButtons, IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  DIRECTIONS,
  DIRECTION_NAMES,
  INITIAL_PLAN,
  INTAKE_X,
  MAP,
  PLANNING_FRAME,
  RIVER_Y,
  TOWN_RADIUS,
  WATER_TEXT,
  WINDS,
  airExposure,
  bearing,
  planAdvice,
  planScore,
  sitePosition,
  toward,
  waterRisk,
  windOf,
  type Direction,
  type PlanState,
  type WindRegime,
} from './model';

export const UrbanPlanningSimulation = framedView('UrbanPlanningSimulation', PLANNING_FRAME, UrbanPlanningContent);
export default UrbanPlanningSimulation;

/** Model → view: 48 px per km, north up. */
const PX = 48;
const W = (MAP.xMax - MAP.xMin) * PX;
const H = (MAP.yMax - MAP.yMin) * PX;
const vx = (x: number) => (x - MAP.xMin) * PX;
const vy = (y: number) => (MAP.yMax - y) * PX;

function UrbanPlanningContent() {
  const [state, setState] = useState<PlanState>(INITIAL_PLAN);
  const wind = windOf(state.wind);
  const air = airExposure(wind, state.site, state.greenBelt);
  const score = planScore(state);
  return (
    <>
      <ChoiceButtons label="风向类型" choices={WINDS.map((w) => ({ key: w.key, label: w.name, detail: w.detail }))} value={state.wind} onChange={(k) => setState((s) => ({ ...s, wind: k }))} className="grid grid-cols-3 gap-2" />
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <PlanMap state={state} wind={wind} onSite={(d) => setState((s) => ({ ...s, site: d }))} />
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <span className="text-sm text-[var(--text-secondary)]">工业区位置（点击地图上的虚线圈，或选择）：</span>
        <div role="group" aria-label="工业区位置" className="flex flex-wrap gap-1.5">
          {DIRECTIONS.map((d) => (
            <button key={d} type="button" aria-pressed={state.site === d} onClick={() => setState((s) => ({ ...s, site: d }))} className={`rounded-full border px-3 py-1 text-sm ${state.site === d ? SELECTED : IDLE}`}>
              {DIRECTION_NAMES[d]}
            </button>
          ))}
        </div>
        <button type="button" aria-pressed={state.greenBelt} onClick={() => setState((s) => ({ ...s, greenBelt: !s.greenBelt }))} className={`rounded-full border px-3 py-1 text-sm font-semibold ${state.greenBelt ? SELECTED : IDLE}`}>
          绿化隔离带
        </button>
      </div>
      <div className="grid gap-3 sm:grid-cols-3">
        <div className="info-card">
          <span className="info-card-title">居住区受烟尘影响的时间</span>
          <span>
            <span className="info-card-value" data-testid="air-exposure">
              {formatFixed(air * 100)}
            </span>
            <span className="info-card-unit">%</span>
          </span>
        </div>
        <div className="info-card">
          <span className="info-card-title">水污染风险</span>
          <span className="info-card-value" data-testid="water-risk">
            {WATER_TEXT[waterRisk(state.site)]}
          </span>
        </div>
        <div className="info-card">
          <span className="info-card-title">规划得分</span>
          <span>
            <span className="info-card-value" data-testid="plan-score">
              {formatFixed(score)}
            </span>
            <span className="info-card-unit">/100</span>
          </span>
        </div>
      </div>
      <p className="text-sm text-[var(--text-secondary)]" data-testid="plan-advice">
        {planAdvice(state)}
      </p>
    </>
  );
}

const LABEL = { fontSize: 18, fontWeight: 700, stroke: '#fff', strokeWidth: 5, paintOrder: 'stroke' as const, className: 'max-sm:text-[34px]' };

function PlanMap({ state, wind, onSite }: { state: PlanState; wind: WindRegime; onSite: (d: Direction) => void }) {
  const site = sitePosition(state.site);
  const sx = vx(site.x);
  const sy = vy(site.y);
  const len = Math.hypot(site.x, site.y);
  // Green belt: a strip across the line from the site to the town, nearer the town.
  const beltAngle = (Math.atan2(-(site.y / len), site.x / len) * 180) / Math.PI;
  const belt = { x: vx((site.x / len) * (TOWN_RADIUS + 1.2)), y: vy((site.y / len) * (TOWN_RADIUS + 1.2)) };
  const ids = useSvgIds('arrow');
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full rounded-xl" role="img" aria-label="城市功能分区图：风向、河流、居住区与工业区">
      <defs>
        <marker id={ids.arrow} viewBox="0 0 10 10" refX="8" refY="5" markerWidth="5" markerHeight="5" orient="auto">
          <path d="M0 0 L10 5 L0 10 Z" fill="#0369a1" />
        </marker>
      </defs>
      <rect width={W} height={H} fill="#ecfccb" />
      <path d={`M0 ${vy(RIVER_Y) - 20} H${W} V${vy(RIVER_Y) + 20} H0 Z`} fill="#60a5fa" />
      {[-8, -1.5, 5].map((x) => (
        <line key={x} x1={vx(x)} x2={vx(x + 1.6)} y1={vy(RIVER_Y)} y2={vy(RIVER_Y)} stroke="#eff6ff" strokeWidth={4} markerEnd={`url(#${ids.arrow})`} />
      ))}
      <text x={vx(7.5)} y={vy(RIVER_Y) + 48} textAnchor="middle" fill="#1d4ed8" {...LABEL}>
        河流 → 下游
      </text>
      <circle cx={vx(0)} cy={vy(0)} r={TOWN_RADIUS * PX} fill="#fde68a" stroke="#d97706" strokeWidth={3} />
      <text x={vx(0)} y={vy(0.4)} textAnchor="middle" fill="#92400e" {...LABEL}>
        居住区
      </text>
      <g transform={`translate(${vx(INTAKE_X)} ${vy(RIVER_Y)})`}>
        <rect x={-14} y={-34} width={28} height={24} rx={4} fill="#0ea5e9" stroke="#fff" strokeWidth={2} />
        <text y={50} textAnchor="middle" fill="#0369a1" {...LABEL}>
          取水口
        </text>
      </g>
      <Plumes wind={wind} x={sx} y={sy} />
      {state.greenBelt ? <rect x={belt.x - 12} y={belt.y - 90} width={24} height={180} rx={12} fill="#15803d" transform={`rotate(${beltAngle} ${belt.x} ${belt.y})`} data-testid="green-belt" /> : null}
      {DIRECTIONS.map((d) => {
        const p = sitePosition(d);
        const chosen = d === state.site;
        return (
          <g key={d} onClick={() => onSite(d)} className="cursor-pointer" data-testid={`site-${d}`}>
            <circle cx={vx(p.x)} cy={vy(p.y)} r={40} fill={chosen ? '#64748b' : '#ffffff'} fillOpacity={chosen ? 0.95 : 0.5} stroke="#334155" strokeWidth={2.5} strokeDasharray={chosen ? undefined : '8 6'} />
            {chosen ? <Factory x={vx(p.x)} y={vy(p.y)} /> : null}
          </g>
        );
      })}
      <text x={sx} y={sy + 66} textAnchor="middle" fill="#334155" {...LABEL}>
        工业区
      </text>
      <WindRose wind={wind} />
    </svg>
  );
}

function Factory({ x, y }: { x: number; y: number }) {
  return (
    <g transform={`translate(${x} ${y})`} fill="#1e293b">
      <rect x={-22} y={-6} width={44} height={22} />
      <rect x={-16} y={-28} width={8} height={24} />
      <rect x={6} y={-24} width={8} height={20} />
    </g>
  );
}

/** Smoke drifts downwind of the zone, one plume per wind, as long as that wind is frequent. */
function Plumes({ wind, x, y }: { wind: WindRegime; x: number; y: number }) {
  return (
    <g data-testid="plumes">
      {DIRECTIONS.filter((d) => wind.from[d] >= 0.1).map((d) => {
        const u = toward(bearing(d) + 180);
        const l = wind.from[d] * 12 * PX;
        const angle = (Math.atan2(-u.y, u.x) * 180) / Math.PI;
        return <ellipse key={d} cx={x + (u.x * l) / 2} cy={y - (u.y * l) / 2} rx={l / 2} ry={26} fill="#475569" opacity={0.28} transform={`rotate(${angle} ${x + (u.x * l) / 2} ${y - (u.y * l) / 2})`} />;
      })}
    </g>
  );
}

/** Wind rose: each bar points to where the wind comes from, its length its frequency. */
function WindRose({ wind }: { wind: WindRegime }) {
  const cx = W - 92;
  const cy = 100;
  return (
    <g data-testid="wind-rose">
      <circle cx={cx} cy={cy} r={80} fill="#fff" opacity={0.9} stroke="#94a3b8" />
      {DIRECTIONS.map((d) => {
        const u = toward(bearing(d));
        const l = 8 + wind.from[d] * 120;
        return <line key={d} x1={cx} y1={cy} x2={cx + u.x * l} y2={cy - u.y * l} stroke="#0369a1" strokeWidth={10} strokeLinecap="round" />;
      })}
      <text x={cx} y={cy - 56} textAnchor="middle" fill="#0f172a" {...LABEL}>
        北
      </text>
      <text x={cx} y={cy + 112} textAnchor="middle" fill="#0f172a" {...LABEL}>
        风向频率
      </text>
    </g>
  );
}
