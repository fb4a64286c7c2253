import type { SimulationLoader } from '../registryTypes';

/** Landforms: knowledge id → view loader (each view its own chunk). */
export const landformViews: Readonly<Record<string, SimulationLoader>> = {
  'internal-forces': () => import('./internal-forces/InternalForcesSimulation'),
  'plate-tectonics': () => import('./plate-tectonics/PlateTectonicsSimulation'),
  'external-forces': () => import('./external-forces/ExternalForcesSimulation'),
  'internal-external-interaction': () => import('./internal-external-interaction/InternalExternalSimulation'),
  'rock-cycle': () => import('./rock-cycle/RockCycleSimulation'),
  'river-landforms': () => import('./river-landforms/RiverLandformsSimulation'),
  'wind-landforms': () => import('./wind-landforms/WindLandformsSimulation'),
  'karst-landforms': () => import('./karst-landforms/KarstLandformsSimulation'),
  'contour-profile': () => import('./contour-profile/ContourProfileSimulation'),
  'geological-hazards': () => import('./geological-hazards/GeologicalHazardsSimulation'),
};
