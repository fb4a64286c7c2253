import { memo, useMemo, useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons, IDLE, SELECTED, type Choice } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import { DashFlow } from '../../shared/smil';
import { Stage } from '../../landforms/shared/glyphs';
import { DESERT_FRAME, MAX_YEARS, OASIS_M, SCENE, desertObserve, desertState, frontAfter, toScreenX, type DesertInput, type DesertState, type Grazing } from './model';

export const DesertificationControlSimulation = framedView('DesertificationControlSimulation', DESERT_FRAME, DesertScene);
export default DesertificationControlSimulation;

type Measure = 'grid' | 'shelterbelt' | 'restore';
const MEASURES: readonly { key: Measure; label: string }[] = [
  { key: 'grid', label: '草方格' },
  { key: 'shelterbelt', label: '防护林带' },
  { key: 'restore', label: '退耕还林还草' },
];
/** Where the belts of the shelterbelt network stand, m from the starting front. */
const SHELTERBELTS_M = [100, 220, 340];
const GRAZING: readonly Choice<Grazing>[] = [
  { key: 'moderate', label: '合理放牧' },
  { key: 'over', label: '过度放牧' },
];

function DesertScene() {
  const [wind, setWind] = useState(10);
  const [rain, setRain] = useState(200);
  const [cover, setCover] = useState(15);
  const [years, setYears] = useState(10);
  const [grazing, setGrazing] = useState<Grazing>('over');
  const [measures, setMeasures] = useState<Record<Measure, boolean>>({ grid: false, shelterbelt: false, restore: false });
  const input: DesertInput = { wind, rain, cover, grazing, ...measures };
  const s = useMemo(() => desertState({ wind, rain, cover, grazing, ...measures }), [wind, rain, cover, grazing, measures]);
  const front = frontAfter(s, years);
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={240} label="沙丘前沿向绿洲推进示意图" background="bg-gradient-to-b from-amber-100 to-sky-50">
        <DesertPicture s={s} input={input} front={front} years={years} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <div className="control-panel">
          <SliderControl label="起沙季节风速" value={wind} min={4} max={14} step={0.5} display={`${formatFixed(wind, 1)} m/s`} onChange={setWind} />
        </div>
        <div className="control-panel">
          <SliderControl label="年降水量" value={rain} min={50} max={450} step={25} display={`${rain} mm`} onChange={setRain} />
        </div>
        <div className="control-panel">
          <SliderControl label="植被覆盖率" value={cover} min={0} max={80} step={5} display={`${cover}%`} onChange={setCover} />
        </div>
        <div className="control-panel">
          <SliderControl label="经历年数" value={years} min={0} max={MAX_YEARS} display={`${years} 年`} onChange={setYears} />
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2">
        <div role="group" aria-label="治理措施" className="grid grid-cols-3 gap-2">
          {MEASURES.map((m) => (
            <button
              key={m.key}
              type="button"
              aria-pressed={measures[m.key]}
              onClick={() => setMeasures((p) => ({ ...p, [m.key]: !p[m.key] }))}
              className={`rounded-xl border px-2 py-2 text-sm font-semibold transition ${measures[m.key] ? SELECTED : IDLE}`}
            >
              {m.label}
            </button>
          ))}
        </div>
        <ChoiceButtons label="放牧方式" choices={GRAZING} value={grazing} onChange={setGrazing} className="grid grid-cols-2 gap-2" />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="输沙强度（指数）" value={formatFixed(s.transport)} note={`近地面风速 ${formatFixed(s.surfaceWind, 1)} m/s，起沙风速 ${formatFixed(s.threshold, 1)} m/s`} />
        <InfoCard title="沙丘前沿推进" value={formatFixed(s.advance, 1)} unit="m/年" note={`有效植被覆盖率 ${formatFixed(s.cover)}%`} />
        <InfoCard title={`${years} 年后离农田`} value={formatFixed(Math.max(0, OASIS_M - front))} unit="m" note={front >= OASIS_M ? '流沙已侵入农田' : '农田尚未被流沙掩埋'} />
        <InfoCard title="观察要点" kind="text" value={desertObserve(s, input)} />
      </div>
    </>
  );
}

const DesertPicture = memo(function DesertPicture({ s, input, front, years }: { s: DesertState; input: DesertInput; front: number; years: number }) {
  const ids = useSvgIds('w');
  const g = SCENE.ground;
  const fx = toScreenX(front);
  const oasisX = toScreenX(OASIS_M);
  const startX = toScreenX(0);
  // Dunes fill the ground behind the front: crests every 60 px, each with a gentle windward and a steep lee face.
  const crests: number[] = [];
  for (let x = fx - 30; x > 0; x -= 70) crests.push(x);
  const dunes = crests.map((cx) => `M ${cx - 56} ${g} Q ${cx - 20} ${g - 52} ${cx} ${g - 46} L ${cx + 22} ${g} Z`).join(' ');
  const plants = Math.round(s.cover / 4);
  return (
    <g data-front={Math.round(front)}>
      <defs>
        <marker id={ids.w} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={4} markerHeight={4} orient="auto">
          <path d="M 0 0 L 10 5 L 0 10 z" fill="#0f172a" />
        </marker>
      </defs>
      <rect x={0} y={g} width={SCENE.width} height={SCENE.height - g} fill="#e9c98f" />
      <rect x={oasisX} y={g - 6} width={SCENE.width - oasisX} height={6} fill="#65a30d" />
      {[0, 1, 2, 3].map((k) => (
        <rect key={k} x={oasisX + 20 + k * 64} y={g - 18} width={48} height={12} rx={4} fill="#84cc16" stroke="#3f6212" />
      ))}
      <path d={dunes} fill="#f59e0b" stroke="#b45309" strokeWidth={1.5} data-dunes />
      {Array.from({ length: plants }, (_, k) => {
        const x = 30 + ((k * 83) % (oasisX - 40));
        return <path key={k} d={`M ${x - 7} ${g} Q ${x - 3} ${g - 12} ${x} ${g} Q ${x + 3} ${g - 12} ${x + 7} ${g}`} fill="#4d7c0f" />;
      })}
      {input.grid ? (
        <g stroke="#a16207" strokeWidth={2} data-grid>
          {Array.from({ length: 9 }, (_, k) => {
            const x = fx + 8 + k * 14;
            return <line key={k} x1={x} y1={g} x2={x} y2={g - 8} />;
          })}
        </g>
      ) : null}
      {input.shelterbelt ? (
        <g data-shelterbelt>
          {SHELTERBELTS_M.flatMap((m) =>
            [0, 1].map((k) => {
              const x = toScreenX(m) + k * 12;
              return (
                <g key={`${m}-${k}`}>
                  <rect x={x - 2} y={g - 30} width={4} height={30} fill="#78350f" />
                  <ellipse cx={x} cy={g - 44} rx={9} ry={20} fill="#166534" />
                </g>
              );
            }),
          )}
        </g>
      ) : null}
      <line x1={startX} x2={startX} y1={g - 90} y2={g + 30} stroke="#475569" strokeDasharray="5 5" />
      <line x1={fx} x2={fx} y1={g - 70} y2={g + 30} stroke="#b91c1c" strokeWidth={3} />
      <line x1={40} y1={70} x2={40 + Math.min(200, s.surfaceWind * 14)} y2={70} stroke="#0f172a" strokeWidth={4} strokeDasharray="14 8" markerEnd={`url(#${ids.w})`}>
        <DashFlow from={44} dur="1s" />
      </line>
      <g fontSize={14} fontWeight={700}>
        <text x={40} y={56} fill="#0f172a">
          {`风 ${formatFixed(s.surfaceWind, 1)} m/s`}
        </text>
        <text x={startX - 6} y={g + 50} textAnchor="end" fill="#334155">
          起始前沿
        </text>
        <text x={Math.min(fx + 6, oasisX - 80)} y={g + 50} fill="#b91c1c">
          {`${years} 年后前沿`}
        </text>
        <text x={SCENE.width - 12} y={g - 30} textAnchor="end" fill="#3f6212">
          绿洲农田
        </text>
        {input.shelterbelt ? (
          <text x={toScreenX(SHELTERBELTS_M[1]) + 6} y={g - 72} textAnchor="middle" fill="#166534">
            防护林网
          </text>
        ) : null}
      </g>
      <text x={SCENE.width - 12} y={30} textAnchor="end" fontSize={16} fontWeight={800} fill="#0f172a">
        {`沙丘前沿推进 ${formatFixed(s.advance, 1)} m/年`}
      </text>
    </g>
  );
});

