import { memo, useMemo, useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { DashFlow } from '../../shared/smil';
import { Stage } from '../../landforms/shared/glyphs';
import { DAM_X, GULLY, LOESS_FRAME, SCENE, SLOPE, gullyBedY, loessObserve, loessState, slopeSurface, type LoessInput, type LoessState } from './model';

export const LoessPlateauSimulation = framedView('LoessPlateauSimulation', LOESS_FRAME, LoessScene);
export default LoessPlateauSimulation;

type Measure = 'terraces' | 'checkDams' | 'planting';
const MEASURES: readonly { key: Measure; label: string }[] = [
  { key: 'terraces', label: '修梯田' },
  { key: 'checkDams', label: '打淤地坝' },
  { key: 'planting', label: '植树种草' },
];

function LoessScene() {
  const [intensity, setIntensity] = useState(60);
  const [cover, setCover] = useState(20);
  const [measures, setMeasures] = useState<Record<Measure, boolean>>({ terraces: false, checkDams: false, planting: false });
  const input: LoessInput = { intensity, cover, ...measures };
  const s = useMemo(() => loessState({ intensity, cover, ...measures }), [intensity, cover, measures]);
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={280} label="黄土坡面与沟道剖面示意图" background="bg-gradient-to-b from-slate-300 to-amber-50">
        <LoessPicture s={s} input={input} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
        <div className="control-panel">
          <SliderControl label="暴雨强度" value={intensity} min={10} max={100} step={5} display={`${intensity} mm/h`} onChange={setIntensity} />
        </div>
        <div className="control-panel">
          <SliderControl label="坡面植被覆盖率" value={cover} min={0} max={90} step={5} display={`${cover}%`} onChange={setCover} />
        </div>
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
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="径流深" value={formatFixed(s.runoffMm)} unit="mm" note={`下渗能力约 ${formatFixed(s.infiltration)} mm/h`} />
        <InfoCard title="坡面侵蚀量" value={formatFixed(s.slopeLoss)} unit="t/km²" note={`有效覆盖率 ${formatFixed(s.cover)}%`} />
        <InfoCard title="沟口输沙量" value={formatFixed(s.sedimentYield)} unit="t/km²" note={`含沙量约 ${formatFixed(s.concentration)} kg/m³`} />
        <InfoCard title="观察要点" kind="text" value={loessObserve(s, input)} />
      </div>
    </>
  );
}

const LoessPicture = memo(function LoessPicture({ s, input }: { s: LoessState; input: LoessInput }) {
  const surface = slopeSurface(input.terraces);
  const ground = `${surface.map((p, i) => `${i ? 'L' : 'M'} ${p.x} ${p.y}`).join(' ')} L ${GULLY.x1} ${GULLY.y1} L ${GULLY.x1} ${SCENE.height} L 0 ${SCENE.height} Z`;
  const plants = Math.round(s.cover / 6);
  const runW = Math.min(14, 1 + s.runoffMm / 5);
  // Muddier water for a higher concentration.
  const mud = Math.min(0.95, 0.25 + s.concentration / 400);
  const damTop = gullyBedY(DAM_X) - 36;
  const slopeY = (x: number) => SLOPE.y0 + ((x - SLOPE.x0) / (SLOPE.x1 - SLOPE.x0)) * (SLOPE.y1 - SLOPE.y0);
  return (
    <g data-yield={Math.round(s.sedimentYield)}>
      <g stroke="#475569" strokeWidth={2} opacity={0.7}>
        {Array.from({ length: Math.round(input.intensity / 5) }, (_, k) => {
          const x = 30 + ((k * 61) % 700);
          const y = 12 + ((k * 19) % 34);
          return <line key={k} x1={x} y1={y} x2={x - 5} y2={y + 16} />;
        })}
      </g>
      <path d={ground} fill="#d6a55c" stroke="#92400e" strokeWidth={2} data-terraced={input.terraces ? 'true' : 'false'} />
      {Array.from({ length: plants }, (_, k) => {
        const x = SLOPE.x0 + 70 + ((k * 97) % (SLOPE.x1 - SLOPE.x0 - 80));
        const y = input.terraces ? surface.reduce<number>((best, p) => (p.x <= x ? p.y : best), SLOPE.y0) : slopeY(x);
        return k % 2 === 0 ? (
          <g key={k} data-plant>
            <rect x={x - 2} y={y - 16} width={4} height={16} fill="#78350f" />
            <circle cx={x} cy={y - 22} r={10} fill="#15803d" />
          </g>
        ) : (
          <path key={k} data-plant d={`M ${x - 8} ${y} Q ${x - 4} ${y - 14} ${x} ${y} Q ${x + 4} ${y - 14} ${x + 8} ${y}`} fill="#4d7c0f" />
        );
      })}
      {input.checkDams ? (
        <g data-dam>
          <path d={`M ${GULLY.x0 + 40} ${damTop + 4} L ${DAM_X} ${damTop + 4} L ${DAM_X} ${gullyBedY(DAM_X)} L ${GULLY.x0 + 40} ${gullyBedY(GULLY.x0 + 40)} Z`} fill="#a16207" opacity={0.85} />
          <path d={`M ${DAM_X} ${damTop} L ${DAM_X + 14} ${damTop} L ${DAM_X + 34} ${gullyBedY(DAM_X + 34)} L ${DAM_X - 4} ${gullyBedY(DAM_X)} Z`} fill="#57534e" stroke="#292524" />
          <text x={DAM_X - 80} y={damTop - 8} textAnchor="middle" fontSize={14} fontWeight={700} fill="#422006">
            淤地坝 · 坝地
          </text>
        </g>
      ) : null}
      {s.runoffMm > 0 ? (
        <>
          <path d={surface.slice(1).map((p, i) => `${i ? 'L' : 'M'} ${p.x} ${p.y - 5}`).join(' ')} fill="none" stroke="#92400e" strokeWidth={runW} strokeDasharray="14 8" opacity={0.8} data-runoff>
            <DashFlow from={44} dur="1s" />
          </path>
          <path
            d={`M ${GULLY.x0} ${GULLY.y0 - 4} L ${input.checkDams ? DAM_X - 2 : GULLY.x1} ${input.checkDams ? damTop + 2 : GULLY.y1 - 4} ${input.checkDams ? `M ${DAM_X + 30} ${gullyBedY(DAM_X + 30) - 4} L ${GULLY.x1} ${GULLY.y1 - 4}` : ''}`}
            stroke="#78350f"
            strokeOpacity={mud}
            strokeWidth={8}
            fill="none"
          />
        </>
      ) : null}
      <g fontSize={14} fontWeight={700}>
        <text x={12} y={SLOPE.y0 - 12} fill="#422006">
          黄土塬面
        </text>
        <text x={250} y={slopeY(250) + 40} fill="#422006">
          {input.terraces ? '梯田' : '坡耕地'}
        </text>
        <text x={GULLY.x0 + 20} y={GULLY.y0 + 34} fill="#422006">
          沟道
        </text>
        <text x={GULLY.x1 - 8} y={GULLY.y1 + 32} textAnchor="end" fill="#422006">
          {`沟口出沙 ${Math.round(s.sedimentYield)} t/km²`}
        </text>
      </g>
      <text x={SCENE.width - 12} y={30} textAnchor="end" fontSize={16} fontWeight={800} fill="#0f172a">
        {`暴雨 ${input.intensity} mm/h · 径流 ${Math.round(s.runoffMm)} mm`}
      </text>
    </g>
  );
});
