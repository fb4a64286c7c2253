import type { ReactNode } from 'react';
import { FlowingDashes, Particles, Pulse, PulseTransform } from '../../shared/lab';
import { Indicators, Label, galleryView } from '../gallery';
import { INDICATORS, SCENES, WRAPPED_FRAME, sceneFor, type SceneKey } from './model';

function Hub({ x, y, r, color, label, k }: { x: number; y: number; r: number; color: string; label: string; k: number }) {
  return (
    <g>
      <circle cx={x} cy={y} r={r} fill="#0f172a" stroke={color} strokeWidth={3} />
      <circle cx={x} cy={y} r={0.3 * r} fill={color} opacity={0.18}>
        <Pulse attr="r" from={0.3 * r} to={0.6 * r} dur={2 + 0.25 * k} />
      </circle>
      <Label x={x} y={y + 5}>
        {label}
      </Label>
    </g>
  );
}

const ORE_PATH = 'M200 230 C280 132 320 142 344 160';
const MARKET_PATH = 'M442 182 C548 178 604 220 640 238';

function Distribution() {
  return (
    <g>
      <path d="M0 300 C180 270 320 310 480 292 C640 276 780 300 920 288 L920 430 L0 430 Z" fill="#78350f" opacity={0.55} />
      <Hub x={150} y={246} r={70} color="#f59e0b" label="矿产富集" k={0} />
      <Hub x={392} y={170} r={52} color="#38bdf8" label="加工基地" k={1} />
      <Hub x={700} y={245} r={62} color="#a78bfa" label="消费市场" k={2} />
      <FlowingDashes d={ORE_PATH} dash={[13, 11]} dur={1.4} stroke="#fbbf24" strokeWidth={5} />
      <FlowingDashes d={MARKET_PATH} dash={[13, 11]} dur={1.5} stroke="#93c5fd" strokeWidth={5} />
      <Particles path={ORE_PATH} count={6} dur={3.6} delay={0.32} radius={5} fill="#fef3c7" />
      <Particles path={MARKET_PATH} count={6} dur={3.6} delay={0.32} phase={0.16} radius={5} fill="#dbeafe" />
      <Indicators panel={INDICATORS.distribution!} />
    </g>
  );
}

const CORRIDOR = 'M290 205 C388 118 510 298 630 205';

function Transfer() {
  return (
    <g>
      <rect x={70} y={90} width={220} height={220} rx={24} fill="#064e3b" stroke="#22c55e" strokeWidth={2} />
      <Label x={180} y={124}>输出区</Label>
      <FlowingDashes d="M100 240 C150 200 210 270 260 220" dash={[10, 8]} dur={1.6} stroke="#22c55e" strokeWidth={4} />
      <rect x={630} y={90} width={220} height={220} rx={24} fill="#431407" stroke="#fb923c" strokeWidth={2} />
      <Label x={740} y={124}>输入区</Label>
      {[0, 1, 2, 3].map((k) => (
        <rect key={k} x={682 + 34 * k} y={192 - 20 * (k % 2)} width={22} height={78 + 20 * (k % 2)} rx={3} fill="#fdba74" />
      ))}
      <path d={CORRIDOR} fill="none" stroke="#67e8f9" strokeOpacity={0.35} strokeWidth={10} strokeLinecap="round" />
      <FlowingDashes d={CORRIDOR} dash={[14, 12]} dur={1.25} stroke="#67e8f9" strokeWidth={5} />
      <Particles path={CORRIDOR} count={18} dur={3.8} delay={0.12} radius={(k) => (k % 4 === 0 ? 6 : 4)} fill={(k) => (k % 4 === 0 ? '#fef08a' : '#e0f2fe')} />
      {[
        ['供需缺口下降', '#fb923c'],
        ['通道负荷上升', '#38bdf8'],
        ['区域协同增强', '#22c55e'],
      ].map(([label, color], k) => (
        <g key={label}>
          <circle cx={330 + 170 * k} cy={318} r={30} fill="none" stroke={color} strokeWidth={3} />
          <Label x={330 + 170 * k} y={368} size={13} fill={color}>
            {label}
          </Label>
        </g>
      ))}
    </g>
  );
}

const DISPERSION = 'M180 185 C285 118 378 258 486 188 C558 142 636 150 710 170';

function Pollution() {
  return (
    <g>
      <rect x={56} y={180} width={128} height={100} rx={10} fill="#7f1d1d" stroke="#fca5a5" strokeWidth={2} />
      <rect x={76} y={140} width={22} height={40} fill="#7f1d1d" stroke="#fca5a5" />
      <rect x={130} y={124} width={22} height={56} fill="#7f1d1d" stroke="#fca5a5" />
      <path d="M141 122 C130 96 160 86 148 60" fill="none" stroke="#94a3b8" strokeWidth={8} strokeLinecap="round" opacity={0.6}>
        <Pulse attr="d" from="M141 122 C130 96 160 86 148 60" to="M141 122 C156 98 128 84 142 56" dur={2} />
      </path>
      <Label x={120} y={300}>排放源</Label>
      <ellipse cx={486} cy={248} rx={118} ry={54} fill="#f97316" opacity={0.22}>
        <Pulse attr="rx" from={92} to={134} dur={2.5} />
      </ellipse>
      <Label x={486} y={254}>扩散影响区</Label>
      <FlowingDashes d={DISPERSION} dash={[16, 12]} dur={1.35} stroke="#fb7185" strokeWidth={8} />
      <Particles path={DISPERSION} count={18} dur={4} delay={0.13} radius={4} fill={(k) => (k % 3 === 0 ? '#fecaca' : '#f97316')} />
      <rect x={690} y={152} width={140} height={116} rx={14} fill="#052e16" stroke="#86efac" strokeWidth={2} />
      <FlowingDashes d="M710 230 C730 200 750 250 770 220 S 800 200 812 230" dash={[8, 6]} dur={1.5} stroke="#86efac" strokeWidth={3} />
      <Label x={760} y={290}>治理修复</Label>
      {[
        ['源头减排', '#fb7185'],
        ['过程拦截', '#f59e0b'],
        ['末端修复', '#22c55e'],
      ].map(([label, color], k) => (
        <g key={label}>
          <rect x={70 + 250 * k} y={340} width={190} height={44} rx={12} fill="#0f172a" stroke={color} strokeWidth={2} />
          <Label x={165 + 250 * k} y={367} size={14} fill={color}>
            {label}
          </Label>
        </g>
      ))}
    </g>
  );
}

const SUPPLY = 'M238 218 C370 128 500 300 634 210';

function Energy() {
  return (
    <g>
      <circle cx={164} cy={218} r={76} fill="#431407" stroke="#fb923c" strokeWidth={3} />
      <path d="M164 178 C186 204 184 232 164 244 C144 232 142 204 164 178 Z" fill="#f97316">
        <Pulse attr="opacity" from={0.55} to={1} dur={1.4} />
      </path>
      <Label x={164} y={318}>传统能源基地</Label>
      <FlowingDashes d={SUPPLY} dash={[16, 12]} dur={1.3} stroke="#60a5fa" strokeWidth={7} />
      <Particles path={SUPPLY} count={12} dur={3.8} delay={0.14} radius={4} fill="#bfdbfe" />
      <circle cx={704} cy={210} r={76} fill="#172554" stroke="#93c5fd" strokeWidth={3} />
      {[-30, 0, 30].map((dx) => (
        <polygon key={dx} points={`${704 + dx - 14},${236} ${704 + dx},${190 - Math.abs(dx) / 3} ${704 + dx + 14},${236}`} fill="#93c5fd" />
      ))}
      <Label x={704} y={310}>消费中心</Label>
      <circle cx={430} cy={86} r={42} fill="#052e16" stroke="#86efac" strokeWidth={3} />
      <g transform="translate(430 86)">
        <polygon points="0,-20 5,-6 20,-6 8,3 12,18 0,9 -12,18 -8,3 -20,-6 -5,-6" fill="#4ade80">
          <PulseTransform type="rotate" from="0" to="360" dur={8} returns={false} />
        </polygon>
      </g>
      <Label x={430} y={148}>清洁替代</Label>
      <Indicators panel={INDICATORS.energy!} />
    </g>
  );
}

const GRAIN_PATH = 'M320 230 C405 150 488 190 560 220';

function Food() {
  return (
    <g>
      <rect x={58} y={170} width={260} height={132} rx={14} fill="#3f6212" stroke="#bef264" strokeWidth={2} />
      {[0, 1, 2, 3, 4, 5].map((k) => (
        <line key={k} x1={74} y1={190 + 20 * k} x2={302} y2={190 + 20 * k} stroke="#bef264" strokeOpacity={0.45} />
      ))}
      <circle cx={120} cy={118} r={22} fill="#facc15" />
      <Label x={188} y={328}>高标准农田</Label>
      <FlowingDashes d={GRAIN_PATH} dash={[14, 12]} dur={1.3} stroke="#facc15" strokeWidth={6} />
      <Particles path={GRAIN_PATH} count={10} dur={3.4} delay={0.15} radius={4} fill="#fef08a" />
      <rect x={590} y={210} width={128} height={108} rx={12} fill="#78350f" stroke="#fcd34d" strokeWidth={2} />
      {[0, 1, 2].map((k) => (
        <rect key={k} x={604 + 38 * k} y={232} width={26} height={70} rx={12} fill="#fcd34d" opacity={0.75} />
      ))}
      <Label x={654} y={340}>仓储物流</Label>
      <circle cx={760} cy={218} r={62} fill="#082f49" stroke="#38bdf8" strokeWidth={3} />
      <circle cx={760} cy={218} r={30} fill="#38bdf8" opacity={0.25}>
        <Pulse attr="r" from={30} to={54} dur={2} />
      </circle>
      <Label x={760} y={300}>消费需求</Label>
      {[
        ['耕地红线', '#bef264'],
        ['单产提升', '#22c55e'],
        ['储备调节', '#facc15'],
      ].map(([label, color], k) => (
        <g key={label}>
          <rect x={92 + 220 * k} y={56} width={170} height={48} rx={12} fill="#0f172a" stroke={color} strokeWidth={2} />
          <Label x={177 + 220 * k} y={86} size={14} fill={color}>
            {label}
          </Label>
        </g>
      ))}
    </g>
  );
}

const ECO_CORRIDOR = 'M288 214 C400 140 526 288 632 210';

function Biodiversity() {
  return (
    <g>
      <ellipse cx={178} cy={215} rx={118} ry={92} fill="#166534" stroke="#86efac" strokeWidth={2} />
      <ellipse cx={742} cy={205} rx={118} ry={92} fill="#14532d" stroke="#22c55e" strokeWidth={2} />
      <Label x={178} y={160}>核心栖息地 A</Label>
      <Label x={742} y={150}>核心栖息地 B</Label>
      <Label x={150} y={230} size={18}>鹿</Label>
      <Label x={206} y={250} size={18}>鸟</Label>
      <Label x={714} y={225} size={18}>兽</Label>
      <Label x={770} y={245} size={18}>蝶</Label>
      <path d={ECO_CORRIDOR} fill="none" stroke="#84cc16" strokeOpacity={0.22} strokeWidth={30} strokeLinecap="round" />
      <FlowingDashes d={ECO_CORRIDOR} dash={[14, 12]} dur={1.4} stroke="#bef264" strokeWidth={6} />
      <Particles path={ECO_CORRIDOR} count={18} dur={4.4} delay={0.15} radius={4} fill={(k) => (k % 2 === 1 ? '#fef3c7' : '#bbf7d0')} />
      <Indicators panel={INDICATORS.biodiversity!} />
    </g>
  );
}

function Climate() {
  return (
    <g>
      <circle cx={460} cy={214} r={112} fill="#0ea5e9" />
      <path d="M410 170 C440 150 470 176 500 160 C520 190 490 230 460 250 C430 240 400 210 410 170 Z" fill="#22c55e" opacity={0.85} />
      <circle cx={460} cy={214} r={128} fill="none" stroke="#fb7185" strokeWidth={8} opacity={0.46}>
        <Pulse attr="r" from={128} to={148} dur={2.4} />
      </circle>
      {[0, 1, 2, 3, 4].map((k) => (
        <FlowingDashes key={k} d={`M${90 + 36 * k} 300 L${90 + 36 * k} 200`} dash={[10, 8]} dur={1.1 + 0.08 * k} stroke="#fb7185" strokeWidth={4} />
      ))}
      <polygon points="650,292 704,206 760,292" fill="#dbeafe" />
      <polygon points="668,292 704,236 742,292" fill="#38bdf8" opacity={0.7}>
        <Pulse attr="opacity" from={0.7} to={0.25} dur={2} />
      </polygon>
      <FlowingDashes d="M86 330 C150 292 220 340 300 306" dash={[14, 12]} dur={1.3} stroke="#60a5fa" strokeWidth={7} />
      <Label x={196} y={370}>海平面上升</Label>
      <rect x={658} y={76} width={190} height={78} rx={14} fill="#020617" fillOpacity={0.7} stroke="#334155" />
      <Label x={753} y={108} size={14} fill="#fecaca">
        温室气体增加
      </Label>
      <Label x={753} y={136} size={14} fill="#bfdbfe">
        适应与减缓并行
      </Label>
    </g>
  );
}

const DRAWINGS: Record<SceneKey, () => ReactNode> = {
  distribution: Distribution,
  transfer: Transfer,
  pollution: Pollution,
  energy: Energy,
  food: Food,
  biodiversity: Biodiversity,
  climate: Climate,
};

/** Seven scenes for ten points, picked by the route's knowledge id. */
export default galleryView({
  name: 'ResourceEnvironmentSimulation',
  frame: WRAPPED_FRAME,
  headers: SCENES,
  drawings: DRAWINGS,
  sceneFor,
  wrapped: 'distribution',
});
