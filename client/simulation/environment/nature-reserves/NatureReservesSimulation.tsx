import { useRef, useState, type PointerEvent } from 'react';
import { ChoiceButtons, IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import {
  ACTIVITIES,
  CENTRE,
  MAP,
  NATURE_RESERVES_FRAME,
  ZONES,
  ZONE_ORDER,
  ZONE_SHAPES,
  activityOf,
  allowed,
  verdict,
  zoneAt,
  type ActivityKey,
  type ZoneKey,
} from './model';

export const NatureReservesSimulation = framedView('NatureReservesSimulation', NATURE_RESERVES_FRAME, NatureReservesContent);
export default NatureReservesSimulation;

/** Model → view: 15 px per km, north up. */
const PX = 15;
const W = MAP.width * PX;
const H = MAP.height * PX;
const vx = (x: number) => x * PX;
const vy = (y: number) => (MAP.height - y) * PX;

/** Where a zone's name sits (south of the centre, within its ring) and where a token dropped on it by button goes (north). */
const LABEL_AT: Readonly<Record<ZoneKey, { x: number; y: number }>> = {
  core: { x: CENTRE.x, y: CENTRE.y - 1.5 },
  buffer: { x: CENTRE.x, y: CENTRE.y - 8.4 },
  experimental: { x: CENTRE.x, y: CENTRE.y - 14 },
  outside: { x: 7.5, y: 2 },
};
const DROP_AT: Readonly<Record<ZoneKey, { x: number; y: number }>> = {
  core: { x: CENTRE.x, y: CENTRE.y + 2.5 },
  buffer: { x: CENTRE.x, y: CENTRE.y + 8 },
  experimental: { x: CENTRE.x, y: CENTRE.y + 13.5 },
  outside: { x: 54, y: 32 },
};

function NatureReservesContent() {
  const [activityKey, setActivityKey] = useState<ActivityKey>('tourism');
  const [spot, setSpot] = useState(DROP_AT.buffer);
  const activity = activityOf(activityKey);
  const zone = zoneAt(spot.x, spot.y);
  const ok = allowed(activity, zone);
  return (
    <>
      <ChoiceButtons
        label="选择一项活动"
        choices={ACTIVITIES.map((a) => ({ key: a.key, label: a.name, icon: a.icon }))}
        value={activityKey}
        onChange={setActivityKey}
        className="grid grid-cols-2 gap-2 sm:grid-cols-4"
      />
      <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <ReserveMap activityKey={activityKey} spot={spot} onSpot={setSpot} />
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <span className="text-sm text-[var(--text-secondary)]">把活动拖到图中任一分区，或放到：</span>
        <div role="group" aria-label="活动放到的分区" className="flex flex-wrap gap-1.5">
          {ZONE_ORDER.map((z) => (
            <button key={z} type="button" aria-pressed={zone === z} onClick={() => setSpot(DROP_AT[z])} className={`rounded-full border px-3 py-1 text-sm ${zone === z ? SELECTED : IDLE}`}>
              {ZONES[z].name}
            </button>
          ))}
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-3">
        <div className="info-card">
          <span className="info-card-title">活动所在分区</span>
          <span className="info-card-value" data-testid="spot-zone">
            {ZONES[zone].name}
          </span>
        </div>
        <div className="info-card">
          <span className="info-card-title">是否允许</span>
          <span className={`info-card-value ${ok ? 'text-green-700 dark:text-green-400' : 'text-red-700 dark:text-red-400'}`} data-testid="spot-verdict">
            {ok ? '✓ 允许' : '✗ 禁止'}
          </span>
        </div>
        <div className="info-card">
          <span className="info-card-title">最里可到</span>
          <span className="info-card-value">{ZONES[activity.innermost].name}</span>
        </div>
      </div>
      <p className="text-sm text-[var(--text-secondary)]" data-testid="spot-text">
        {verdict(activity, zone)} 观察：越往里限制越严，里层允许的活动外层都允许；采伐、放牧、建厂在保护区各区都被禁止。
      </p>
    </>
  );
}

// A phone shows the 900-wide map at about a third of its size: its labels are set larger there.
const LABEL = { fontSize: 20, fontWeight: 800, paintOrder: 'stroke' as const, strokeWidth: 5, className: 'max-sm:text-[30px]' };

function ReserveMap({ activityKey, spot, onSpot }: { activityKey: ActivityKey; spot: { x: number; y: number }; onSpot: (p: { x: number; y: number }) => void }) {
  const svgRef = useRef<SVGSVGElement>(null);
  const dragging = useRef(false);
  const activity = activityOf(activityKey);
  const toModel = (e: PointerEvent) => {
    const ctm = svgRef.current?.getScreenCTM?.();
    if (!ctm) return;
    const p = new DOMPoint(e.clientX, e.clientY).matrixTransform(ctm.inverse());
    onSpot({ x: Math.min(MAP.width - 1.5, Math.max(1.5, p.x / PX)), y: Math.min(MAP.height - 1.5, Math.max(1.5, MAP.height - p.y / PX)) });
  };
  return (
    <svg
      ref={svgRef}
      viewBox={`0 0 ${W} ${H}`}
      className="mx-auto block h-auto max-h-[64vh] w-full cursor-pointer touch-none select-none rounded-xl"
      role="img"
      aria-label="自然保护区功能分区图：核心区、缓冲区、实验区由内向外嵌套"
      onPointerDown={(e) => {
        dragging.current = true;
        e.currentTarget.setPointerCapture?.(e.pointerId);
        toModel(e);
      }}
      onPointerMove={(e) => dragging.current && toModel(e)}
      onPointerUp={() => (dragging.current = false)}
      onPointerCancel={() => (dragging.current = false)}
    >
      <rect width={W} height={H} fill={ZONES.outside.fill} />
      {(['experimental', 'buffer', 'core'] as const).map((z) => (
        <ellipse key={z} cx={vx(CENTRE.x)} cy={vy(CENTRE.y)} rx={ZONE_SHAPES[z].rx * PX} ry={ZONE_SHAPES[z].ry * PX} fill={ZONES[z].fill} stroke="#14532d" strokeWidth={2} data-testid={`zone-${z}`} />
      ))}
      {ZONE_ORDER.map((z) => {
        const yes = allowed(activity, z);
        return (
          <text key={z} x={vx(LABEL_AT[z].x)} y={vy(LABEL_AT[z].y)} textAnchor="middle" fill={ZONES[z].ink} stroke={ZONES[z].fill} {...LABEL} data-testid={`mark-${z}`}>
            {ZONES[z].name} {yes ? '✓' : '✗'}
          </text>
        );
      })}
      <g transform={`translate(${vx(spot.x)} ${vy(spot.y)})`} data-testid="token" pointerEvents="none">
        <circle r={26} fill="#ffffff" stroke={allowed(activity, zoneAt(spot.x, spot.y)) ? '#15803d' : '#dc2626'} strokeWidth={5} />
        <text y={10} textAnchor="middle" fontSize={28}>
          {activity.icon}
        </text>
      </g>
      <g transform={`translate(${W - 70} 24)`}>
        <line x1={-100} x2={-100 + 10 * PX} y1={0} y2={0} stroke="#78350f" strokeWidth={3} />
        <text x={-100 + 5 * PX} y={24} textAnchor="middle" fontSize={17} fill="#78350f" className="max-sm:text-[28px]">
          10 千米
        </text>
      </g>
    </svg>
  );
}
