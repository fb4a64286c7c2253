import type { SimulationLoader } from '../registryTypes';

/** Human geography: knowledge id → view loader (each view its own chunk). */
export const humanViews: Readonly<Record<string, SimulationLoader>> = {
  'population-growth': () => import('./population-growth/PopulationGrowthSimulation'),
  'population-migration': () => import('./population-migration/PopulationMigrationSimulation'),
  'retail-location': () => import('./retail-location/RetailLocationSimulation'),
  'service-location': () => import('./service-location/ServiceLocationSimulation'),
  'population-distribution': () => import('./population-distribution/PopulationDistributionSimulation'),
  'urban-structure': () => import('./urban-structure/UrbanStructureSimulation'),
  'urban-planning': () => import('./urban-planning/UrbanPlanningSimulation'),
  'rural-urban-landscape': () => import('./rural-urban-landscape/RuralUrbanLandscapeSimulation'),
  'urbanization-process': () => import('./urbanization-process/UrbanizationProcessSimulation'),
  'urban-heat-island': () => import('./urban-heat-island/UrbanHeatIslandSimulation'),
  'disaster-risk': () => import('./disaster-risk/DisasterRiskSimulation'),
  'industry-location': () => import('./industry-location/IndustryLocationSimulation'),
  'industry-transfer': () => import('./industry-transfer/IndustryTransferSimulation'),
  'transport-modes': () => import('./transport-modes/TransportModesSimulation'),
  'transport-layout': () => import('./transport-layout/TransportLayoutSimulation'),
  'agriculture-location': () => import('./agriculture-location/AgricultureLocationSimulation'),
  'agriculture-types': () => import('./agriculture-types/AgricultureTypesSimulation'),
  'regional-characteristics': () => import('./regional-characteristics/RegionalCharacteristicsSimulation'),
  'regional-strategy': () => import('./regional-strategy/RegionalStrategySimulation'),
  'regional-industry-evolution': () => import('./regional-industry-evolution/RegionalIndustryEvolutionSimulation'),
  'river-basin-governance': () => import('./river-basin-governance/RiverBasinGovernanceSimulation'),
  'resource-exhausted-city': () => import('./resource-exhausted-city/ResourceExhaustedCitySimulation'),
  'regional-culture': () => import('./regional-culture/RegionalCultureSimulation'),
};
