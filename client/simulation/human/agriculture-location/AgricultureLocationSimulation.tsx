import { memo, useState } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { FlowingDashes, Pulse } from '../../shared/lab';
import { AGRICULTURE_FRAME, CLOUD, FACTOR_DISCS, FACTOR_GROUPS, FIELD, RAIN, RAIN_FALL, REGION_TYPES, SUN, groupItems, type GroupKey } from './model';

// A phone shows the 600-wide scene at about half size: its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[22px]';

/** The scene does not change with the selection, so it renders once. */
const FieldScene = memo(function FieldScene() {
  return (
    <div className="flex min-h-[280px] items-center justify-center rounded-3xl border border-emerald-300 bg-gradient-to-br from-sky-100 via-emerald-50 to-lime-100 p-3 shadow-inner">
      <svg viewBox="0 0 600 250" className="w-full max-w-3xl" role="img" aria-label="农业区位因素示意图">
        <circle cx={SUN.x} cy={SUN.y} r={SUN.r} fill="#facc15" />
        <ellipse cx={CLOUD.x} cy={CLOUD.y} rx={CLOUD.width / 2} ry={CLOUD.height / 2} fill="#94a3b8" />
        {RAIN.map((l, r) => (
          <line key={r} x1={l.x1} y1={l.y1} x2={l.x2} y2={l.y2} stroke="#0284c7" strokeWidth={2} opacity={0.7}>
            <Pulse attr="y1" from={l.y1} to={l.y1 + RAIN_FALL} dur={1.4} begin={0.2 * r} />
            <Pulse attr="y2" from={l.y2} to={l.y2 + RAIN_FALL} dur={1.4} begin={0.2 * r} />
          </line>
        ))}
        <rect x={FIELD.x} y={FIELD.y} width={FIELD.width} height={FIELD.height} rx={18} fill="#22c55e" />
        {[0, 1, 2, 3, 4].map((k) => (
          <line key={k} x1={FIELD.x + 16} y1={FIELD.y + 20 + 20 * k} x2={FIELD.x + FIELD.width - 16} y2={FIELD.y + 20 + 20 * k} stroke="#bbf7d0" strokeWidth={2} />
        ))}
        <text x={300} y={166} fontSize={16} fontWeight={700} fill="#064e3b" textAnchor="middle" className="max-sm:text-[24px]">
          农业生产
        </text>
        {FACTOR_DISCS.map((d) => (
          <g key={d.label}>
            <FlowingDashes d={`M${d.line[0]} ${d.line[1]} L${d.line[2]} ${d.line[3]}`} dash={[7, 6]} from={26} dur={1} stroke={d.color} strokeWidth={2} />
            <circle cx={d.x} cy={d.y} r={d.r} fill={d.color} />
            <text x={d.x} y={d.y + 4} fontSize={12} fontWeight={700} fill={d.ink} textAnchor="middle" className={PHONE_LABEL}>
              {d.label}
            </text>
          </g>
        ))}
      </svg>
    </div>
  );
});

const GROUP_CHOICES = FACTOR_GROUPS.map((g) => ({ key: g.key, label: g.name }));

function AgricultureScene() {
  const [group, setGroup] = useState<GroupKey>('natural');
  return (
    <>
      <FieldScene />
      <ChoiceButtons label="因素类型" choices={GROUP_CHOICES} value={group} onChange={setGroup} className="grid grid-cols-2 gap-2" />
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4" data-testid="factor-cards">
        {groupItems(group).map((item) => (
          <div key={item.name} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3 text-center">
            <div className="text-2xl" aria-hidden="true">
              {item.icon}
            </div>
            <div className="font-semibold text-[var(--text-primary)]">{item.name}</div>
            <div className="text-xs text-[var(--text-secondary)]">{item.desc}</div>
          </div>
        ))}
      </div>
      <TopicPanel title="主要农业地域类型">
        <div className="grid gap-2 sm:grid-cols-2">
          {REGION_TYPES.map((t) => (
            <div key={t.name} className="rounded-xl bg-[var(--bg-tertiary)] p-3">
              <div className="font-semibold">{t.name}</div>
              <div className="text-xs text-[var(--text-secondary)]">{t.region}</div>
              <div className="text-xs font-semibold text-[var(--accent)]">{t.feature}</div>
            </div>
          ))}
        </div>
      </TopicPanel>
    </>
  );
}

export const AgricultureLocationSimulation = framedView('AgricultureLocationSimulation', AGRICULTURE_FRAME, AgricultureScene);
export default AgricultureLocationSimulation;
