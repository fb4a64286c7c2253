import { memo, useState } from 'react';
import { framedView } from '../../shared/SceneFrame';
import { pathData } from '../../shared/geometry';
import { SceneCard } from '../../shared/SceneCard';
import { Animate, SmilSvg } from '../../shared/smil';
import { TintedChoice } from '../../shared/TintedChoice';
import { TopicPanel } from '../../shared/TopicPanels';
import {
  CONTINENTS,
  DENSITY_CLASSES,
  FACTOR_PANELS,
  POPULATION_DISTRIBUTION_FRAME,
  REGIONS,
  SPECKS,
  TWINKLE_GROUPS,
  region,
  regionLook,
  twinkleBegin,
  type RegionId,
  type Speck,
} from './model';

const SPECK_GROUPS: readonly Speck[][] = Array.from({ length: TWINKLE_GROUPS }, (_, g) => SPECKS.filter((s) => s.group === g));

export const PopulationDistributionSimulation = framedView(
  'PopulationDistributionSimulation',
  POPULATION_DISTRIBUTION_FRAME,
  PopulationDistributionContent,
);

export default PopulationDistributionSimulation;

function PopulationDistributionContent() {
  const [selected, setSelected] = useState<RegionId | null>(null);
  const chosen = selected ? region(selected) : undefined;
  return (
    <>
      <SceneCard backdrop="sky-emerald">
        <WorldPanel onSelect={setSelected} />
      </SceneCard>

      <div className="grid grid-cols-2 gap-2 md:grid-cols-3" role="group" aria-label="人口分布区域">
        {REGIONS.map((r) => (
          <TintedChoice
            key={r.id}
            color={regionLook(r).fill}
            alpha="33"
            selected={selected === r.id}
            onSelect={() => setSelected(r.id)}
          >
            <span className="block text-sm font-bold">{r.name}</span>
            <span className="block text-xs text-[var(--text-secondary)]">密度：{r.density}</span>
          </TintedChoice>
        ))}
      </div>

      {chosen ? (
        <TopicPanel title={chosen.name}>
          <p className="text-sm text-[var(--text-secondary)]">
            <span className="font-semibold text-[var(--text-primary)]">分布原因：</span>
            {chosen.reason}
          </p>
        </TopicPanel>
      ) : null}

      <div className="grid grid-cols-2 gap-3">
        {FACTOR_PANELS.map((panel) => (
          <TopicPanel key={panel.title} title={panel.title}>
            <ul className="space-y-1 text-sm text-[var(--text-secondary)]">
              {panel.items.map((item) => (
                <li key={item}>{item}</li>
              ))}
            </ul>
          </TopicPanel>
        ))}
      </div>
    </>
  );
}

// A phone shows the 700-wide panel at under half size: its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[24px]';

/** Drawn once per visit: selecting a region changes nothing on the panel. */
const WorldPanel = memo(function WorldPanel({ onSelect }: { onSelect: (id: RegionId) => void }) {
  return (
    <SmilSvg viewBox="0 0 700 310" className="h-auto w-full max-w-4xl" role="img" aria-label="世界人口分布示意图">
      <rect x={50} y={30} width={600} height={240} rx={18} fill="#0f172a" />
      {CONTINENTS.map((c) => (
        <path key={c.name} d={`${pathData(c)} Z`} fill="#14532d" opacity={0.85} />
      ))}
      {/* One animation per twinkle group rather than per speck: the same picture for a fraction of the work. */}
      {SPECK_GROUPS.map((group, g) => (
        <g key={g} fill="#bae6fd" opacity={0.25}>
          <Animate attributeName="opacity" values="0.1;0.45;0.1" dur="2s" begin={`${twinkleBegin(g)}s`} />
          {group.map((s) => (
            <circle key={`${s.x},${s.y}`} cx={s.x} cy={s.y} r={1.6} />
          ))}
        </g>
      ))}

      {REGIONS.map((r) => {
        const look = regionLook(r);
        return (
          <g key={r.id}>
            <ellipse
              cx={r.cx}
              cy={r.cy}
              rx={r.rx}
              ry={r.ry}
              fill={look.fill}
              style={{ opacity: look.opacity, ['--hover-opacity' as string]: look.hoverOpacity }}
              className="cursor-pointer transition-opacity hover:![opacity:var(--hover-opacity)]"
              data-region={r.id}
              onClick={() => onSelect(r.id)}
            />
            <text x={r.cx} y={r.cy + 5} fontSize={look.labelSize} fill={look.labelColor} textAnchor="middle" pointerEvents="none" className={PHONE_LABEL}>
              {r.name}
            </text>
          </g>
        );
      })}
      <ellipse cx={550} cy={120} rx={44} ry={34} fill="none" stroke="#fecaca" strokeWidth={2} opacity={0.75} pointerEvents="none" data-pulse="east-asia">
        <Animate attributeName="rx" values="44;58;44" dur="2s" />
        <Animate attributeName="ry" values="34;48;34" dur="2s" />
      </ellipse>

      {/* The legend under the panel, one entry per colour on the map. */}
      <g fontSize={12} fill="#e2e8f0">
        {DENSITY_CLASSES.map((c, i) => (
          <g key={c.label} transform={`translate(${90 + 200 * i} 294)`}>
            <rect x={0} y={-11} width={14} height={14} rx={3} fill={c.fill} opacity={0.75} />
            <text x={20} y={1} className={PHONE_LABEL}>
              {c.label}
            </text>
          </g>
        ))}
      </g>
    </SmilSvg>
  );
});
