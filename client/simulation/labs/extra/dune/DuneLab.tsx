import { LabView, FlowingDashes, Particles, ReadoutPanel, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import type { LabValues } from '../../../shared/lab/model';
import {
  DUNE_CONFIG,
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
  const post = obstaclePost(state, values.z);
  return (
    <>
      <path d={sandBodyPath(state)} fill="#f59e0b" fillOpacity={0.58} />
      {state.loess ? (
        [0, 1, 2, 3].map((l) => {
          const c = depositColumn(state.deposition, l);
          const base = surfaceY(state, c.x + 37);
          return <rect key={l} x={c.x} y={base - c.height} width={74} height={c.height} rx={18} opacity={0.72} fill={c.coarse ? '#92400e' : '#fde68a'} />;
        })
      ) : (
        <rect x={post.x} y={post.y} width={28} height={76} rx={8} fill="#64748b" />
      )}
      <ReadoutPanel x={650} y={56} width={210} height={116} stroke="#92400e" lines={readoutLines(duneReadings(state), PANEL_COLORS)} />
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
