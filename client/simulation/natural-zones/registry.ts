import type { SimulationLoader } from '../registryTypes';

/** Soils, natural zones and vertical zonation: knowledge id → view loader (each view its own chunk). */
export const naturalZoneViews: Readonly<Record<string, SimulationLoader>> = {};
