import type { SimulationLoader } from '../registryTypes';

/** Resources, security and cooperation: knowledge id → view loader (each view its own chunk). */
export const resourceViews: Readonly<Record<string, SimulationLoader>> = {
  'energy-security': () => import('./energy-security/EnergySecuritySimulation'),
  'resource-transfer': () => import('./resource-transfer/ResourceTransferSimulation'),
  'food-security': () => import('./food-security/FoodSecuritySimulation'),
};
