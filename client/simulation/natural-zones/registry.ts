import type { SimulationLoader } from '../registryTypes';

/** Soils, natural zones and vertical zonation: knowledge id → view loader (each view its own chunk). */
export const naturalZoneViews: Readonly<Record<string, SimulationLoader>> = {
  zonality: () => import('./zonality/ZonalitySimulation'),
  'longitude-zonality': () => import('./longitude/LongitudeZonalitySimulation'),
  'vertical-zonality': () => import('./mountain/MountainZonesSimulation'),
  'mountain-vertical-zones': () => import('./mountain/MountainZonesSimulation'),
  'vegetation-zones': () => import('./vegetation/VegetationZonesSimulation'),
  'soil-profile': () => import('./soil-profile/SoilProfileSimulation'),
  'soil-types': () => import('./soil-types/SoilTypesSimulation'),
  'non-zonality': () => import('./non-zonality/NonZonalitySimulation'),
};
