import { useId } from 'react';
import { LabView, FlowingDashes, Particles, PulseTransform, ReadoutPanel, SCENE_TEXT, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import type { LabValues } from '../../../shared/lab/model';
import {
  DUNE_CONFIG,
  DUNE_WAVELENGTH,
  FIELD,
  YEARS_PER_SECOND,
  migrationPeriod,
  GRAIN_COLORS,
  LOESS_CONFIG,
  depositColumn,
  duneReadings,
  duneState,
  grainRadius,
  loessFlightPath,
  obstaclePost,
  sandBodyPath,
  surfaceY,
  windPath,
  type DuneKey,
  type DuneState,
} from './model';

const PANEL_COLORS = ['#fde68a', '#fed7aa', '#fef3c7'] as const;

function DuneBackdrop({ values, state }: LabSceneContentProps<DuneKey, DuneState>) {
  const post = obstaclePost(values.z);
  const clip = useId();
  return (
    <>
      <clipPath id={clip}>
        <rect x={FIELD.left} y={FIELD.top} width={FIELD.right - FIELD.left} height={FIELD.bottom + 80} />
      </clipPath>
      <g clipPath={`url(#${clip})`}>
        <path d={sandBodyPath(state)} fill="#f59e0b" fillOpacity={0.58} data-dunes="">
          {/* The dunes migrate downwind in time lapse: one wavelength per loop, then the next dune has taken its place. */}
          {state.loess ? null : (
            <PulseTransform from="0 0" to={`${DUNE_WAVELENGTH} 0`} dur={migrationPeriod(state.spread)} returns={false} />
          )}
        </path>
      </g>
      {state.loess ? (
        [0, 1, 2, 3].map((l) => {
          const c = depositColumn(state.deposition, l);
          const base = surfaceY(state, c.x + 37);
          return <rect key={l} x={c.x} y={base - c.height} width={74} height={c.height} rx={18} opacity={0.72} fill={c.coarse ? '#92400e' : '#fde68a'} />;
        })
      ) : (
        <>
          <rect x={post.x} y={post.y} width={14} height={post.height} rx={4} fill="#94a3b8" />
          <text x={post.x + 7} y={post.y - 10} textAnchor="middle" fill="#e2e8f0" fontSize={SCENE_TEXT} fontWeight={800}>
            障碍物
          </text>
          <text x={FIELD.left + 8} y={404} fill="#fde68a" fontSize={SCENE_TEXT} fontWeight={800}>
            {`延时摄影：1 秒 ≈ ${YEARS_PER_SECOND} 年，风向 →`}
          </text>
        </>
      )}
      <ReadoutPanel x={600} y={30} width={290} height={106} stroke="#92400e" lines={readoutLines(duneReadings(state), PANEL_COLORS)} />
    </>
  );
}

function DuneScene({ values, state }: LabSceneContentProps<DuneKey, DuneState>) {
  // Loess dust rides high over the plain; dune sand hugs the surface.
  const wind = windPath(state, state.loess ? 120 : 46);
  const flight = 4.6 - 0.025 * values.u;
  return (
    <>
      <FlowingDashes d={wind} stroke="#fde68a" strokeWidth={5} dash={[12, 10]} from={44} dur={1.7 - 0.01 * values.u} />
      {state.loess ? (
        <>
          {/* Grains of each size settle at their own distance: coarse first, fine furthest. */}
          {[0, 1, 2].map((c) => (
            <Particles
              key={c}
              path={loessFlightPath(state, c, state.spread)}
              count={c === 2 ? 6 : 7}
              dur={flight}
              delay={0.3}
              phase={0.1 * c}
              radius={grainRadius(c, true)}
              fill={GRAIN_COLORS[c]}
              opacity={0.9}
            />
          ))}
        </>
      ) : (
        <>
          <Particles
            path={windPath(state, 20)}
            count={20}
            dur={flight}
            delay={0.1}
            radius={(k) => grainRadius(k % 3, false)}
            fill={(k) => GRAIN_COLORS[k % 3]}
            opacity={0.9}
          />
        </>
      )}
    </>
  );
}

const duneDerive = (values: LabValues<DuneKey>) => duneState(values, false);
const loessDerive = (values: LabValues<DuneKey>) => duneState(values, true);

const DUNE_LAB: LabDefinition<DuneKey, DuneState> = {
  config: DUNE_CONFIG,
  derive: duneDerive,
  readings: duneReadings,
  Scene: DuneScene,
  Backdrop: DuneBackdrop,
};
const LOESS_LAB: LabDefinition<DuneKey, DuneState> = { ...DUNE_LAB, config: LOESS_CONFIG, derive: loessDerive };

/** The dune migration lab, or with `loess` the loess sorting lab: one scene, two configurations. */
export default function DuneLab({ loess = false }: { loess?: boolean }) {
  // Keyed, so switching between the two always starts from the chosen lab's defaults.
  return <LabView key={loess ? 'loess' : 'dune'} lab={loess ? LOESS_LAB : DUNE_LAB} />;
}
