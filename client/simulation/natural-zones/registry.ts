import type { SimulationLoader } from '../registryTypes';

/** Soils, natural zones and vertical zonation: knowledge id → view loader (each view its own chunk). */
export const naturalZoneViews: Readonly<Record<string, SimulationLoader>> = {
  zonality: () => import('./zonality/ZonalitySimulation'),
  'longitude-zonality': () => import('./longitude/LongitudeZonalitySimulation'),
  'vertical-zonality': () => import('./mountain/MountainZonesSimulation'),
  'mountain-vertical-zones': () => import('./mountain/MountainZonesSimulation'),
};
