import type { SimulationLoader } from '../registryTypes';

/** Oceans, environment and carbon: knowledge id → view loader (each view its own chunk). */
export const environmentViews: Readonly<Record<string, SimulationLoader>> = {
  'loess-plateau': () => import('./loess-plateau/LoessPlateauSimulation'),
  'carbon-cycle': () => import('./carbon-cycle/CarbonCycleSimulation'),
  'climate-change': () => import('./climate-change/ClimateChangeSimulation'),
  'pollution-control': () => import('./pollution-control/PollutionControlSimulation'),
  'environmental-problems': () => import('./environmental-problems/EnvironmentalProblemsSimulation'),
  'environmental-issues': () => import('./environmental-issues/EnvironmentalIssuesSimulation'),
  'desertification-control': () => import('./desertification-control/DesertificationControlSimulation'),
  'marine-rights': () => import('./marine-rights/MarineRightsSimulation'),
  'nature-reserves': () => import('./nature-reserves/NatureReservesSimulation'),
  'marine-resources': () => import('./marine-resources/MarineResourcesSimulation'),
  biodiversity: () => import('./biodiversity/BiodiversitySimulation'),
};
