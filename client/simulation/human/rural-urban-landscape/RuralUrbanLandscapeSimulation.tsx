import { memo, useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { framedView } from '../../shared/SceneFrame';
import {
  INITIAL_LANDSCAPE,
  LANDSCAPE_FRAME,
  LAND_USE,
  TRANSECT_KM,
  URBANISATION_RANGE,
  placeAt,
  transectSummary,
  urbanRadius,
  type LandUse,
  type LandscapeState,
} from './model';

export const RuralUrbanLandscapeSimulation = framedView('RuralUrbanLandscapeSimulation', LANDSCAPE_FRAME, RuralUrbanLandscapeContent);
export default RuralUrbanLandscapeSimulation;

/** Model → view: 48 px per km along the transect; 5 px per storey (heights exaggerated). */
const PX = 48;
const STOREY = 8;
const W = TRANSECT_KM * PX;
const GROUND = 330;
const H = 420;
const BIN = 0.5;

function RuralUrbanLandscapeContent() {
  const [state, setState] = useState<LandscapeState>(INITIAL_LANDSCAPE);
  const here = placeAt(state.position, state.urbanisation);
  const summary = transectSummary(state.urbanisation);
  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <TransectScene urbanisation={state.urbanisation} position={state.position} />
      </div>
      <div className="flex flex-wrap gap-x-4 gap-y-1 text-sm" aria-label="用地图例">
        {Object.values(LAND_USE).map((l) => (
          <span key={l.name} className="flex items-center gap-1.5">
            <span className="h-3 w-5 rounded-sm" style={{ backgroundColor: l.color }} aria-hidden="true" />
            {l.name}
          </span>
        ))}
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="城镇化率" {...URBANISATION_RANGE} value={state.urbanisation} display={`${state.urbanisation}%`} onChange={(v) => setState((s) => ({ ...s, urbanisation: v }))} />
        </div>
        <div className="control-panel">
          <SliderControl label="观察位置（距市中心）" min={0} max={TRANSECT_KM} step={0.5} value={state.position} display={`${formatFixed(state.position, 1)} km`} onChange={(v) => setState((s) => ({ ...s, position: v }))} />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-5">
        <Card title="观察点用地" value={LAND_USE[here.landUse].name} testId="land-use" />
        <Card title="建筑密度" value={formatFixed(here.buildingDensity)} unit="%" testId="building-density" />
        <Card title="平均层数" value={formatFixed(here.storeys)} unit="层" testId="storeys" />
        <Card title="绿地与植被覆盖率" value={formatFixed(here.greenCover)} unit="%" testId="green-cover" />
        <Card title="耕地比例" value={formatFixed(here.cropland)} unit="%" testId="cropland" />
      </div>
      <p className="text-sm text-[var(--text-secondary)]" data-testid="transect-summary">
        整条剖面：建成区伸展 {formatFixed(summary.builtUpKm, 1)} km，平均建筑密度 {formatFixed(summary.meanDensity)}%，平均植被覆盖率 {formatFixed(summary.meanGreen)}%，耕地 {formatFixed(summary.meanCropland)}%。
        观察：由市中心向乡村，建筑由高密变得低矮稀疏，绿地和农田增多；城镇化率提高时，城区向外扩张，城乡结合部外移，耕地变为建设用地。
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

const LABEL = { fontSize: 18, fontWeight: 700, stroke: '#fff', strokeWidth: 5, paintOrder: 'stroke' as const, className: 'max-sm:text-[34px]' };

const TransectScene = memo(function TransectScene({ urbanisation, position }: { urbanisation: number; position: number }) {
  const bins = Array.from({ length: TRANSECT_KM / BIN }, (_, k) => (k + 0.5) * BIN);
  const edge = Math.min(TRANSECT_KM, urbanRadius(urbanisation));
  const mx = position * PX;
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full rounded-xl" role="img" aria-label="由市中心到乡村的景观剖面">
      <rect width={W} height={GROUND} fill="#e0f2fe" />
      <g data-testid="transect">
        {bins.map((x) => (
          <Bin key={x} x={x} place={placeAt(x, urbanisation)} />
        ))}
      </g>
      {/* Land-use strip under the ground line. */}
      {bins.map((x) => (
        <rect key={x} x={(x - BIN / 2) * PX} y={GROUND} width={BIN * PX + 0.5} height={30} fill={LAND_USE[placeAt(x, urbanisation).landUse].color} />
      ))}
      <g fontSize={16}>
        {[0, 5, 10, 15, 20].map((km) => (
          <text key={km} x={km * PX + (km === 0 ? 4 : km === TRANSECT_KM ? -4 : 0)} y={GROUND + 56} textAnchor={km === 0 ? 'start' : km === TRANSECT_KM ? 'end' : 'middle'} fill="#334155" className="max-sm:text-[34px]">
            {km} km
          </text>
        ))}
      </g>
      <line x1={edge * PX} x2={edge * PX} y1={40} y2={GROUND} stroke="#7c3aed" strokeWidth={3} strokeDasharray="10 8" />
      <text x={Math.min(W - 130, edge * PX + 8)} y={36} fill="#6d28d9" {...LABEL}>
        建成区边缘
      </text>
      <text x={12} y={36} fill="#0f172a" {...LABEL}>
        市中心
      </text>
      <text x={W - 12} y={GROUND - 150} textAnchor="end" fill="#166534" {...LABEL}>
        乡村 →
      </text>
      <g data-testid="observer">
        <line x1={mx} x2={mx} y1={60} y2={GROUND + 30} stroke="#0f172a" strokeWidth={3} />
        <path d={`M${mx - 12} ${GROUND + 44} L${mx + 12} ${GROUND + 44} L${mx} ${GROUND + 30} Z`} fill="#0f172a" />
      </g>
    </svg>
  );
});

/** Half a kilometre of landscape: towers, houses or fields with trees, by the place's numbers. */
function Bin({ x, place }: { x: number; place: ReturnType<typeof placeAt> }) {
  const left = (x - BIN / 2) * PX;
  const width = BIN * PX;
  const built = (width * place.buildingDensity) / 50;
  const height = place.storeys * STOREY;
  const field = place.cropland > 30;
  const trees = Math.round((place.greenCover / 100) * 3);
  const colour: Record<LandUse, string> = { cbd: '#475569', residential: '#94a3b8', fringe: '#cbd5e1', rural: '#fcd34d' };
  return (
    <g>
      {field ? <rect x={left} y={GROUND - 6} width={width} height={6} fill="#84cc16" /> : null}
      {Array.from({ length: trees }, (_, k) => (
        <circle key={k} cx={left + ((k + 0.5) * width) / trees} cy={GROUND - 10} r={5} fill="#16a34a" />
      ))}
      {place.landUse === 'rural' && Math.round(x / BIN) % 5 === 2 ? <path d={`M${left + 6} ${GROUND} v-12 l8 -8 l8 8 v12 Z`} fill="#fde68a" stroke="#92400e" strokeWidth={1.2} /> : null}
      {built >= 1.5 ? <rect x={left + (width - built) / 2} y={GROUND - height} width={built} height={height} fill={colour[place.landUse]} stroke="#334155" strokeWidth={0.8} /> : null}
    </g>
  );
}
