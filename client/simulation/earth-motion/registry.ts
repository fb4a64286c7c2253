import type { SimulationLoader } from '../registryTypes';

/** Earth motion and sky: knowledge id → view loader (each view its own chunk). */
export const earthMotionViews: Readonly<Record<string, SimulationLoader>> = {
  'earth-rotation': () => import('./rotation/EarthRotationSimulation'),
  'earth-revolution': () => import('./revolution/EarthRevolutionSimulation'),
  'day-night': () => import('./day-night/DayNightSimulation'),
  // Day length follows latitude and date: the seasons view computes it with its readouts and table.
  'day-length': () => import('./seasons/SeasonsSimulation'),
  seasons: () => import('./seasons/SeasonsSimulation'),
  'solar-altitude-basic': () => import('./seasons/SeasonsSimulation'),
  'solar-altitude': () => import('./seasons/SeasonsSimulation'),
  'sun-earth-moon': () => import('./sun-earth-moon/SunEarthMoonSimulation'),
  tides: () => import('./tides/TidesSimulation'),
  'earth-globe': () => import('./globe/EarthGlobeSimulation'),
};
