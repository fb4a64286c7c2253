import {
  FlowingDashes,
  Particles,
  Pulse,
  ReadoutPanel,
  SCENE_TEXT,
  readingText,
  readoutLines,
  type LabSceneContentProps,
} from '../../shared/lab';
import { pt, type Point } from '../../shared/lab/geometry';
import { StandaloneLab, type LayeredLab } from '../standalone/StandaloneLab';
import {
  AQUIFER,
  CHAMBER,
  CLOUD_CONFIG,
  REST_TABLE_Y,
  ROCK_BASE_Y,
  TANK,
  TANK_WATER,
  cloudBody,
  densityCentreLine,
  densityOutline,
  dropletAt,
  freezeGeometry,
  rainStreaks,
  type TankPoint,
  CONE_CONFIG,
  DELTA_CONFIG,
  DENSITY_CONFIG,
  FREEZE_CONFIG,
  LAND_PATH,
  OROGRAPHIC_CONFIG,
  RIVER_PATH,
  SEA_TOP,
  WELL_BOTTOM,
  WELL_X,
  cloudReadings,
  cloudState,
  coneGeometry,
  coneReadings,
  coneState,
  deltaGeometry,
  deltaReadings,
  deltaState,
  densityReadings,
  densityState,
  dropletCount,
  dropletRadius,
  freezeReadings,
  freezeState,
  orographicGeometry,
  orographicReadings,
  orographicState,
  type CloudKey,
  type CloudState,
  type ConeKey,
  type ConeState,
  type DeltaKey,
  type DeltaState,
  type DensityKey,
  type DensityState,
  type FreezeKey,
  type FreezeState,
  type OrographicKey,
  type OrographicState,
} from './model';

const bold = { fontWeight: 900 } as const;

// ---- Cloud condensation ----

function CloudBackdrop() {
  const { left, top, right, floor } = CHAMBER;
  return <rect x={left} y={top} width={right - left} height={floor - top} rx={38} fill="#e0f2fe" fillOpacity={0.08} stroke="#bae6fd" strokeWidth={3} />;
}

function CloudScene({ state }: LabSceneContentProps<CloudKey, CloudState>) {
  const body = cloudBody(state.water);
  const count = dropletCount(state.nuclei);
  const shade = 0.25 + 0.55 * (state.density / 100);
  return (
    <>
      {/* Cooling coil along the chamber floor. */}
      <FlowingDashes d={`M${CHAMBER.left + 30} ${CHAMBER.floor - 14} H${CHAMBER.right - 30}`} stroke="#7dd3fc" strokeWidth={5} dash={[14, 10]} dur={1.6} opacity={0.7} />
      {body ? (
        <g data-cloud-body="">
          <ellipse cx={body.cx} cy={body.cy} rx={body.rx} ry={body.ry} fill="#e0f2fe" opacity={shade} />
          <ellipse cx={body.cx - 0.35 * body.rx} cy={body.cy - 0.35 * body.ry} rx={0.55 * body.rx} ry={0.75 * body.ry} fill="#f8fafc" opacity={0.6 * shade} />
          <ellipse cx={body.cx + 0.3 * body.rx} cy={body.cy - 0.25 * body.ry} rx={0.5 * body.rx} ry={0.7 * body.ry} fill="#f8fafc" opacity={0.5 * shade} />
          {Array.from({ length: count }, (_, m) => {
            const p = dropletAt(body, m, count);
            return <circle key={m} cx={p.x} cy={p.y} r={dropletRadius(state.water, state.nuclei, m)} fill="#0ea5e9" opacity={0.7} />;
          })}
        </g>
      ) : (
        <text x={460} y={190} textAnchor="middle" fill="#bae6fd" fontSize={SCENE_TEXT} style={bold}>
          未饱和：水汽仍以气态存在
        </text>
      )}
      {body && state.rain
        ? rainStreaks(body).map((r, k) => (
            <line key={k} x1={r.x} y1={r.y1} x2={r.x - 4} y2={r.y2} stroke="#38bdf8" strokeWidth={3} opacity={0.8}>
              <Pulse attr="y2" from={r.y1 + 6} to={r.y2} dur={1.1} begin={0.07 * k} returns={false} />
            </line>
          ))
        : null}
      <ReadoutPanel
        x={560}
        y={16}
        width={330}
        height={74}
        stroke="#1d4ed8"
        lineY={[30, 58]}
        lines={readoutLines(cloudReadings(state).slice(1, 3), ['#dbeafe', '#bae6fd'])}
      />
    </>
  );
}

const CLOUD_LAB: LayeredLab<CloudKey, CloudState> = {
  config: CLOUD_CONFIG,
  derive: cloudState,
  readings: cloudReadings,
  Scene: CloudScene,
  Backdrop: CloudBackdrop,
};

export function CloudLab() {
  return <StandaloneLab lab={CLOUD_LAB} />;
}

// ---- Orographic rain ----

function OrographicBackdrop({ state }: LabSceneContentProps<OrographicKey, OrographicState>) {
  const g = orographicGeometry(state.height, state.rain);
  return <path d={g.mountain} fill="#57534e" stroke="#d6d3d1" strokeWidth={3} strokeLinejoin="round" />;
}

function OrographicScene({ values, state }: LabSceneContentProps<OrographicKey, OrographicState>) {
  const { rain, shadow } = state;
  const g = orographicGeometry(state.height, rain);
  const [r0, r1] = orographicReadings(state).map((r) => `${r.label}：${r.value}`);
  return (
    <>
      <FlowingDashes d={g.rising} stroke="#bae6fd" strokeWidth={5 + 0.06 * values.u} strokeLinejoin="round" dash={[14, 12]} dur={1.2} />
      {g.rainLines.map((l, k) => (
        <line key={k} x1={l.x1} y1={l.y1} x2={l.x2} y2={l.y2} stroke="#38bdf8" strokeWidth={3} opacity={Math.min(1, rain / 110)}>
          <Pulse attr="y1" from={l.y1} to={l.y1 + 16} dur={1.3} begin={0.05 * k} />
        </line>
      ))}
      <FlowingDashes d={g.sinking} stroke="#fbbf24" strokeWidth={5} strokeLinejoin="round" opacity={shadow / 110} dash={[14, 12]} dur={1.4} />
      <text x={310} y={356} fill="#bfdbfe" fontSize={15} style={bold}>
        {r0}
      </text>
      <text x={590} y={356} fill="#fde68a" fontSize={15} style={bold}>
        {r1}
      </text>
    </>
  );
}

const OROGRAPHIC_LAB: LayeredLab<OrographicKey, OrographicState> = {
  config: OROGRAPHIC_CONFIG,
  derive: orographicState,
  readings: orographicReadings,
  Scene: OrographicScene,
  Backdrop: OrographicBackdrop,
};

export function OrographicLab() {
  return <StandaloneLab lab={OROGRAPHIC_LAB} />;
}

// ---- Density current ----

/** Tank cm → scene: the tank fills x 80–840 and y 122 (surface) to 332 (floor). */
const TANK_BOX = { left: 80, right: 840, top: 122, floor: 332 } as const;
function tankToScene(p: TankPoint): Point {
  return {
    x: TANK_BOX.left + ((TANK_BOX.right - TANK_BOX.left) * p.x) / TANK.length,
    y: TANK_BOX.floor - ((TANK_BOX.floor - TANK_BOX.top) * p.z) / TANK.depth,
  };
}

function DensityBackdrop() {
  const { left, right, top, floor } = TANK_BOX;
  return (
    <>
      <rect x={left} y={top} width={right - left} height={floor - top} fill="#0ea5e9" fillOpacity={0.2} stroke="#93c5fd" strokeWidth={2} />
      <text x={right - 8} y={top - 10} textAnchor="end" fill="#bae6fd" fontSize={SCENE_TEXT} style={bold}>
        {`槽中海水：${TANK_WATER.temperature} °C，${TANK_WATER.salinity} ‰`}
      </text>
      <text x={left} y={top - 10} fill="#bfdbfe" fontSize={SCENE_TEXT} style={bold}>
        注入口
      </text>
    </>
  );
}

function DensityScene({ state }: LabSceneContentProps<DensityKey, DensityState>) {
  const outline = densityOutline(state).map(tankToScene);
  const centre = densityCentreLine(state).map(tankToScene);
  const path = `M ${centre.map(pt).join(' L ')}`;
  const colour = state.flow === 'surface' ? '#f59e0b' : '#1d4ed8';
  const front = tankToScene({ x: state.runout, z: 0 });
  const [density, excess, flow, runout] = densityReadings(state);
  return (
    <>
      {/* The inflow pouring in at the inlet wall, down to where it spreads. */}
      <rect x={TANK_BOX.left + 2} y={TANK_BOX.top} width={12} height={state.flow === 'bottom' ? TANK_BOX.floor - TANK_BOX.top : 24} fill={colour} opacity={0.55} />
      <path d={`M ${outline.map(pt).join(' L ')} Z`} fill={colour} opacity={state.flow === 'mixed' ? 0.35 : 0.8} stroke="#bfdbfe" strokeWidth={1.5} data-current={state.flow} />
      <Particles path={path} count={12} dur={3.5} delay={0.3} radius={4} fill={(n) => (n % 2 === 0 ? '#93c5fd' : '#dbeafe')} />
      {state.flow !== 'mixed' ? (
        <line x1={front.x} y1={TANK_BOX.top + 4} x2={front.x} y2={TANK_BOX.floor} stroke="#f8fafc" strokeDasharray="6 6" strokeWidth={2} opacity={0.7} />
      ) : null}
      <ReadoutPanel
        x={80}
        y={346}
        width={760}
        height={68}
        stroke="#1d4ed8"
        lineY={[28, 56]}
        lines={[
          { text: `${readingText(density)}，${readingText(excess)}`, color: '#dbeafe' },
          { text: `${readingText(flow)}，${readingText(runout)}`, color: '#bfdbfe' },
        ]}
      />
    </>
  );
}

const DENSITY_LAB: LayeredLab<DensityKey, DensityState> = {
  config: DENSITY_CONFIG,
  derive: densityState,
  readings: densityReadings,
  Scene: DensityScene,
  Backdrop: DensityBackdrop,
};

export function DensityLab() {
  return <StandaloneLab lab={DENSITY_LAB} />;
}

// ---- Delta growth ----

function DeltaBackdrop() {
  return (
    <>
      <path d={LAND_PATH} fill="#3f6212" fillOpacity={0.55} />
      <rect x={398} y={SEA_TOP} width={522} height={430 - SEA_TOP} fill="#0ea5e9" fillOpacity={0.22} />
      <text x={60} y={330} fill="#d9f99d" fontSize={14} style={bold}>
        陆地
      </text>
      <text x={820} y={400} fill="#bae6fd" fontSize={14} style={bold}>
        海洋
      </text>
    </>
  );
}

function DeltaScene({ values, state }: LabSceneContentProps<DeltaKey, DeltaState>) {
  const g = deltaGeometry(state.growth);
  return (
    <>
      <path d={g.lobe} fill="#f59e0b" fillOpacity={0.46} stroke="#fde68a" strokeOpacity={0.5} strokeWidth={2} />
      {g.channels.map((d, i) => (
        <FlowingDashes key={i} d={d} stroke="#67e8f9" strokeWidth={5} dash={[12, 10]} dur={1.4 + 0.12 * i} />
      ))}
      <path d={RIVER_PATH} fill="none" stroke="#0ea5e9" strokeOpacity={0.5} strokeWidth={10 + 0.08 * values.q} strokeLinecap="round" />
      <FlowingDashes d={RIVER_PATH} stroke="#38bdf8" strokeWidth={8 + 0.08 * values.q} dash={[16, 12]} dur={1.2} />
      <Particles path={RIVER_PATH} count={24} dur={4} delay={0.1} radius={(n) => (n % 3) + 2.5} fill={(n) => (n % 2 === 0 ? '#92400e' : '#fde68a')} />
      <text x={620} y={82} fill="#fde68a" fontSize={16} style={bold}>
        {deltaReadings(state).map((r) => `${r.label}：${r.value}`)[0]}
      </text>
    </>
  );
}

const DELTA_LAB: LayeredLab<DeltaKey, DeltaState> = {
  config: DELTA_CONFIG,
  derive: deltaState,
  readings: deltaReadings,
  Scene: DeltaScene,
  Backdrop: DeltaBackdrop,
};

export function DeltaLab() {
  return <StandaloneLab lab={DELTA_LAB} />;
}

// ---- Freeze-thaw weathering ----

const polygon = (ps: readonly Point[]) => `M ${ps.map(pt).join(' L ')} Z`;

function FreezeScene({ state }: LabSceneContentProps<FreezeKey, FreezeState>) {
  const g = freezeGeometry(state);
  const [width, depth, block] = freezeReadings(state);
  return (
    <>
      <line x1={120} y1={ROCK_BASE_Y} x2={800} y2={ROCK_BASE_Y} stroke="#a8a29e" strokeWidth={4} />
      {g.pieces.map((ps, i) => (
        <path key={i} d={polygon(ps)} fill="#78716c" stroke="#e5e7eb" strokeWidth={3} strokeLinejoin="round" data-piece={i} />
      ))}
      {/* Ice filling the cracks: it expands on freezing and wedges them apart. */}
      {g.cracks.map((ps, i) => (
        <path key={i} d={polygon(ps)} fill="#e0f2fe" stroke="#7dd3fc" strokeWidth={1.5} data-ice={i}>
          <Pulse attr="opacity" from={1} to={0.55} dur={2.4} />
        </path>
      ))}
      <text x={g.cracks[0][0].x - 14} y={84} textAnchor="end" fill="#e0f2fe" fontSize={SCENE_TEXT} style={bold}>
        冰楔
      </text>
      <ReadoutPanel
        x={730}
        y={60}
        width={176}
        height={104}
        stroke="#64748b"
        lineY={[30, 60, 90]}
        lines={readoutLines([width, depth, block], ['#dbeafe', '#bae6fd', state.broken ? '#fecaca' : '#bbf7d0'])}
      />
    </>
  );
}

const FREEZE_LAB: LayeredLab<FreezeKey, FreezeState> = { config: FREEZE_CONFIG, derive: freezeState, readings: freezeReadings, Scene: FreezeScene };

export function FreezeLab() {
  return <StandaloneLab lab={FREEZE_LAB} />;
}

// ---- Groundwater cone ----

function ConeBackdrop() {
  return <rect x={AQUIFER.x} y={AQUIFER.y} width={AQUIFER.width} height={AQUIFER.height} fill="#57534e" />;
}

function ConeScene({ state }: LabSceneContentProps<ConeKey, ConeState>) {
  const s = state.drawdown;
  const g = coneGeometry(s, state.permeability);
  const [depth, risk] = coneReadings(state);
  return (
    <>
      <text x={AQUIFER.x + 16} y={REST_TABLE_Y - 12} fill="#bae6fd" fontSize={SCENE_TEXT} style={bold}>
        地下水位
      </text>
      <path d={g.waterTable} fill="none" stroke="#38bdf8" strokeWidth={8} strokeLinecap="round" strokeLinejoin="round" />
      <line x1={WELL_X} y1={94} x2={WELL_X} y2={WELL_BOTTOM} stroke="#e0f2fe" strokeWidth={8} />
      <circle cx={g.lowest.x} cy={g.lowest.y} r={30 + 0.42 * s} fill="none" stroke="#60a5fa" strokeWidth={4} opacity={0.55}>
        <Pulse attr="r" from={30 + 0.42 * s} to={24 + 0.34 * s} dur={2} />
      </circle>
      <text x={540} y={112} fill="#bfdbfe" fontSize={SCENE_TEXT} style={bold}>
        {`${depth.label}：${depth.value}`}
      </text>
      <text x={540} y={142} fill={state.subsidence ? '#fecaca' : '#bbf7d0'} fontSize={15} style={bold}>
        {`${risk.label}：${risk.value}`}
      </text>
    </>
  );
}

const CONE_LAB: LayeredLab<ConeKey, ConeState> = {
  config: CONE_CONFIG,
  derive: coneState,
  readings: coneReadings,
  Scene: ConeScene,
  Backdrop: ConeBackdrop,
};

export function ConeLab() {
  return <StandaloneLab lab={CONE_LAB} />;
}
