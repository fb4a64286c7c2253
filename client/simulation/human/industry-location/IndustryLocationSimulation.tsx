import { memo, useState } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { FlowingDashes, Particles, Pulse } from '../../shared/lab';
import { FACTORY, FACTORY_LABEL_DY, INDUSTRY_FRAME, NODE_R, ORIENTATIONS, OTHER_FACTORS, arrowHead, orientation, type OrientationKey } from './model';

// A phone shows the 600-wide scene at about half size: its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[21px]';

const Factory = memo(function Factory() {
  return (
    <g transform={`translate(${FACTORY.x} ${FACTORY.y})`}>
      <rect x={-40} y={-60} width={20} height={20} fill="#9ca3af" />
      <rect x={20} y={-70} width={15} height={30} fill="#9ca3af" />
      <path d="M-30 -62 C-36 -78 -22 -84 -30 -100" fill="none" stroke="#94a3b8" strokeWidth={5} strokeLinecap="round" opacity={0.7}>
        <Pulse attr="d" from="M-30 -62 C-36 -78 -22 -84 -30 -100" to="M-30 -62 C-22 -78 -38 -86 -26 -102" dur={2} />
      </path>
      <path d="M27 -72 C21 -86 35 -92 27 -106" fill="none" stroke="#94a3b8" strokeWidth={4} strokeLinecap="round" opacity={0.55}>
        <Pulse attr="d" from="M27 -72 C21 -86 35 -92 27 -106" to="M27 -72 C35 -86 19 -94 31 -108" dur={2.3} />
      </path>
      <rect x={-60} y={-40} width={120} height={80} rx={12} fill="#334155" />
      <text y={FACTORY_LABEL_DY} fontSize={15} fontWeight={700} fill="#e0f2fe" textAnchor="middle" className="max-sm:text-[23px]">
        工业生产
      </text>
    </g>
  );
});

const CHOICES = ORIENTATIONS.map((o) => ({ key: o.key, label: o.name }));

function IndustryScene() {
  const [selected, setSelected] = useState<OrientationKey>('raw');
  const current = orientation(selected);
  const path = `M${current.arrow.from.x} ${current.arrow.from.y} L${current.arrow.to.x} ${current.arrow.to.y}`;
  return (
    <>
      <div className="flex min-h-[280px] items-center justify-center rounded-3xl border border-cyan-500/40 bg-gradient-to-br from-slate-900 via-zinc-900 to-cyan-950 p-3 shadow-lg">
        <svg viewBox="0 0 600 250" className="w-full max-w-3xl" role="img" aria-label={`${current.name}：${current.factor}`}>
          {ORIENTATIONS.map((o) => {
            const on = o.key === selected;
            return (
              <g key={o.key} data-orientation={o.key} data-selected={on || undefined}>
                <FlowingDashes
                  d={`M${o.arrow.from.x} ${o.arrow.from.y} L${o.arrow.to.x} ${o.arrow.to.y}`}
                  dash={[8, 7]}
                  from={30}
                  dur={1}
                  stroke={o.color}
                  strokeWidth={on ? 4 : 2}
                />
                <polygon points={arrowHead(o.arrow)} fill="#67e8f9" />
                <circle cx={o.node.x} cy={o.node.y} r={NODE_R} fill={o.color} opacity={on ? 1 : 0.55} />
                <text x={o.node.x} y={o.node.y + 5} fontSize={13} fontWeight={700} fill="#ffffff" textAnchor="middle" className={PHONE_LABEL}>
                  {o.factor}
                </text>
              </g>
            );
          })}
          <Factory />
          <text x={OTHER_FACTORS.x} y={OTHER_FACTORS.y} fontSize={13} fill="#cbd5e1" textAnchor="middle" className={PHONE_LABEL}>
            {OTHER_FACTORS.text}
          </text>
          <Particles path={path} count={8} dur={3} delay={0.18} radius={4} fill="#f8fafc" />
        </svg>
      </div>
      <ChoiceButtons label="工业类型" choices={CHOICES} value={selected} onChange={setSelected} className="grid grid-cols-2 gap-2 md:grid-cols-4" />
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <div className="info-card">
          <div className="info-card-title">工业类型</div>
          <div className="text-lg font-bold text-[var(--accent)]">{current.name}</div>
        </div>
        <div className="info-card">
          <div className="info-card-title">主导因素</div>
          <div className="text-lg font-bold">{current.factor}</div>
        </div>
        <div className="info-card">
          <div className="info-card-title">典型工业</div>
          <div className="text-sm text-[var(--text-secondary)]">{current.examples}</div>
        </div>
        <div className="info-card">
          <div className="info-card-title">布局原因</div>
          <div className="text-sm text-[var(--text-secondary)]">{current.reason}</div>
        </div>
      </div>
      <div className="rounded-2xl bg-[var(--bg-secondary)] p-4">
        <h3 className="font-bold text-[var(--text-primary)]">工业布局原则</h3>
        <div className="mt-2 grid gap-3 text-sm sm:grid-cols-2">
          <div>
            <div className="font-semibold">经济原则：</div>
            <div className="text-[var(--text-secondary)]">降低成本、提高效益</div>
          </div>
          <div>
            <div className="font-semibold">环境原则：</div>
            <div className="text-[var(--text-secondary)]">污染企业远离居民区、考虑风向水源</div>
          </div>
        </div>
      </div>
    </>
  );
}

export const IndustryLocationSimulation = framedView('IndustryLocationSimulation', INDUSTRY_FRAME, IndustryScene);
export default IndustryLocationSimulation;
