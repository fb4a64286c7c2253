import { memo, useState } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { framedView } from '../../shared/SceneFrame';
import { Pulse } from '../../shared/lab';
import { DEBRIS_PATH, DISASTER_FRAME, MOUNTAIN, RISK_DEFAULTS, debrisWidth, houses, riskIndex, riskText, type RiskInputs } from './model';

const Backdrop = memo(function Backdrop() {
  const { left, summit, right } = MOUNTAIN;
  return (
    <g>
      <path d="M0 320 Q150 296 300 312 T600 306 T900 314 L900 460 L0 460 Z" fill="#84cc16" opacity={0.6} />
      <polygon points={`${left.x},${left.y} ${summit.x},${summit.y} ${right.x},${right.y}`} fill="#78716c" opacity={0.72} />
      <text x={42} y={48} fontSize={22} fontWeight={900} fill="#1e293b">
        自然灾害风险 = 致灾因子 × 暴露度 - 防灾能力
      </text>
    </g>
  );
});

function RiskScene() {
  const [inputs, setInputs] = useState<RiskInputs>(RISK_DEFAULTS);
  const risk = riskIndex(inputs);
  const set = (key: keyof RiskInputs) => (value: number) => setInputs((v) => ({ ...v, [key]: value }));
  return (
    <>
      <div className="overflow-hidden rounded-2xl border border-slate-200 bg-white dark:border-white/10">
        <svg
          viewBox="0 0 900 460"
          className="h-[460px] w-full rounded-2xl bg-gradient-to-br from-slate-100 to-amber-50 shadow-inner"
          role="img"
          aria-label={`综合风险 ${riskText(inputs)}/100`}
        >
          <Backdrop />
          <path d={DEBRIS_PATH} fill="none" stroke="#a16207" strokeOpacity={0.55} strokeLinecap="round" strokeWidth={debrisWidth(inputs.hazard)} />
          <circle cx={190} cy={185} r={10} fill="#ef4444" opacity={0.5}>
            <Pulse attr="r" from={10} to={16} dur={2} />
            <Pulse attr="opacity" from={0.3} to={0.7} dur={2} />
          </circle>
          <text x={128} y={250} fontSize={12} fontWeight={700} fill="#ea580c" textAnchor="middle">
            泥石流/滑坡
          </text>
          {houses(inputs.exposure).map((h, i) => (
            <g key={i} transform={`translate(${h.x} ${h.y})`} data-house="">
              <rect y={-28} width={34} height={28} fill="#64748b">
                <Pulse attr="opacity" from={0.8} to={1} dur={2 + 0.3 * i} />
              </rect>
              <polygon points="-4,-28 17,-44 38,-28" fill="#ef4444" />
            </g>
          ))}
          <text x={610} y={248} fontSize={12} fontWeight={700} fill="#047857">
            防灾工程/预警能力
          </text>
          <rect x={610} y={258} width={1.8 * inputs.capacity} height={12} rx={6} fill="#22c55e">
            <Pulse attr="opacity" from={0.7} to={1} dur={3} />
          </rect>
          <circle cx={710} cy={130} r={34 + risk / 4} fill="#ef4444" opacity={0.12}>
            <Pulse attr="r" from={30 + risk / 4} to={38 + risk / 4} dur={3} />
          </circle>
          <text x={670} y={135} fontSize={20} fontWeight={900} fill="#991b1b">
            风险 {riskText(inputs)}/100
          </text>
        </svg>
      </div>
      <div className="grid gap-3 md:grid-cols-4">
        <div className="control-panel">
          <SliderControl label="致灾强度" value={inputs.hazard} min={0} max={100} display={`${inputs.hazard}%`} onChange={set('hazard')} />
        </div>
        <div className="control-panel">
          <SliderControl label="人口资产暴露" value={inputs.exposure} min={0} max={100} display={`${inputs.exposure}%`} onChange={set('exposure')} />
        </div>
        <div className="control-panel">
          <SliderControl label="防灾能力" value={inputs.capacity} min={0} max={100} display={`${inputs.capacity}%`} onChange={set('capacity')} />
        </div>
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
