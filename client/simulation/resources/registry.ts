import type { SimulationLoader } from '../registryTypes';

/** Resources, security and cooperation: knowledge id → view loader (each view its own chunk). */
export const resourceViews: Readonly<Record<string, SimulationLoader>> = {
  'energy-security': () => import('./energy-security/EnergySecuritySimulation'),
  'resource-transfer': () => import('./resource-transfer/ResourceTransferSimulation'),
  'resource-distribution': () => import('./resource-distribution/ResourceDistributionSimulation'),
  'sustainable-path': () => import('./sustainable-path/SustainablePathSimulation'),
  'international-cooperation': () => import('./international-cooperation/InternationalCooperationSimulation'),
  'food-security': () => import('./food-security/FoodSecuritySimulation'),
};
