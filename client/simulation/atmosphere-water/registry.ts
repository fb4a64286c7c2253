import type { SimulationLoader } from '../registryTypes';

/** Atmosphere and water: knowledge id → view loader (each view its own chunk). */
export const atmosphereWaterViews: Readonly<Record<string, SimulationLoader>> = {
  'atmosphere-structure': () => import('./atmosphere-structure/AtmosphereStructureSimulation'),
  'heat-balance': () => import('./heat-balance/HeatBalanceSimulation'),
  'climate-types': () => import('./climate-types/ClimateTypesSimulation'),
  'water-cycle': () => import('./water-cycle/WaterCycleSimulation'),
  'watershed-response': () => import('./watershed-response/WatershedResponseSimulation'),
  'local-climate': () => import('./local-climate/LocalClimateSimulation'),
  'meteorological-hazards': () => import('./meteorological-hazards/MeteorologicalHazardsSimulation'),
  groundwater: () => import('./water-cycle/WaterCycleSimulation'),
  'atmospheric-circulation': () => import('./atmospheric-circulation/AtmosphericCirculationSimulation'),
  monsoon: () => import('./atmospheric-circulation/AtmosphericCirculationSimulation'),
  'ocean-currents': () => import('./ocean-currents/OceanCurrentsSimulation'),
  'weather-systems': () => import('./weather-systems/WeatherSystemsSimulation'),
  'pressure-systems': () => import('./weather-systems/WeatherSystemsSimulation'),
  'lake-wetland': () => import('./lake-wetland/LakeWetlandSimulation'),
  'sea-land-breeze': () => import('./sea-land-breeze/SeaLandBreezeSimulation'),
  'river-features': () => import('./river-features/RiverFeaturesSimulation'),
};
