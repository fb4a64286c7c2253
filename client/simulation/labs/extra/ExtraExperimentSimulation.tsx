import type { ComponentType } from 'react';
import { useParams } from 'react-router-dom';
import AlbedoLab from './albedo/AlbedoLab';
import CoastalLab from './coastal/CoastalLab';
import DuneLab from './dune/DuneLab';
import GroundwaterLab from './groundwater/GroundwaterLab';
import MeanderLab from './meander/MeanderLab';
import UrbanFloodLab from './urban-flood/UrbanFloodLab';

function LoessLab() {
  return <DuneLab loess />;
}

/** The labs of this module, tested in this order; any other id gets the last one (the loess lab). */
export const EXTRA_LABS: ReadonlyArray<readonly [string, ComponentType]> = [
  ['meander-cutoff-lab', MeanderLab],
  ['coastal-erosion-lab', CoastalLab],
  ['urban-flood-lab', UrbanFloodLab],
  ['groundwater-pollution-lab', GroundwaterLab],
  ['albedo-temperature-lab', AlbedoLab],
  ['dune-migration-lab', DuneLab],
  ['loess-deposition-lab', LoessLab],
];

export function pickExtraLab(knowledgeId: string): ComponentType {
  return (EXTRA_LABS.find(([id]) => id === knowledgeId) ?? EXTRA_LABS[EXTRA_LABS.length - 1])[1];
}

/** Seven parametric labs in one module; the route's knowledge id (not the context) picks the lab. */
export default function ExtraExperimentSimulation() {
  const { knowledgeId = '' } = useParams();
  const Lab = pickExtraLab(knowledgeId);
  // Keyed by id: moving to another lab of this module starts it from its defaults.
  return <Lab key={knowledgeId} />;
}
