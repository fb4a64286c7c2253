import type { ComponentType } from 'react';

/** Loads one view module; each view module has its view as default export. */
export type SimulationLoader = () => Promise<{ default: ComponentType }>;

/**
 * Knowledge id → view loader. Every view is its own chunk, fetched the first
 * time one of its points is shown. Ids without a row are shown with
 * DefaultSimulation. Rows are added view family by view family.
 */
export const simulationRegistry: Readonly<Record<string, SimulationLoader>> = {
  // Earth motion and sky
  'earth-rotation': () => import('../simulation/earth-motion/rotation/EarthRotationSimulation'),
  'earth-revolution': () => import('../simulation/earth-motion/revolution/EarthRevolutionSimulation'),
  'day-night': () => import('../simulation/earth-motion/day-night/DayNightSimulation'),
  'day-length': () => import('../simulation/earth-motion/day-night/DayNightSimulation'),
  seasons: () => import('../simulation/earth-motion/seasons/SeasonsSimulation'),
  'solar-altitude-basic': () => import('../simulation/earth-motion/seasons/SeasonsSimulation'),
  'solar-altitude': () => import('../simulation/earth-motion/seasons/SeasonsSimulation'),
  'sun-earth-moon': () => import('../simulation/earth-motion/sun-earth-moon/SunEarthMoonSimulation'),
  tides: () => import('../simulation/earth-motion/tides/TidesSimulation'),
};

/** The loader registered for a knowledge id, or undefined when it has none. */
export function getSimulationLoader(knowledgeId: string): SimulationLoader | undefined {
  return Object.prototype.hasOwnProperty.call(simulationRegistry, knowledgeId)
    ? simulationRegistry[knowledgeId]
    : undefined;
}
