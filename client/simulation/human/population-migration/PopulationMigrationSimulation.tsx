import { memo, useState } from 'react';
import { framedView } from '../../shared/SceneFrame';
import { SceneCard } from '../../shared/SceneCard';
import { Animate, AnimateMotion, DashFlow, SmilSvg, useSmilAllowed } from '../../shared/smil';
import { StarField } from '../../shared/svg';
import { TintedChoice } from '../../shared/TintedChoice';
import { AccentBullets, TopicPanel } from '../../shared/TopicPanels';
import {
  DEFAULT_GROUP,
  DESTINATION,
  FACTOR_GROUPS,
  FLOW_ARCS,
  MIGRANTS,
  MIGRANT_SECONDS,
  MIGRATION_TYPES,
  ORIGIN,
  POPULATION_MIGRATION_FRAME,
  SPECKS,
  arcPath,
  arrowHead,
  restingMigrant,
  type FactorKey,
  type Place,
} from './model';

export const PopulationMigrationSimulation = framedView('PopulationMigrationSimulation', POPULATION_MIGRATION_FRAME, PopulationMigrationContent);

export default PopulationMigrationSimulation;

function PopulationMigrationContent() {
  const [group, setGroup] = useState<FactorKey>(DEFAULT_GROUP);
  return (
    <>
      <SceneCard backdrop="cyan-emerald">
        <MigrationScene />
      </SceneCard>

      <div className="grid grid-cols-2 gap-3">
        {FACTOR_GROUPS.map((g) => (
          <TintedChoice key={g.key} color={g.color} alpha="20" selected={group === g.key} onSelect={() => setGroup(g.key)}>
            <span className="mb-2 block text-sm font-bold">{g.name}</span>
            {g.items.map((item) => (
              <span key={item} className="flex items-center gap-2 text-sm text-[var(--text-secondary)]">
                <span className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ backgroundColor: g.color }} aria-hidden="true" />
                {item}
              </span>
            ))}
          </TintedChoice>
        ))}
      </div>

      <TopicPanel title="人口迁移类型">
        <div className="grid grid-cols-2 gap-3 text-sm">
          {MIGRATION_TYPES.map((t) => (
            <div key={t.heading}>
              <div className="font-semibold">{t.heading}</div>
              <div className="text-[var(--text-secondary)]">{t.text}</div>
            </div>
          ))}
        </div>
      </TopicPanel>

      <AccentBullets items={POPULATION_MIGRATION_FRAME.facts ?? []} />
    </>
  );
}

/** The whole scene is fixed; its motion is declarative, so it renders once per visit. */
const MigrationScene = memo(function MigrationScene() {
  return (
    <SmilSvg viewBox="0 0 600 280" className="h-auto w-full max-w-3xl" role="img" aria-label="人口从迁出地流向迁入地的推拉示意">
      <StarField stars={SPECKS} fill="#e0f2fe" />
      <text x={300} y={25} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle">
        人口迁移推拉理论
      </text>
      <PlaceGlyph place={ORIGIN} />
      <PlaceGlyph place={DESTINATION} />

      {FLOW_ARCS.map((arc) => (
        <g key={arc.from.y}>
          <path d={arcPath(arc)} fill="none" stroke="#22d3ee" strokeWidth={3} strokeDasharray="12 10">
            <DashFlow from={22} dur={`${arc.dashSeconds}s`} />
          </path>
          <polygon points={arrowHead(arc).map((p) => `${p.x},${p.y}`).join(' ')} fill="#22d3ee" />
        </g>
      ))}
      {/* Between the arcs, where no migrant passes over it. */}
      <text x={300} y={94} fontSize={11} fill="#67e8f9" textAnchor="middle">
        人口迁移流
      </text>
      <Migrants />

      <rect x={240} y={180} width={120} height={40} rx={10} fill="#0f172a" stroke="#334155" />
      <text x={300} y={205} fontSize={12} fill="#e2e8f0" textAnchor="middle">
        中间障碍因素
      </text>
      <text x={300} y={240} fontSize={9} fill="#94a3b8" textAnchor="middle">
        距离、政策、文化差异等会降低迁移强度
      </text>
    </SmilSvg>
  );
});

function Migrants() {
  const moving = useSmilAllowed();
  return (
    <>
      {MIGRANTS.map((m, i) => {
        const rest = moving ? { x: 0, y: 0 } : restingMigrant(i);
        return (
          <circle key={i} cx={rest.x} cy={rest.y} r={5} fill="#ffffff" data-migrant="">
            {/* Started one cycle early, so every migrant is on its arc from the first frame. */}
            <AnimateMotion path={arcPath(FLOW_ARCS[m.arc])} dur={`${MIGRANT_SECONDS}s`} begin={`${(m.begin - MIGRANT_SECONDS).toFixed(2)}s`} />
          </circle>
        );
      })}
    </>
  );
}

function PlaceGlyph({ place }: { place: Place }) {
  return (
    <g transform={`translate(${place.centre.x} ${place.centre.y})`}>
      <circle r={70} fill={place.fill} stroke={place.stroke} strokeWidth={2} />
      <circle r={57} fill={place.stroke} opacity={0.12}>
        <Animate attributeName="r" values="48;66;48" dur="2s" />
      </circle>
      <text y={-50} fontSize={12} fontWeight={700} fill={place.titleColor} textAnchor="middle">
        {place.title}
      </text>
      <text y={4} fontSize={11} fill={place.stroke} textAnchor="middle">
        {place.force}
      </text>
      {place.people.map((p) => (
        <circle key={`${p.x},${p.y}`} cx={p.x} cy={p.y} r={8} fill={place.personColor} />
      ))}
    </g>
  );
}
