import { FlowingDashes, Particles, Pulse, ReadoutPanel, SCENE_TEXT, type LabSceneContentProps } from '../../shared/lab';
import { StandaloneLab, type LabAside, type LayeredLab } from '../standalone/StandaloneLab';
import { PROFILE, RIVER_BED_CONFIG, bedPath, crossSection, riverBedReadings, waterPath, riverBedState, type RiverBedKey, type RiverBedState } from './model';

const CHANNEL = 'M54 226 C144 198 204 240 290 212 C382 182 436 238 522 208 C640 180 742 240 870 212';
// Point bars hug the inner (convex) banks of the two upward bends, just under
// the channel; more deposition lifts them into the channel's edge.
const BAR_Y = [150, 146] as const;

const LEGEND = [
  { text: '凹岸：冲刷下切', color: '#fecaca' },
  { text: '凸岸：泥沙淤积', color: '#fde68a' },
  { text: '河床：深槽迁移', color: '#bae6fd' },
];

function RiverBedBackdrop() {
  return <path d="M0 0 H920 V150 C760 176 600 128 440 160 C280 192 140 150 0 176 Z" fill="#0c4a6e" fillOpacity={0.48} />;
}

function RiverBedScene({ values, state }: LabSceneContentProps<RiverBedKey, RiverBedState>) {
  const { q, s } = values;
  const a = state.scour;
  const t = state.deposition;
  const b = state.barOffset;
  const x = crossSection(a, t);
  return (
    <>
      {/* Plan view of the channel with its point bars. */}
      <path d={CHANNEL} fill="none" stroke="#38bdf8" strokeWidth={10 + 0.08 * q} strokeLinecap="round" opacity={0.88} />
      <FlowingDashes d={CHANNEL} stroke="#e0f2fe" strokeWidth={3} dash={[14, 12]} from={52} dur={1.6 - 0.008 * q} />
      <ellipse cx={316} cy={b + BAR_Y[0]} rx={42 + 0.42 * t} ry={20} fill="#facc15" opacity={0.62}>
        <Pulse attr="rx" from={42 + 0.42 * t} to={34 + 0.34 * t} dur={2.3} />
      </ellipse>
      <ellipse cx={676} cy={b + BAR_Y[1]} rx={32 + 0.36 * t} ry={18} fill="#fde68a" opacity={0.55} />
      <Particles
        path={CHANNEL}
        count={26}
        dur={3.8 - 0.018 * q}
        delay={0.11}
        radius={(k) => (k % 4 === 0 ? 5 : 3.5)}
        fill={(k) => (k % 3 === 0 ? '#fef08a' : '#fed7aa')}
      />
      {/* Long profile: scour deepens the pools under the bends. */}
      <path d={waterPath(s, state.incision)} fill="#0ea5e9" fillOpacity={0.45} />
      <path d={bedPath(s, state.incision)} fill="#854d0e" fillOpacity={0.95} stroke="#fdba74" strokeWidth={2} data-bed="" />
      <text x={PROFILE.left + 6} y={262} fill="#bae6fd" fontSize={SCENE_TEXT} fontWeight={900}>
        河床纵剖面
      </text>
      <ReadoutPanel x={30} y={20} width={250} height={106} stroke="#155e75" lineY={[32, 62, 92]} lines={LEGEND} />
      <g transform="translate(640 14)">
        <rect width={250} height={164} rx={24} fill="#020617" fillOpacity={0.78} stroke="#155e75" />
        <text x={20} y={30} fill="#bae6fd" fontSize={SCENE_TEXT} fontWeight={900}>
          弯道横剖面
        </text>
        <rect x={20} y={70} width={198} height={Math.max(0, Math.max(x.poolY, x.barY) - 70)} fill="#0ea5e9" fillOpacity={0.35} />
        <path d={`${x.bed} L 218 138 L 20 138 Z`} fill="#854d0e" stroke="#facc15" strokeWidth={3} />
        <line x1={20} y1={70} x2={218} y2={70} stroke="#38bdf8" strokeWidth={3} />
        <text x={50} y={156} fill="#fecaca" fontSize={SCENE_TEXT} fontWeight={900}>
          深槽
        </text>
        <text x={160} y={156} fill="#fde68a" fontSize={SCENE_TEXT} fontWeight={900}>
          边滩
        </text>
      </g>
    </>
  );
}

const LAB: LayeredLab<RiverBedKey, RiverBedState> = {
  config: RIVER_BED_CONFIG,
  derive: riverBedState,
  readings: riverBedReadings,
  Scene: RiverBedScene,
  Backdrop: RiverBedBackdrop,
};

const ASIDE: LabAside<RiverBedState> = {
  title: '当前判读',
  wide: true,
  lines: (s) => {
    const [e, a, t] = riverBedReadings(s);
    return [
      { text: `${e.label}：${e.value}`, className: 'text-cyan-200' },
      { text: `${a.label}：${a.value}`, className: 'text-rose-200' },
      { text: `${t.label}：${t.value}`, className: 'text-amber-200' },
    ];
  },
};

export default function RiverBedErosionLabSimulation() {
  return <StandaloneLab lab={LAB} aside={ASIDE} />;
}
