import type { SimulationLoader } from '../../data/simulationRegistry';

/** Atmosphere and water: knowledge id → view loader (each view its own chunk). */
export const atmosphereWaterViews: Readonly<Record<string, SimulationLoader>> = {
};
