import type { SimulationLoader } from '../registryTypes';

/** Oceans, environment and carbon: knowledge id → view loader (each view its own chunk). */
export const environmentViews: Readonly<Record<string, SimulationLoader>> = {};
