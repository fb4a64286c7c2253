import { useCallback, useRef, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { clamp } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import {
  INITIAL_SHIP,
  MARGINS,
  MARINE_RIGHTS_FRAME,
  SHIP_MAX,
  SHIP_MIN,
  WATER_ZONES,
  distanceText,
  marginOf,
  seabedAt,
  seabedDepth,
  shelfLimit,
  stepShip,
  waterZoneAt,
  type Margin,
  type MarginKey,
} from './model';

export const MarineRightsSimulation = framedView('MarineRightsSimulation', MARINE_RIGHTS_FRAME, MarineRightsContent);
export default MarineRightsSimulation;

/** The coast (landward edge of the internal waters), n mile from the baseline. */
const COAST = -12;

/** Model → view: one linear scale per strip, n mile → px; depth m → px. */
interface Strip {
  from: number;
  to: number;
}
const W = 1000;
const PAD = 20;
const MAIN: Strip = { from: -40, to: 400 };
const ZOOM: Strip = { from: -20, to: 40 };
const toX = (s: Strip, d: number) => PAD + ((d - s.from) * (W - 2 * PAD)) / (s.to - s.from);
const fromX = (s: Strip, x: number) => s.from + ((x - PAD) * (s.to - s.from)) / (W - 2 * PAD);

const ZOOM_TOP = 64;
const ZOOM_SEA = 92;
const ZOOM_BOTTOM = 150;
const BAR_TOP = 214;
const SEA_Y = 262;
const DEPTH_PX = 0.04; // px per metre of depth
const toY = (depthM: number) => SEA_Y + 8 + depthM * DEPTH_PX;

const LABEL = { fontSize: 18, fontWeight: 700 } as const;

function MarineRightsContent() {
  const [ship, setShip] = useState(INITIAL_SHIP);
  const [marginKey, setMarginKey] = useState<MarginKey>('wide');
  const margin = marginOf(marginKey);
  const zone = waterZoneAt(ship);
  const seabed = seabedAt(ship, margin);
  const limit = shelfLimit(margin);
  const moveTo = useCallback((d: number) => setShip(clamp(Math.round(d), SHIP_MIN, SHIP_MAX)), []);

  return (
    <>
      <ChoiceButtons
        label="大陆边缘宽度"
        choices={MARGINS.map((m) => ({ key: m.key, label: m.name, detail: m.detail }))}
        value={marginKey}
        onChange={setMarginKey}
        className="grid grid-cols-3 gap-2"
      />
      <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <Section ship={ship} margin={margin} onMove={moveTo} />
      </div>
      <div className="control-panel">
        <SliderControl label="船舶距领海基线（海里）" value={ship} min={SHIP_MIN} max={SHIP_MAX} display={`${ship} 海里`} onChange={moveTo} />
        <p className="mt-1 text-xs text-[var(--text-secondary)]">拖动图中的船，或选中船后按方向键（按住 Shift 走得更快）。负值表示在基线向陆一侧的内水。</p>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <div className="info-card">
          <span className="info-card-title">船舶所在海域</span>
          <span className="info-card-value" data-testid="ship-zone">
            {zone.name}
          </span>
          <span className="text-xs text-[var(--text-secondary)]">{distanceText(ship)}</span>
        </div>
        <div className="info-card">
          <span className="info-card-title">沿海国的权利</span>
          <span className="text-sm font-semibold" data-testid="ship-rights">
            {zone.rights}
          </span>
        </div>
        <div className="info-card">
          <span className="info-card-title">外国船舶</span>
          <span className="text-sm font-semibold">{zone.others}</span>
        </div>
        <div className="info-card">
          <span className="info-card-title">脚下海床</span>
          <span className="text-sm font-semibold" data-testid="ship-seabed">
            {seabed.name}
          </span>
          <span className="text-xs text-[var(--text-secondary)]">{seabed.rights}</span>
        </div>
      </div>
      <p className="text-sm text-[var(--text-secondary)]">
        观察：各海域都从领海基线量起，由内向外权利逐级减弱。大陆架说的是海床：本图中法律上的大陆架外缘在 {limit} 海里
        {limit > 200 ? '，超出200海里的部分上覆水域仍是公海' : '，自然延伸不足200海里也可主张到200海里'}。
      </p>
    </>
  );
}

interface SectionProps {
  ship: number;
  margin: Margin;
  onMove: (d: number) => void;
}

function Section({ ship, margin, onMove }: SectionProps) {
  const svgRef = useRef<SVGSVGElement>(null);
  const dragStrip = useRef<Strip | null>(null);
  const limit = shelfLimit(margin);

  const pointerToModel = (e: PointerEvent, strip: Strip) => {
    const svg = svgRef.current;
    const ctm = svg?.getScreenCTM?.();
    if (!svg || !ctm) return;
    const pt = new DOMPoint(e.clientX, e.clientY).matrixTransform(ctm.inverse());
    onMove(fromX(strip, pt.x));
  };
  const down = (strip: Strip) => (e: PointerEvent<SVGGElement>) => {
    dragStrip.current = strip;
    e.currentTarget.setPointerCapture?.(e.pointerId);
    pointerToModel(e, strip);
  };
  const move = (e: PointerEvent<SVGGElement>) => {
    if (dragStrip.current) pointerToModel(e, dragStrip.current);
  };
  const up = () => {
    dragStrip.current = null;
  };
  const key = (e: KeyboardEvent) => {
    const dir = e.key === 'ArrowRight' || e.key === 'ArrowUp' ? 1 : e.key === 'ArrowLeft' || e.key === 'ArrowDown' ? -1 : 0;
    if (dir !== 0) onMove(stepShip(ship, dir, e.shiftKey));
    else if (e.key === 'Home') onMove(SHIP_MIN);
    else if (e.key === 'End') onMove(SHIP_MAX);
    else return;
    e.preventDefault();
  };

  const bands = WATER_ZONES.map((z, i) => ({ zone: z, inner: i === 0 ? COAST : WATER_ZONES[i - 1].outer, outer: Number.isFinite(z.outer) ? z.outer : 1000 }));
  const seabedPath = (() => {
    const pts: string[] = [];
    for (let d = 0; d <= MAIN.to; d += 2) pts.push(`${toX(MAIN, d).toFixed(1)},${toY(seabedDepth(d, margin)).toFixed(1)}`);
    return `M${toX(MAIN, COAST)},${SEA_Y} L${pts.join(' L')} L${toX(MAIN, MAIN.to)},${toY(5200)} L${toX(MAIN, COAST)},${toY(5200)} Z`;
  })();
  const shelfPts: string[] = [];
  for (let d = 12; d <= limit; d += 2) shelfPts.push(`${toX(MAIN, d).toFixed(1)},${toY(seabedDepth(d, margin)).toFixed(1)}`);
  const shipInZoom = ship >= ZOOM.from && ship <= ZOOM.to;

  return (
    <svg ref={svgRef} viewBox={`0 0 ${W} 560`} className="block h-auto w-full min-w-[640px] touch-none select-none" role="img" aria-label="领海基线向海一侧各海域的剖面，按海里比例绘制">
      {/* Close-up of the first 40 n mile. */}
      <text x={PAD} y={40} fontSize={20} fontWeight={800} fill="currentColor">
        近岸放大（0—40海里）
      </text>
      <g onPointerDown={down(ZOOM)} onPointerMove={move} onPointerUp={up} onPointerCancel={up} className="cursor-ew-resize" data-testid="zoom-strip">
        <rect x={PAD} y={ZOOM_TOP} width={toX(ZOOM, COAST) - PAD} height={ZOOM_BOTTOM - ZOOM_TOP} fill="#a3e635" />
        <text x={(PAD + toX(ZOOM, COAST)) / 2} y={ZOOM_BOTTOM - 14} textAnchor="middle" fill="#365314" {...LABEL}>
          陆地
        </text>
        {bands.map(({ zone, inner, outer }) => {
          const x0 = toX(ZOOM, Math.max(inner, ZOOM.from));
          const x1 = toX(ZOOM, Math.min(outer, ZOOM.to));
          if (x1 <= x0) return null;
          return (
            <g key={zone.key}>
              <rect x={x0} y={ZOOM_SEA} width={x1 - x0} height={ZOOM_BOTTOM - ZOOM_SEA} fill={zone.color} />
              <text x={(x0 + x1) / 2} y={ZOOM_BOTTOM - 16} textAnchor="middle" fill="#fff" {...LABEL}>
                {zone.name}
                {zone.key === 'eez' ? ' →' : ''}
              </text>
            </g>
          );
        })}
        <rect x={toX(ZOOM, COAST)} y={ZOOM_TOP} width={toX(ZOOM, ZOOM.to) - toX(ZOOM, COAST)} height={ZOOM_SEA - ZOOM_TOP} fill="#e0f2fe" />
        <line x1={toX(ZOOM, 0)} x2={toX(ZOOM, 0)} y1={ZOOM_TOP - 4} y2={ZOOM_BOTTOM + 4} stroke="#dc2626" strokeWidth={3} strokeDasharray="6 4" />
        {[0, 12, 24, 36].map((d) => (
          <g key={d}>
            <line x1={toX(ZOOM, d)} x2={toX(ZOOM, d)} y1={ZOOM_BOTTOM} y2={ZOOM_BOTTOM + 8} stroke="currentColor" strokeWidth={2} />
            <text x={toX(ZOOM, d)} y={ZOOM_BOTTOM + 26} textAnchor="middle" fontSize={16} fill="currentColor">
              {d}
            </text>
          </g>
        ))}
        <text x={toX(ZOOM, 0) + 8} y={ZOOM_TOP + 20} fill="#b91c1c" {...LABEL}>
          领海基线
        </text>
        {shipInZoom ? <Ship x={toX(ZOOM, ship)} y={ZOOM_SEA} /> : null}
      </g>
      {/* Which stretch of the full section the close-up shows. */}
      <path
        d={`M${PAD} ${ZOOM_BOTTOM + 34} L${toX(MAIN, ZOOM.from)} ${BAR_TOP - 4} M${W - PAD} ${ZOOM_BOTTOM + 34} L${toX(MAIN, ZOOM.to)} ${BAR_TOP - 4}`}
        stroke="#94a3b8"
        strokeDasharray="4 4"
        fill="none"
      />
      <text x={W - PAD} y={40} textAnchor="end" fontSize={20} fontWeight={800} fill="currentColor">
        下：全剖面（水平按比例，深度夸大）
      </text>

      <g onPointerDown={down(MAIN)} onPointerMove={move} onPointerUp={up} onPointerCancel={up} className="cursor-ew-resize" data-testid="main-strip">
        <rect x={PAD} y={BAR_TOP} width={W - 2 * PAD} height={toY(5200) - BAR_TOP} fill="transparent" />
        {bands.map(({ zone, inner, outer }) => {
          const x0 = toX(MAIN, Math.max(inner, MAIN.from));
          const x1 = toX(MAIN, Math.min(outer, MAIN.to));
          return <rect key={zone.key} x={x0} y={BAR_TOP} width={x1 - x0} height={SEA_Y - BAR_TOP} fill={zone.color} data-testid={`band-${zone.key}`} />;
        })}
        <text x={toX(MAIN, 112)} y={SEA_Y - 16} textAnchor="middle" fill="#fff" {...LABEL}>
          专属经济区（≤200海里）
        </text>
        <text x={toX(MAIN, 300)} y={SEA_Y - 16} textAnchor="middle" fill="#fff" {...LABEL}>
          公海
        </text>
        <rect x={PAD} y={BAR_TOP} width={toX(MAIN, COAST) - PAD} height={toY(5200) - BAR_TOP} fill="#a3e635" />
        <rect x={toX(MAIN, COAST)} y={SEA_Y} width={toX(MAIN, MAIN.to) - toX(MAIN, COAST)} height={toY(5200) - SEA_Y} fill="#bae6fd" />
        <path d={seabedPath} fill="#a8a29e" />
        <polyline points={shelfPts.join(' ')} fill="none" stroke="#b45309" strokeWidth={8} strokeLinecap="round" data-testid="legal-shelf" />
        <line x1={toX(MAIN, limit)} x2={toX(MAIN, limit)} y1={SEA_Y} y2={toY(5200)} stroke="#b45309" strokeWidth={2} strokeDasharray="6 4" />
        <text x={toX(MAIN, Math.min(limit, 330)) - 6} y={toY(4600)} textAnchor="end" fill="#78350f" stroke="#fff7ed" strokeWidth={4} paintOrder="stroke" {...LABEL}>
          大陆架（法律）外缘 {limit} 海里
        </text>
        <text x={toX(MAIN, 330)} y={toY(1600)} textAnchor="middle" fill="#0c4a6e" {...LABEL}>
          海水
        </text>
        {limit < MAIN.to ? (
          <text x={toX(MAIN, (limit + MAIN.to) / 2)} y={toY(5050)} textAnchor="middle" fill="#1c1917" {...LABEL}>
            国际海底区域
          </text>
        ) : null}
        {[0, 12, 24, 100, 200, 300, 350, 400].map((d) => (
          <g key={d}>
            <line x1={toX(MAIN, d)} x2={toX(MAIN, d)} y1={toY(5200)} y2={toY(5200) + 8} stroke="currentColor" strokeWidth={2} />
            {d === 12 ? null : (
              <text x={toX(MAIN, d)} y={toY(5200) + 26} textAnchor="middle" fontSize={16} fill="currentColor">
                {d}
              </text>
            )}
          </g>
        ))}
        <text x={W - PAD} y={toY(5200) + 48} textAnchor="end" fontSize={16} fill="currentColor">
          距领海基线（海里）
        </text>
        <Ship x={toX(MAIN, ship)} y={SEA_Y} />
      </g>
      {/* The ship is one keyboard target; its value is the distance. */}
      <rect
        x={toX(MAIN, ship) - 24}
        y={SEA_Y - 34}
        width={48}
        height={40}
        fill="transparent"
        tabIndex={0}
        role="slider"
        aria-label="船舶位置（距领海基线，海里）"
        aria-valuemin={SHIP_MIN}
        aria-valuemax={SHIP_MAX}
        aria-valuenow={ship}
        aria-valuetext={distanceText(ship)}
        onKeyDown={key}
        className="outline-none focus-visible:stroke-amber-400 focus-visible:[stroke-width:4]"
        pointerEvents="none"
        data-testid="ship"
      />
    </svg>
  );
}

/** A small ship whose waterline sits at (x, y). */
function Ship({ x, y }: { x: number; y: number }) {
  return (
    <g transform={`translate(${x} ${y})`} className="cursor-grab">
      <path d="M-22 -10 L22 -10 L14 4 L-14 4 Z" fill="#f97316" stroke="#7c2d12" strokeWidth={2} />
      <rect x={-8} y={-24} width={14} height={14} fill="#fff7ed" stroke="#7c2d12" strokeWidth={2} />
      <line x1={0} x2={0} y1={-34} y2={-24} stroke="#7c2d12" strokeWidth={2} />
    </g>
  );
}
