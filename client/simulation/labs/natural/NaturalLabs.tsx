import {
  FlowingDashes,
  Particles,
  Pulse,
  PulseTransform,
  ReadoutPanel,
  readoutLines,
  type LabSceneContentProps,
} from '../../shared/lab';
import { StandaloneLab, type LayeredLab } from '../standalone/StandaloneLab';
import {
  AQUIFER,
  CLOUD_CONFIG,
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

function CloudScene({ state }: LabSceneContentProps<CloudKey, CloudState>) {
  const d = state.density;
  const count = dropletCount(state.nuclei);
  return (
    <>
      <rect x={110} y={96} width={700} height={230} rx={38} fill="#e0f2fe" fillOpacity={0.08} stroke="#bae6fd" strokeWidth={3} />
      <FlowingDashes d="M130 300 C260 250 360 292 480 236 C600 180 700 220 790 170" stroke="#bae6fd" strokeWidth={4 + 0.08 * d} dash={[14, 12]} dur={1.4} opacity={0.7} />
      {Array.from({ length: count }, (_, m) => (
        <circle key={m} cx={150 + ((67 * m) % 620)} cy={140 + ((31 * m) % 140)} r={dropletRadius(state.water, state.nuclei, m)} fill="#e0f2fe" opacity={d / 130}>
          <Pulse attr="opacity" from={d / 180} to={d / 100} dur={2 + 0.02 * m} />
        </circle>
      ))}
      {state.rain
        ? Array.from({ length: 12 }, (_, k) => (
            <line key={k} x1={188 + 46 * k} y1={286} x2={178 + 46 * k} y2={338} stroke="#38bdf8" strokeWidth={3} opacity={0.75}>
              <Pulse attr="y1" from={280} to={330} dur={1.1} begin={0.06 * k} />
              <Pulse attr="y2" from={316} to={370} dur={1.1} begin={0.06 * k} />
            </line>
          ))
        : null}
      <ReadoutPanel
        x={630}
        y={54}
        width={230}
        height={108}
        stroke="#1d4ed8"
        lineY={[34, 64, 92]}
        lines={readoutLines(cloudReadings(state), ['#dbeafe', '#bae6fd', '#93c5fd'])}
      />
    </>
  );
}

const CLOUD_LAB: LayeredLab<CloudKey, CloudState> = { config: CLOUD_CONFIG, derive: cloudState, readings: cloudReadings, Scene: CloudScene };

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

const DENSE_CURVE = 'M104 274 C230 238 340 302 468 260 C592 218 706 260 816 230';

function DensityScene({ state }: LabSceneContentProps<DensityKey, DensityState>) {
  const d = state.current;
  return (
    <>
      <rect x={80} y={122} width={760} height={210} rx={26} fill="#0ea5e9" fillOpacity={0.24} stroke="#93c5fd" strokeWidth={2} />
      <path d={`${DENSE_CURVE} L816 332 L104 332 Z`} fill="#1d4ed8" opacity={d / 120} />
      <FlowingDashes d={DENSE_CURVE} stroke="#bfdbfe" strokeWidth={6} dash={[16, 12]} dur={1.3} />
      <Particles path={DENSE_CURVE} count={24} dur={4.5 - 0.02 * d} delay={0.1} radius={4} fill={(n) => (n % 2 === 0 ? '#60a5fa' : '#dbeafe')} />
      <text x={120} y={94} fill="#bae6fd" fontSize={15} style={bold}>
        表层暖淡水
      </text>
      <text x={640} y={360} fill="#bfdbfe" fontSize={15} style={bold}>
        {densityReadings(state).map((r) => `${r.label}：${r.value}`)[0]}
      </text>
    </>
  );
}

const DENSITY_LAB: LayeredLab<DensityKey, DensityState> = { config: DENSITY_CONFIG, derive: densityState, readings: densityReadings, Scene: DensityScene };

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

function FreezeScene({ state }: LabSceneContentProps<FreezeKey, FreezeState>) {
  const f = state.growth;
  return (
    <>
      <path d="M230 92 L640 126 L708 334 L176 334 Z" fill="#78716c" stroke="#e5e7eb" strokeWidth={3} strokeLinejoin="round" />
      <FlowingDashes
        d={`M420 112 C398 ${176 + 0.22 * f} 446 ${222 + 0.3 * f} 406 326`}
        stroke="#bfdbfe"
        strokeWidth={5 + 0.06 * f}
        dash={[13, 10]}
        dur={1.2}
      />
      <FlowingDashes
        d={`M512 132 C540 ${188 + 0.12 * f} 486 ${248 + 0.18 * f} 548 326`}
        stroke="#e0f2fe"
        strokeWidth={4 + 0.05 * f}
        dash={[13, 10]}
        dur={1.3}
      />
      {state.broken ? (
        <>
          <g data-fragment="left">
            <path d="M250 240 L338 334 L196 334Z" fill="#57534e" />
            <PulseTransform from="0 0" to="-12 10" dur={2} />
          </g>
          <g data-fragment="right">
            <path d="M586 232 L708 334 L604 334Z" fill="#57534e" />
            <PulseTransform from="0 0" to="14 12" dur={2.2} />
          </g>
        </>
      ) : null}
      <text x={120} y={82} fill="#dbeafe" fontSize={15} style={bold}>
        {`裂隙扩展指数：${freezeReadings(state)[0].value}`}
      </text>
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
      <path d={g.waterTable} fill="none" stroke="#38bdf8" strokeWidth={8} strokeLinecap="round" strokeLinejoin="round" />
      <line x1={WELL_X} y1={94} x2={WELL_X} y2={WELL_BOTTOM} stroke="#e0f2fe" strokeWidth={8} />
      <circle cx={g.lowest.x} cy={g.lowest.y} r={30 + 0.42 * s} fill="none" stroke="#60a5fa" strokeWidth={4} opacity={0.55}>
        <Pulse attr="r" from={30 + 0.42 * s} to={24 + 0.34 * s} dur={2} />
      </circle>
      <text x={560} y={112} fill="#bfdbfe" fontSize={15} style={bold}>
        {`${depth.label}：${depth.value}`}
      </text>
      <text x={560} y={142} fill={state.subsidence ? '#fecaca' : '#bbf7d0'} fontSize={15} style={bold}>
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
