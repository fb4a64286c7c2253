import { memo, useMemo, useState, type MouseEvent } from 'react';
import { formatFixed } from '../../../lib/format';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import {
  AUTO_CLUSTER,
  CANDIDATES,
  CELL,
  CENTRE,
  CITY,
  EXPRESSWAY_Y,
  FACILITIES,
  FACTOR_KEYS,
  FACTOR_NAMES,
  GRID_CELLS,
  INTERCHANGE,
  RING_RADIUS,
  SERVICE_FRAME,
  factorScores,
  scoreMap,
  siteScore,
  verdict,
  type FacilityKey,
  type Point,
} from './model';

export const ServiceLocationSimulation = framedView('ServiceLocationSimulation', SERVICE_FRAME, ServiceLocationContent);
export default ServiceLocationSimulation;

/** Model → view: 40 px per km, north up. */
const PX = 40;
const W = CITY.width * PX;
const H = CITY.height * PX;
const toView = (p: Point) => ({ x: p.x * PX, y: (CITY.height - p.y) * PX });

function ServiceLocationContent() {
  const [key, setKey] = useState<FacilityKey>('convenience');
  const [site, setSite] = useState<Point>(CANDIDATES[1]);
  const facility = FACILITIES.find((f) => f.key === key) ?? FACILITIES[0];
  const factors = factorScores(facility, site);
  const score = siteScore(facility, site);
  const candidate = CANDIDATES.find((c) => Math.abs(c.x - site.x) < 1e-9 && Math.abs(c.y - site.y) < 1e-9);
  return (
    <>
      <ChoiceButtons label="服务设施" choices={FACILITIES.map((f) => ({ key: f.key, label: f.name, icon: f.icon }))} value={key} onChange={setKey} className="grid grid-cols-3 gap-2 sm:grid-cols-6" />
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <CityMap facilityKey={key} site={site} icon={facility.icon} onPick={setSite} />
      </div>
      <div role="group" aria-label="候选地点" className="flex flex-wrap gap-2 text-sm">
        <span className="self-center text-[var(--text-secondary)]">点击地图选址，或选择：</span>
        {CANDIDATES.map((c) => (
          <button key={c.key} type="button" aria-pressed={candidate?.key === c.key} onClick={() => setSite(c)} className={`rounded-full border px-3 py-1 ${candidate?.key === c.key ? 'border-transparent bg-[var(--accent)] text-white' : 'border-[var(--border-color)] bg-[var(--bg-secondary)]'}`}>
            {c.name}
          </button>
        ))}
      </div>
      <div className="grid gap-3 md:grid-cols-[1fr_2fr]">
        <div className="info-card">
          <span className="info-card-title">{facility.name} · 选址得分</span>
          <span>
            <span className="info-card-value" data-testid="site-score">
              {formatFixed(score)}
            </span>
            <span className="info-card-unit">/100 · {verdict(score)}</span>
          </span>
          <span className="text-xs text-[var(--text-secondary)]">
            距市中心 {formatFixed(Math.hypot(site.x - CENTRE.x, site.y - CENTRE.y), 1)} km
          </span>
        </div>
        <div className="info-card">
          <span className="info-card-title">区位因素（条形越长越有利；括号内为权重）</span>
          {FACTOR_KEYS.filter((k) => facility.weights[k] > 0).map((k) => (
            <div key={k} className="flex items-center gap-2 text-sm">
              <span className="w-24 shrink-0">
                {FACTOR_NAMES[k]}（{formatFixed(facility.weights[k] * 100)}%）
              </span>
              <span className="h-2.5 flex-1 rounded-full bg-[var(--border-color)]">
                <span className="block h-2.5 rounded-full bg-[var(--accent)]" style={{ width: `${factors[k] * 100}%` }} />
              </span>
              <span className="w-8 text-right tabular-nums" data-testid={`factor-${k}`}>
                {formatFixed(factors[k] * 100)}
              </span>
            </div>
          ))}
        </div>
      </div>
      <p className="text-sm text-[var(--text-secondary)]">
        <strong className="text-[var(--text-primary)]">{facility.name}：</strong>
        {facility.rule}地图上越红的地方越适宜。
      </p>
    </>
  );
}

/** Suitability from pale (poor) to red (best). */
function heat(score: number, max: number): string {
  const t = Math.max(0, Math.min(1, score / max));
  const hue = 50 - 45 * t;
  return `hsl(${hue} 90% ${92 - 42 * t}%)`;
}

interface CityMapProps {
  facilityKey: FacilityKey;
  site: Point;
  icon: string;
  onPick: (p: Point) => void;
}

function CityMap({ facilityKey, site, icon, onPick }: CityMapProps) {
  const pick = (e: MouseEvent<SVGSVGElement>) => {
    const box = e.currentTarget.getBoundingClientRect();
    if (box.width === 0) return;
    const x = ((e.clientX - box.left) / box.width) * CITY.width;
    const y = CITY.height - ((e.clientY - box.top) / box.height) * CITY.height;
    // Snap to the middle of a grid cell, inside the map.
    const snap = (v: number, max: number) => Math.min(max - CELL / 2, Math.max(CELL / 2, Math.floor(v / CELL) * CELL + CELL / 2));
    onPick({ x: snap(x, CITY.width), y: snap(y, CITY.height) });
  };
  const s = toView(site);
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full cursor-crosshair rounded-xl" role="img" aria-label="城市地图与选址适宜度" onClick={pick}>
      <HeatLayer facilityKey={facilityKey} />
      <Roads />
      <g transform={`translate(${s.x} ${s.y})`} data-testid="site-marker">
        <circle r={30} fill="#fff" stroke="#0f172a" strokeWidth={3} />
        <text textAnchor="middle" dominantBaseline="central" fontSize={28} className="max-sm:text-[34px]">
          {icon}
        </text>
      </g>
    </svg>
  );
}

const HeatLayer = memo(function HeatLayer({ facilityKey }: { facilityKey: FacilityKey }) {
  const facility = FACILITIES.find((f) => f.key === facilityKey) ?? FACILITIES[0];
  const scores = useMemo(() => scoreMap(facility), [facility]);
  const max = Math.max(...scores);
  return (
    <g data-testid="heat-layer" data-facility={facilityKey}>
      {GRID_CELLS.centres.map((c, i) => {
        const p = toView(c);
        return <rect key={i} x={p.x - (CELL * PX) / 2} y={p.y - (CELL * PX) / 2} width={CELL * PX + 0.5} height={CELL * PX + 0.5} fill={heat(scores[i], max)} />;
      })}
    </g>
  );
});

const LABEL = { fontSize: 18, fontWeight: 700, fill: '#0f172a', stroke: '#fff', strokeWidth: 5, paintOrder: 'stroke' as const, className: 'max-sm:text-[34px]' };

const Roads = memo(function Roads() {
  const c = toView(CENTRE);
  const ey = toView({ x: 0, y: EXPRESSWAY_Y }).y;
  const ic = toView(INTERCHANGE);
  const auto = toView(AUTO_CLUSTER);
  return (
    <g pointerEvents="none">
      <g fill="none" stroke="#64748b" strokeWidth={6} strokeLinecap="round">
        <circle cx={c.x} cy={c.y} r={RING_RADIUS * PX} />
        <line x1={0} x2={W} y1={c.y} y2={c.y} />
        <line x1={c.x} x2={c.x} y1={0} y2={H} />
      </g>
      <line x1={0} x2={W} y1={ey} y2={ey} stroke="#166534" strokeWidth={10} />
      <circle cx={ic.x} cy={ic.y} r={14} fill="#fff" stroke="#166534" strokeWidth={5} />
      <circle cx={c.x} cy={c.y} r={12} fill="#0f172a" />
      <text x={c.x + 18} y={c.y - 14} {...LABEL}>
        市中心
      </text>
      <text x={40} y={ey - 14} {...LABEL}>
        高速公路
      </text>
      <text x={ic.x + 20} y={ey + 30} {...LABEL}>
        出入口
      </text>
      <rect x={auto.x - 16} y={auto.y - 12} width={32} height={24} rx={4} fill="#7c3aed" />
      <text x={auto.x + 22} y={auto.y + 6} {...LABEL}>
        汽车城
      </text>
      <text x={toView({ x: 8, y: 0 }).x} y={toView({ x: 0, y: 12.6 }).y} textAnchor="middle" {...LABEL}>
        居住区
      </text>
      <text x={toView({ x: 15.5, y: 0 }).x} y={toView({ x: 0, y: 13.4 }).y} textAnchor="middle" {...LABEL}>
        居住区
      </text>
      <text x={toView({ x: 8.5, y: 0 }).x} y={toView({ x: 0, y: 3.4 }).y} textAnchor="middle" {...LABEL}>
        居住区
      </text>
    </g>
  );
});
