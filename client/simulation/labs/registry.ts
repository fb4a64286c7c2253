import type { SimulationLoader } from '../registryTypes';

const natural: SimulationLoader = () => import('./natural/NaturalProcessLabSimulation');

/** Experiment labs: knowledge id → view loader (each view its own chunk). */
export const labViews: Readonly<Record<string, SimulationLoader>> = {
  'urban-flood-lab': () => import('./extra/ExtraExperimentSimulation'),
  'albedo-temperature-lab': () => import('./extra/ExtraExperimentSimulation'),
  'meander-cutoff-lab': () => import('./extra/ExtraExperimentSimulation'),
  'coastal-erosion-lab': () => import('./extra/ExtraExperimentSimulation'),
  'groundwater-pollution-lab': () => import('./extra/ExtraExperimentSimulation'),
  'dune-migration-lab': () => import('./extra/ExtraExperimentSimulation'),
  'loess-deposition-lab': () => import('./extra/ExtraExperimentSimulation'),
  'greenhouse-bottle-lab': () => import('./advanced/AdvancedExperimentSimulation'),
  'slope-failure-lab': () => import('./advanced/AdvancedExperimentSimulation'),
  'debris-flow-lab': () => import('./advanced/AdvancedExperimentSimulation'),
  'glacier-melt-lab': () => import('./advanced/AdvancedExperimentSimulation'),
  'soil-salinization-lab': () => import('./advanced/AdvancedExperimentSimulation'),
  'cloud-condensation-lab': natural,
  'orographic-rain-lab': natural,
  'density-current-lab': natural,
  'delta-growth-lab': natural,
  'freeze-thaw-weathering-lab': natural,
  'groundwater-cone-lab': natural,
  'river-bed-erosion-lab': () => import('./river-bed/RiverBedErosionLabSimulation'),
  'alluvial-fan-lab': () => import('./alluvial-fan/AlluvialFanLabSimulation'),
  'infiltration-runoff-lab': () => import('./infiltration/InfiltrationRunoffLabSimulation'),
  'surface-heating-lab': () => import('./surface-heating/SurfaceHeatingLabSimulation'),
};
