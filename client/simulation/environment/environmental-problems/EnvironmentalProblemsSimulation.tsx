import { memo, useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { Stage } from '../../landforms/shared/glyphs';
import { PROBLEMS, PROBLEMS_FRAME, gradeOf, outcome, problem, severity, type Problem, type ProblemKey } from './model';

export const EnvironmentalProblemsSimulation = framedView('EnvironmentalProblemsSimulation', PROBLEMS_FRAME, ProblemsScene);
export default EnvironmentalProblemsSimulation;

const CHOICES = PROBLEMS.map((p) => ({ key: p.key, label: p.label }));
const INITIAL = Object.fromEntries(PROBLEMS.map((p) => [p.key, p.driver.initial])) as Record<ProblemKey, number>;

function ProblemsScene() {
  const [key, setKey] = useState<ProblemKey>('acidRain');
  const [drivers, setDrivers] = useState(INITIAL);
  const p = problem(key);
  const driver = drivers[key];
  const value = outcome(key, driver);
  const grade = gradeOf(p, value);
  const sev = severity(key, driver);
  return (
    <>
      <ChoiceButtons label="环境问题" choices={CHOICES} value={key} onChange={setKey} className="grid grid-cols-2 gap-2 sm:grid-cols-5" />
      <Stage width={900} height={340} minHeight={220} label={`${p.label}示意图`} background="bg-gradient-to-b from-sky-100 to-slate-50">
        <ProblemPicture p={p} sev={sev} driver={driver} value={value} />
      </Stage>
      <div className="grid gap-3 md:grid-cols-3">
        <div className="control-panel md:col-span-1">
          <SliderControl
            label={p.driver.label}
            value={driver}
            min={p.driver.min}
            max={p.driver.max}
            step={p.driver.step}
            display={`${formatFixed(driver, p.driver.step < 1 ? 1 : 0)} ${p.driver.unit}`}
            onChange={(v) => setDrivers((d) => ({ ...d, [key]: v }))}
          />
        </div>
        <InfoCard title={p.outcome.label} value={<span data-testid="outcome">{formatFixed(value, p.outcome.decimals)}</span>} unit={p.outcome.unit} />
        <InfoCard title="等级" kind="text" value={<span data-testid="grade" style={{ color: grade.color }}>{grade.label}</span>} note={p.example} />
      </div>
      <ol className="grid gap-2 sm:grid-cols-4" aria-label="原因与后果">
        {p.chain.map((c, i) => (
          <li key={c} className="rounded-xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3 text-sm leading-relaxed">
            <span className="mr-1 font-bold text-[var(--accent)]">{['原因', '过程', '后果', '对策'][i]}</span>
            {c}
          </li>
        ))}
      </ol>
    </>
  );
}

const LABEL = { fontSize: 16, fontWeight: 700, paintOrder: 'stroke', stroke: '#ffffff', strokeWidth: 4 } as const;

/** A grade bar along the bottom: the outcome's scale with its grades, and a marker at the value. */
function GradeBar({ p, value }: { p: Problem; value: number }) {
  const [min, max] = p.bar ?? [p.outcome.min, p.outcome.max];
  const x = (v: number) => 40 + (820 * (Math.min(max, Math.max(min, v)) - min)) / (max - min);
  let from = min;
  return (
    <g>
      {p.grades.map((g) => {
        const to = Math.min(max, g.upTo);
        const seg = to > from ? (
          <g key={g.label}>
            <rect x={x(from)} y={292} width={x(to) - x(from)} height={14} fill={g.color} />
            {x(to) - x(from) > 50 ? (
              <text x={(x(from) + x(to)) / 2} y={328} fontSize={13} fill="#1f2937" textAnchor="middle">
                {g.label}
              </text>
            ) : null}
          </g>
        ) : null;
        from = Math.max(from, to);
        return seg;
      })}
      <path d={`M ${x(value)} 288 l -8 -12 l 16 0 Z`} fill="#0f172a" data-testid="marker" data-x={x(value).toFixed(1)} />
    </g>
  );
}

const ProblemPicture = memo(function ProblemPicture({ p, sev, driver, value }: { p: Problem; sev: number; driver: number; value: number }) {
  return (
    <g data-severity={sev.toFixed(3)}>
      {p.key === 'acidRain' ? <AcidRain sev={sev} /> : null}
      {p.key === 'soilErosion' ? <Erosion sev={sev} cover={driver} /> : null}
      {p.key === 'desertification' ? <Desert cover={value} stocking={driver} /> : null}
      {p.key === 'waterPollution' ? <Lake sev={sev} /> : null}
      {p.key === 'biodiversity' ? <Habitat loss={driver} kept={value} /> : null}
      <GradeBar p={p} value={value} />
    </g>
  );
});

/** Mix of two hex colours, t from 0 (a) to 1 (b). */
function mix(a: string, b: string, t: number): string {
  const n = (h: string, i: number) => parseInt(h.slice(1 + 2 * i, 3 + 2 * i), 16);
  return `rgb(${[0, 1, 2].map((i) => Math.round(n(a, i) + (n(b, i) - n(a, i)) * t)).join(',')})`;
}

function Tree({ x, y, leaf }: { x: number; y: number; leaf: string }) {
  return (
    <g>
      <rect x={x - 3} y={y - 26} width={6} height={26} fill="#713f12" />
      <circle cx={x} cy={y - 36} r={16} fill={leaf} />
    </g>
  );
}

function AcidRain({ sev }: { sev: number }) {
  const drop = mix('#38bdf8', '#a16207', sev);
  const leaf = mix('#16a34a', '#a3a3a3', sev * 0.9);
  return (
    <g>
      <rect x={60} y={150} width={40} height={110} fill="#475569" />
      <rect x={110} y={190} width={60} height={70} fill="#64748b" />
      {Array.from({ length: Math.round(sev * 6) }, (_, k) => (
        <circle key={k} cx={90 + k * 26} cy={128 - k * 14} r={16 + k * 2} fill="#78716c" opacity={0.5} />
      ))}
      <ellipse cx={520} cy={70} rx={200} ry={40} fill={mix('#f1f5f9', '#9ca3af', sev)} />
      {Array.from({ length: 24 }, (_, k) => (
        <line key={k} x1={350 + (k % 12) * 30} y1={120 + Math.floor(k / 12) * 40} x2={344 + (k % 12) * 30} y2={138 + Math.floor(k / 12) * 40} stroke={drop} strokeWidth={3} />
      ))}
      <rect x={0} y={260} width={900} height={20} fill="#65a30d" />
      {[380, 450, 520, 590, 660].map((x) => (
        <Tree key={x} x={x} y={260} leaf={leaf} />
      ))}
      <text x={520} y={76} {...LABEL} textAnchor="middle" fill="#1f2937">
        雨水中的硫酸、硝酸
      </text>
      <text x={40} y={40} {...LABEL} fill="#1f2937">
        燃煤电厂
      </text>
    </g>
  );
}

function Erosion({ sev, cover }: { sev: number; cover: number }) {
  const plants = Math.round(cover / 6);
  return (
    <g>
      <path d="M 0 90 L 520 250 L 900 250 L 900 280 L 0 280 Z" fill="#d6a55c" />
      {Array.from({ length: plants }, (_, k) => {
        const x = 30 + k * 32;
        const y = 90 + (160 * x) / 520;
        return x < 500 ? <circle key={k} cx={x} cy={y - 8} r={9} fill="#15803d" /> : null;
      })}
      {Array.from({ length: Math.round(sev * 8) }, (_, k) => (
        <path key={k} d={`M ${60 + k * 55} ${90 + (160 * (60 + k * 55)) / 520 + 4} l 30 ${14 + k} `} stroke="#92400e" strokeWidth={3} fill="none" />
      ))}
      <path d="M 520 250 L 900 250 L 900 270 L 520 270 Z" fill={mix('#38bdf8', '#a16207', sev)} />
      <text x={700} y={236} {...LABEL} textAnchor="middle" fill="#1f2937">
        河流含沙量随侵蚀增大
      </text>
      <text x={40} y={60} {...LABEL} fill="#1f2937">
        黄土坡地
      </text>
    </g>
  );
}

function Desert({ cover, stocking }: { cover: number; stocking: number }) {
  const tufts = Math.round(cover / 3);
  const sheep = Math.round(stocking * 4);
  return (
    <g>
      <rect x={0} y={200} width={900} height={80} fill={mix('#86efac', '#fde68a', 1 - cover / 60)} />
      {cover < 30 ? <path d="M 500 200 Q 600 120 700 200 Z M 650 200 Q 760 140 860 200 Z" fill="#fbbf24" opacity={(30 - cover) / 30} data-testid="dunes" /> : null}
      {Array.from({ length: tufts }, (_, k) => (
        <path key={k} d={`M ${30 + k * 42} 236 q 6 -18 12 0 q 6 -18 12 0`} fill="#15803d" />
      ))}
      {Array.from({ length: sheep }, (_, k) => (
        <g key={k} transform={`translate(${60 + k * 66} ${k % 2 ? 250 : 226})`}>
          <ellipse rx={16} ry={10} fill="#f8fafc" stroke="#64748b" />
          <circle cx={16} cy={-6} r={6} fill="#334155" />
        </g>
      ))}
      <text x={40} y={60} {...LABEL} fill="#1f2937">
        {`草原牧场 · 羊群约为载畜能力的 ${formatFixed(stocking, 1)} 倍`}
      </text>
    </g>
  );
}

function Lake({ sev }: { sev: number }) {
  return (
    <g>
      <rect x={0} y={120} width={900} height={160} fill="#a3e635" opacity={0.5} />
      <ellipse cx={450} cy={200} rx={360} ry={70} fill={mix('#0ea5e9', '#4d7c0f', sev)} />
      {Array.from({ length: Math.round(sev * 14) }, (_, k) => (
        <ellipse key={k} cx={160 + ((k * 47) % 560)} cy={180 + ((k * 23) % 44)} rx={26} ry={8} fill="#65a30d" opacity={0.85} />
      ))}
      <rect x={40} y={90} width={70} height={40} fill="#94a3b8" />
      <path d="M 110 120 L 150 170" stroke="#78716c" strokeWidth={6} />
      <text x={40} y={60} {...LABEL} fill="#1f2937">
        生活污水、农田化肥 → 湖泊
      </text>
    </g>
  );
}

function Habitat({ loss, kept }: { loss: number; kept: number }) {
  // Forest drawn as a block whose width is the habitat left; one animal dot per 4 % of species kept.
  const w = 820 * (1 - loss / 100);
  return (
    <g>
      <rect x={40} y={110} width={820} height={160} fill="#fde68a" />
      <rect x={40} y={110} width={w} height={160} fill="#15803d" data-testid="habitat" />
      {Array.from({ length: Math.round(kept / 4) }, (_, k) => (
        <circle key={k} cx={56 + ((k * 37) % Math.max(20, w - 30))} cy={130 + ((k * 29) % 120)} r={6} fill="#fef08a" stroke="#713f12" />
      ))}
      <text x={40} y={60} {...LABEL} fill="#1f2937">
        {`剩余栖息地 ${formatFixed(100 - loss)}% · 农田与城镇 ${formatFixed(loss)}%`}
      </text>
    </g>
  );
}
