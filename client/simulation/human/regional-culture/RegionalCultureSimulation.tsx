import { useState, type ReactNode } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import {
  CULTURE_FRAME,
  EXAMPLES,
  FORM_NAMES,
  MATERIALS,
  PRECIPITATION_RANGE,
  TEMPERATURE_RANGE,
  dwellingFor,
  exampleMatching,
  featureNotes,
  type Dwelling,
  type Factors,
  type Material,
  type Mobility,
} from './model';

export const RegionalCultureSimulation = framedView('RegionalCultureSimulation', CULTURE_FRAME, CultureContent);
export default RegionalCultureSimulation;

function CultureContent() {
  const [factors, setFactors] = useState<Factors>(EXAMPLES[4].factors);
  const dwelling = dwellingFor(factors);
  const example = EXAMPLES.find((e) => e.key === exampleMatching(factors));
  const set = (patch: Partial<Factors>) => setFactors((f) => ({ ...f, ...patch }));
  return (
    <>
      <ChoiceButtons
        label="传统民居"
        choices={EXAMPLES.map((e) => ({ key: e.key, label: e.name, detail: e.region }))}
        value={example?.key ?? null}
        onChange={(k) => setFactors(EXAMPLES.find((e) => e.key === k)!.factors)}
        className="grid grid-cols-3 gap-2 sm:grid-cols-6"
      />
      <div className="grid gap-3">
        <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
          <DwellingScene dwelling={dwelling} factors={factors} />
        </div>
        <TopicPanel title={`${example ? `${example.name}（${example.region}）` : FORM_NAMES[dwelling.form]}：为什么这样建`}>
          <ul className="space-y-1 text-sm leading-relaxed" data-testid="features">
            {featureNotes(factors, dwelling).map((n) => (
              <li key={n}>• {n}</li>
            ))}
          </ul>
          {example ? <p className="mt-2 text-sm text-[var(--text-secondary)]">民俗：{example.custom}</p> : null}
        </TopicPanel>
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel space-y-3">
          <SliderControl label="年降水量" {...PRECIPITATION_RANGE} value={factors.precipitation} display={`${factors.precipitation} mm`} onChange={(v) => set({ precipitation: v })} />
          <SliderControl label="年平均气温" {...TEMPERATURE_RANGE} value={factors.temperature} display={`${factors.temperature} °C`} onChange={(v) => set({ temperature: v })} />
        </div>
        <div className="control-panel space-y-2">
          <ChoiceButtons label="主要建材" choices={MATERIALS.map((m) => ({ key: m.key, label: m.name }))} value={factors.material} onChange={(k: Material) => set({ material: k })} className="grid grid-cols-4 gap-2" />
          <ChoiceButtons
            label="生活方式"
            choices={[
              { key: 'settled', label: '定居农耕' },
              { key: 'nomadic', label: '游牧' },
            ]}
            value={factors.mobility}
            onChange={(k: Mobility) => set({ mobility: k })}
            className="grid grid-cols-2 gap-2"
          />
        </div>
      </div>
      <p className="text-sm text-[var(--text-secondary)]">观察：降水越多，屋顶越陡；湿热地区的竹木房屋底层架空；越冷墙越厚；游牧生活需要可拆装的毡帐。民居是自然环境和地域文化共同的产物。</p>
    </>
  );
}

// Model metres to view units: 26 units per metre, ground at y 352 (13.5 m of sky: the steepest roofs stay in frame), x from the left edge of a 20 m wide plot.
const S = 26;
const GROUND = 352;
const W = 20 * S;
const H = 390;
const px = (x: number) => x * S;
const py = (y: number) => GROUND - y * S;
const LABEL = { fontWeight: 700, fill: '#0f172a' } as const;

/** A gable roof over a span, rising by its pitch; eaves reach past the walls. */
function Roof({ left, right, base, pitch, eave, colour }: { left: number; right: number; base: number; pitch: number; eave: number; colour: string }) {
  const mid = (left + right) / 2;
  const rise = ((right - left) / 2 + eave) * Math.tan((pitch * Math.PI) / 180);
  return <path data-testid="roof" data-pitch={pitch.toFixed(1)} d={`M${px(left - eave)} ${py(base)} L${px(mid)} ${py(base + rise)} L${px(right + eave)} ${py(base)} Z`} fill={colour} />;
}

function Walls({ left, right, bottom, top, thickness, fill, edge }: { left: number; right: number; bottom: number; top: number; thickness: number; fill: string; edge: string }) {
  const t = thickness / 100;
  return (
    <g data-testid="walls" data-thickness={thickness.toFixed(0)}>
      <rect x={px(left)} y={py(top)} width={px(right - left)} height={px(top - bottom)} fill={fill} />
      <rect x={px(left)} y={py(top)} width={px(t)} height={px(top - bottom)} fill={edge} />
      <rect x={px(right - t)} y={py(top)} width={px(t)} height={px(top - bottom)} fill={edge} />
    </g>
  );
}

function DwellingScene({ dwelling: d, factors }: { dwelling: Dwelling; factors: Factors }) {
  const drawings: Record<Dwelling['form'], () => ReactNode> = {
    yurt: () => (
      <g data-testid="yurt">
        <rect x={px(7)} y={py(1.7)} width={px(6)} height={px(1.7)} fill="#f5f5f4" stroke="#78716c" strokeWidth={2} />
        <path d={`M${px(6.8)} ${py(1.7)} Q${px(10)} ${py(3.6)} ${px(13.2)} ${py(1.7)} Z`} fill="#e7e5e4" stroke="#78716c" strokeWidth={2} />
        <rect x={px(9.4)} y={py(1.3)} width={px(1.2)} height={px(1.3)} fill="#b91c1c" />
        <text x={px(10)} y={py(4.3)} textAnchor="middle" fontSize={18} {...LABEL}>木架 + 毛毡，可拆装</text>
      </g>
    ),
    cave: () => (
      <g data-testid="cave">
        <rect x={0} y={py(7)} width={W} height={px(7)} fill="#d6a75c" />
        <rect x={0} y={py(7.2)} width={W} height={px(0.3)} fill="#65a30d" />
        {[4, 10, 16].map((x) => (
          <path key={x} d={`M${px(x - 1.3)} ${py(0)} V${py(2)} A${px(1.3)} ${px(1.3)} 0 0 1 ${px(x + 1.3)} ${py(2)} V${py(0)} Z`} fill="#fef3c7" stroke="#92400e" strokeWidth={3} />
        ))}
        <text x={px(10)} y={py(5)} textAnchor="middle" fontSize={18} {...LABEL}>黄土崖（土层厚，冬暖夏凉）</text>
      </g>
    ),
    stilt: () => (
      <g data-testid="stilt">
        {[4, 7, 10, 13, 16].map((x) => (
          <rect key={x} x={px(x) - 4} y={py(2.4)} width={8} height={px(2.4)} fill="#92400e" />
        ))}
        <rect x={px(3.2)} y={py(2.6)} width={px(13.6)} height={px(0.3)} fill="#78350f" />
        <Walls left={3.6} right={16.4} bottom={2.6} top={5.2} thickness={d.wallThickness} fill="#d97706" edge="#92400e" />
        <Roof left={3.6} right={16.4} base={5.2} pitch={d.roofPitch} eave={1} colour="#a16207" />
        <text x={px(10)} y={py(1.1)} textAnchor="middle" fontSize={18} {...LABEL}>底层架空</text>
      </g>
    ),
    courtyard: () => (
      <g data-testid="courtyard">
        <Walls left={5} right={15} bottom={0} top={4} thickness={d.wallThickness} fill="#e5e7eb" edge="#6b7280" />
        <Roof left={5} right={15} base={4} pitch={d.roofPitch} eave={0.6} colour="#475569" />
        <rect x={px(1)} y={py(2.6)} width={px(18)} height={px(2.6)} fill="#9ca3af" />
        <rect x={px(15.2)} y={py(2.4)} width={px(1.6)} height={px(2.4)} fill="#b91c1c" />
        <text x={px(7)} y={py(1.2)} textAnchor="middle" fontSize={18} {...LABEL}>院墙围合</text>
        <text x={px(16)} y={py(3.4)} textAnchor="middle" fontSize={16} {...LABEL}>院门</text>
      </g>
    ),
    tulou: () => (
      <g data-testid="tulou">
        <Walls left={1.5} right={18.5} bottom={0} top={6.5} thickness={d.wallThickness} fill="#d6a75c" edge="#92400e" />
        {[2, 3.5, 5].flatMap((y) => [4, 7, 10, 13, 16].map((x) => <rect key={`${x},${y}`} x={px(x) - 5} y={py(y + 0.6)} width={10} height={px(0.6)} fill="#451a03" />))}
        <rect x={px(9.2)} y={py(1.7)} width={px(1.6)} height={px(1.7)} fill="#451a03" />
        <Roof left={1.5} right={18.5} base={6.5} pitch={Math.min(d.roofPitch, 30)} eave={1.5} colour="#57534e" />
        <text x={px(10)} y={py(-0.6)} textAnchor="middle" fontSize={16} {...LABEL}>夯土厚墙，屋檐深远</text>
      </g>
    ),
    house: () => {
      const brick = factors.material === 'brick';
      return (
        <g data-testid="house">
          <Walls left={4} right={16} bottom={0} top={4.5} thickness={d.wallThickness} fill={brick ? '#f8fafc' : '#d97706'} edge={brick ? '#94a3b8' : '#92400e'} />
          <Roof left={4} right={16} base={4.5} pitch={d.roofPitch} eave={0.5} colour={brick ? '#1f2937' : '#a16207'} />
          <rect x={px(9.3)} y={py(2.2)} width={px(1.4)} height={px(2.2)} fill="#451a03" />
        </g>
      );
    },
  };
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full min-w-[520px] rounded-xl" role="img" aria-label={`${FORM_NAMES[d.form]}示意`}>
      <rect width={W} height={GROUND} fill="#e0f2fe" />
      <rect y={GROUND} width={W} height={H - GROUND} fill="#a3a38f" />
      {/* One streak of rain per 100 mm a year. */}
      <g data-testid="rain" stroke="#38bdf8" strokeWidth={2} opacity={0.7}>
        {Array.from({ length: Math.round(factors.precipitation / 100) }, (_, k) => (
          <line key={k} x1={20 + k * 24} y1={54 + (k % 3) * 14} x2={14 + k * 24} y2={72 + (k % 3) * 14} />
        ))}
      </g>
      {drawings[d.form]()}
      <text x={W - 12} y={36} textAnchor="end" fontSize={20} {...LABEL} data-testid="form-name">
        {FORM_NAMES[d.form]}
      </text>
    </svg>
  );
}
