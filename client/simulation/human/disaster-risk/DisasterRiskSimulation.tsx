import { memo, useState } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { framedView } from '../../shared/SceneFrame';
import { Pulse } from '../../shared/lab';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  DISASTER_FRAME,
  RISK_DEFAULTS,
  RISK_FORMULA,
  RISK_FORMULA_NOTE,
  RISK_SLIDERS,
  SUMMIT,
  TERRAIN,
  debrisFlow,
  houseBuild,
  houses,
  pointsText,
  riskIndex,
  riskLevel,
  riskText,
  toView,
  type RiskInputs,
  type RiskKey,
} from './model';

// Scene text is sized for the desktop picture; a phone shows the same 900-wide picture about a third as large, so its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[30px]';
const PHONE_TITLE = 'max-sm:text-[30px]';

const TERRAIN_POINTS = `${pointsText(TERRAIN.map(([x, z]) => ({ x, z })))} 900,460 0,460`;
const SOURCE = toView(SUMMIT.x, SUMMIT.z);
// Elevation 60 m on screen: rock above, grass below.
const GRASS_LINE = toView(0, 60).y;

const Backdrop = memo(function Backdrop() {
  const ids = useSvgIds('terrain');
  return (
    <g>
      <defs>
        <linearGradient id={ids.terrain} gradientUnits="userSpaceOnUse" x1={0} y1={SOURCE.y} x2={0} y2={460}>
          <stop offset={0} stopColor="#78716c" />
          <stop offset={(GRASS_LINE - SOURCE.y) / (460 - SOURCE.y)} stopColor="#a8a29e" />
          <stop offset={(GRASS_LINE - SOURCE.y) / (460 - SOURCE.y)} stopColor="#84cc16" />
          <stop offset={1} stopColor="#65a30d" />
        </linearGradient>
      </defs>
      <polygon points={TERRAIN_POINTS} fill={`url(#${ids.terrain})`} />
      <text x={42} y={48} fontSize={22} fontWeight={900} fill="#1e293b" className={PHONE_TITLE}>
        {RISK_FORMULA}
      </text>
      <text x={42} y={86} fontSize={15} fill="#334155" className={PHONE_LABEL}>
        {RISK_FORMULA_NOTE}
      </text>
    </g>
  );
});

function RiskScene() {
  const [inputs, setInputs] = useState<RiskInputs>(RISK_DEFAULTS);
  const risk = riskIndex(inputs);
  const flow = debrisFlow(inputs.hazard);
  const build = houseBuild(inputs.vulnerability);
  const settlement = houses(inputs.exposure);
  const set = (key: RiskKey) => (value: number) => setInputs((v) => ({ ...v, [key]: value }));
  const labelAt = toView(1300, 0);
  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-slate-200 bg-white dark:border-white/10">
        <svg
          viewBox="0 0 900 460"
          className="block h-auto w-full rounded-2xl bg-gradient-to-br from-slate-100 to-amber-50 shadow-inner"
          role="img"
          aria-label={`综合风险 ${riskText(inputs)}/100`}
        >
          <Backdrop />
          {flow ? (
            <polygon points={`${pointsText(flow.top)} ${pointsText([...flow.bed].reverse())}`} fill="#b45309" opacity={0.9} data-flow="" />
          ) : null}
          {inputs.hazard > 0 ? (
            <circle cx={SOURCE.x} cy={SOURCE.y - 6} r={10} fill="#ef4444" opacity={0.5}>
              <Pulse attr="r" from={10} to={16} dur={2} />
              <Pulse attr="opacity" from={0.3} to={0.7} dur={2} />
            </circle>
          ) : null}
          <text x={SOURCE.x + 40} y={SOURCE.y + 10} fontSize={16} fontWeight={700} fill="#9a3412" className={PHONE_LABEL}>
            {inputs.hazard > 0 ? '泥石流/滑坡' : '无致灾因子'}
          </text>
          {settlement.map((h, i) => {
            const base = toView(h.x, h.z);
            const w = toView(h.x + h.width, 0).x - base.x;
            return (
              <g key={i} transform={`translate(${base.x} ${base.y})`} data-house="">
                <rect y={-28} width={w} height={28} fill={build.wall}>
                  <Pulse attr="opacity" from={0.8} to={1} dur={2 + 0.3 * i} />
                </rect>
                <rect x={w / 2 - 4} y={-14} width={8} height={14} fill="#1e293b" opacity={0.7} />
                <polygon points={`-3,-28 ${w / 2},-44 ${w + 3},-28`} fill="#ef4444" />
              </g>
            );
          })}
          <text x={labelAt.x} y={labelAt.y + 30} fontSize={15} fontWeight={700} fill="#1e3a8a" textAnchor="middle" className={PHONE_LABEL}>
            {settlement.length > 0 ? `居民点：${build.name}` : '无暴露的人口和财产'}
          </text>
          <text x={610} y={248} fontSize={15} fontWeight={700} fill="#047857" className={PHONE_LABEL}>
            防灾工程/预警能力
          </text>
          <rect x={610} y={258} width={1.8 * inputs.capacity} height={12} rx={6} fill="#22c55e">
            <Pulse attr="opacity" from={0.7} to={1} dur={3} />
          </rect>
          <circle cx={710} cy={140} r={34 + risk / 4} fill="#ef4444" opacity={0.12}>
            <Pulse attr="r" from={30 + risk / 4} to={38 + risk / 4} dur={3} />
          </circle>
          <text x={710} y={140} fontSize={22} fontWeight={900} fill="#991b1b" textAnchor="middle" className={PHONE_TITLE}>
            风险 {riskText(inputs)}/100
          </text>
          <text x={710} y={174} fontSize={15} fontWeight={700} fill="#991b1b" textAnchor="middle" className={PHONE_LABEL}>
            {riskLevel(risk)}
          </text>
        </svg>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        {RISK_SLIDERS.map((s) => (
          <div key={s.key} className="control-panel">
            <SliderControl label={s.label} value={inputs[s.key]} min={0} max={100} display={`${inputs[s.key]}%`} onChange={set(s.key)} />
          </div>
        ))}
        <div className="info-card">
          <div className="info-card-title">综合风险</div>
          <div>
            <span className="info-card-value" data-testid="risk-value">
              {riskText(inputs)}
            </span>
            <span className="info-card-unit">/100</span>
          </div>
          <div className="text-xs text-[var(--text-secondary)]">调整参数观察风险变化</div>
        </div>
      </div>
    </>
  );
}

export const DisasterRiskSimulation = framedView('DisasterRiskSimulation', DISASTER_FRAME, RiskScene);
export default DisasterRiskSimulation;
