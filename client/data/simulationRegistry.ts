import type { ComponentType } from 'react';

/** Loads one view module; each view module has its view as default export. */
export type SimulationLoader = () => Promise<{ default: ComponentType }>;

/**
 * Knowledge id → view loader. Every view is its own chunk, fetched the first
 * time one of its points is shown. Ids without a row are shown with
 * DefaultSimulation. Rows are added view family by view family, e.g.
 *   'earth-rotation': () => import('../simulation/earth-motion/EarthRotationSimulation'),
 */
export const simulationRegistry: Readonly<Record<string, SimulationLoader>> = {};

/** The loader registered for a knowledge id, or undefined when it has none. */
export function getSimulationLoader(knowledgeId: string): SimulationLoader | undefined {
  return Object.prototype.hasOwnProperty.call(simulationRegistry, knowledgeId)
    ? simulationRegistry[knowledgeId]
    : undefined;
}
