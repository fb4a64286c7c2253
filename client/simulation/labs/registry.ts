import type { SimulationLoader } from '../../data/simulationRegistry';

/** Experiment labs and topic models: knowledge id → view loader (each view its own chunk). */
export const labViews: Readonly<Record<string, SimulationLoader>> = {
};
