import type { ReactNode } from 'react';
import { FlowingDashes, Particles, Pulse } from '../../shared/lab';
import { Indicators, Label, galleryView } from '../gallery';
import { BASIN_INDICATORS, CONTRAST_INDICATORS, REGIONAL_FRAME, REGIONAL_SCENES, SECTOR_AREAS, STAGES, regionalSceneFor, type RegionalScene } from './model';

function Contrast() {
  return (
    <g>
      <rect x={52} y={54} width={248} height={262} rx={28} fill="#052e16" stroke="#22c55e" strokeWidth={2} />
      <polygon points="80,250 140,130 200,250" fill="#16a34a" />
      <polygon points="150,250 215,150 280,250" fill="#15803d" />
      <FlowingDashes d="M90 290 C140 270 200 300 270 276" dash={[12, 10]} dur={1.5} stroke="#4ade80" strokeWidth={4} />
      <Label x={176} y={92}>山地生态区</Label>
      <rect x={336} y={84} width={248} height={262} rx={28} fill="#422006" stroke="#f59e0b" strokeWidth={2} />
      {[0, 1, 2, 3, 4].map((k) => (
        <path key={k} d={`M356 ${200 + 24 * k} C420 ${186 + 24 * k} 500 ${214 + 24 * k} 564 ${198 + 24 * k}`} fill="none" stroke="#facc15" strokeWidth={2} opacity={0.7} />
      ))}
      <circle cx={460} cy={160} r={28} fill="#22c55e" opacity={0.5}>
        <Pulse attr="r" from={28} to={42} dur={2.4} />
      </circle>
      <Label x={460} y={122}>河谷农业区</Label>
      <rect x={620} y={54} width={248} height={262} rx={28} fill="#0c4a6e" stroke="#38bdf8" strokeWidth={2} />
      <path d="M620 270 C680 254 760 284 868 262 L868 316 L620 316 Z" fill="#0ea5e9" opacity={0.5} />
      {[0, 1, 2, 3].map((k) => (
        <rect key={k} x={668 + 42 * k} y={132 - 28 * (k % 2)} width={24} height={116 + 28 * (k % 2)} rx={3} fill="#e0f2fe" />
      ))}
      <FlowingDashes d="M640 290 L850 290" dash={[10, 8]} dur={1.4} stroke="#7dd3fc" strokeWidth={3} />
      <Label x={744} y={92}>沿海城市区</Label>
      <Indicators panel={CONTRAST_INDICATORS} />
    </g>
  );
}

const AXIS = 'M112 318 C246 238 342 302 458 226 C586 142 714 204 836 118';

function Pole() {
  const satellites = [
    ['资源型城市', 148, 320, '#22c55e'],
    ['节点城市', 280, 132, '#38bdf8'],
    ['承接新区', 675, 300, '#22c55e'],
    ['门户港口', 790, 126, '#38bdf8'],
  ] as const;
  return (
    <g>
      <path d="M40 380 C240 330 420 400 600 360 C740 330 840 370 900 340" fill="none" stroke="#22c55e" strokeWidth={18} opacity={0.24} />
      <FlowingDashes d="M280 132 C340 170 400 200 456 216" dash={[10, 8]} dur={1.5} stroke="#4ade80" strokeWidth={3} />
      <FlowingDashes d="M675 300 C600 270 520 240 456 216" dash={[10, 8]} dur={1.5} stroke="#4ade80" strokeWidth={3} />
      <FlowingDashes d={AXIS} dash={[18, 14]} dur={1.6} stroke="#f97316" strokeWidth={7} />
      <Particles path={AXIS} count={18} dur={4} delay={0.13} radius={4} fill="#fed7aa" />
      <circle cx={456} cy={216} r={74} fill="#7c2d12" stroke="#fdba74" strokeWidth={3} />
      <circle cx={456} cy={216} r={34} fill="#fdba74" opacity={0.35}>
        <Pulse attr="r" from={34} to={64} dur={2} />
      </circle>
      <Label x={456} y={222}>增长极</Label>
      {satellites.map(([label, x, y, color]) => (
        <g key={label}>
          <circle cx={x} cy={y} r={42} fill="#0f172a" stroke={color} strokeWidth={3} />
          <Label x={x} y={y + 5} size={13}>
            {label}
          </Label>
        </g>
      ))}
      {/* Top right, clear of the nodes (the given place at (70, 46) covered 节点城市). */}
      <rect x={520} y={26} width={220} height={84} rx={14} fill="#020617" fillOpacity={0.7} stroke="#334155" />
      <Label x={630} y={60} size={13} fill="#fed7aa">
        核心带动：产业、资本、服务外溢
      </Label>
      <Label x={630} y={90} size={13} fill="#bbf7d0">
        生态屏障：限制无序扩张
      </Label>
    </g>
  );
}

const UPGRADE = 'M114 300 C226 262 330 230 438 206 C570 176 706 132 822 96';

function Transition() {
  return (
    <g>
      <line x1={80} y1={350} x2={850} y2={350} stroke="#94a3b8" strokeWidth={2} />
      <line x1={80} y1={80} x2={80} y2={350} stroke="#94a3b8" strokeWidth={2} />
      {SECTOR_AREAS.map((area, k) => (
        <path key={area.name} d={area.d} fill={area.color} opacity={0.28 + 0.12 * k} data-sector={area.name}>
          <Pulse attr="opacity" from={0.2 + 0.12 * k} to={0.42 + 0.12 * k} dur={2.3 + 0.2 * k} />
        </path>
      ))}
      <FlowingDashes d={UPGRADE} dash={[14, 12]} dur={1.5} stroke="#f8fafc" strokeWidth={5} />
      <Particles path={UPGRADE} count={12} dur={3.8} delay={0.15} radius={4} fill={(k) => (k % 2 === 1 ? '#fef3c7' : '#e9d5ff')} />
      {STAGES.map((s) => (
        <g key={s.label}>
          <circle cx={s.x} cy={s.y} r={36} fill="#0f172a" stroke={s.color} strokeWidth={3} />
          <Label x={s.x} y={s.y + 5} size={12}>
            {s.label}
          </Label>
        </g>
      ))}
      {SECTOR_AREAS.map((area, k) => (
        <g key={area.name}>
          <rect x={640} y={274 + 28 * k} width={18} height={12} fill={area.color} />
          <text x={666} y={285 + 28 * k} fontSize={12} fontWeight={700} fill="#e2e8f0">
            {area.name}
          </text>
        </g>
      ))}
    </g>
  );
}

const RIVER = 'M64 122 C210 84 278 162 374 180 C500 204 564 236 700 238 C770 238 828 260 880 300';

function Basin() {
  return (
    <g>
      <polygon points="60,110 110,40 160,110" fill="#166534" />
      <polygon points="130,110 190,50 250,110" fill="#15803d" />
      <path d={RIVER} fill="none" stroke="#38bdf8" strokeOpacity={0.35} strokeWidth={22} strokeLinecap="round" />
      <FlowingDashes d={RIVER} dash={[16, 14]} dur={1.3} stroke="#67e8f9" strokeWidth={7} />
      <Particles path={RIVER} count={18} dur={4} delay={0.14} radius={4} fill={(k) => (k % 3 === 0 ? '#fef08a' : '#e0f2fe')} />
      <rect x={398} y={188} width={120} height={70} rx={10} fill="#0ea5e9" opacity={0.58} />
      <rect x={430} y={156} width={30} height={108} fill="#94a3b8" />
      <rect x={610} y={160} width={150} height={120} rx={12} fill="#f59e0b" opacity={0.34} />
      {[0, 1, 2, 3].map((k) => (
        <rect key={k} x={635 + 32 * k} y={190 - 18 * (k % 2)} width={20} height={82 + 18 * (k % 2)} fill="#cbd5e1" />
      ))}
      {[
        ['上游涵养', 128, 204, '#22c55e'],
        ['中游调蓄', 452, 302, '#38bdf8'],
        ['下游防洪', 710, 356, '#f59e0b'],
      ].map(([label, x, y, color]) => (
        <g key={label as string}>
          <circle cx={x as number} cy={y as number} r={42} fill="#0f172a" stroke={color as string} strokeWidth={3} />
          <Label x={x as number} y={(y as number) + 5} size={13}>
            {label}
          </Label>
        </g>
      ))}
      <Indicators panel={BASIN_INDICATORS} />
    </g>
  );
}

const DRAWINGS: Record<RegionalScene, () => ReactNode> = { contrast: Contrast, pole: Pole, transition: Transition, basin: Basin };

/** Four scenes for five points, picked by the route's knowledge id. */
export default galleryView({
  name: 'RegionalDevelopmentSimulation',
  frame: REGIONAL_FRAME,
  headers: REGIONAL_SCENES,
  drawings: DRAWINGS,
  sceneFor: regionalSceneFor,
  wrapped: 'contrast',
});
