import type { ComponentType } from 'react';
import { useParams } from 'react-router-dom';
import { CloudLab, ConeLab, DeltaLab, DensityLab, FreezeLab, OrographicLab } from './NaturalLabs';

/** The labs of this module, tested in this order; any other id gets the last one (the groundwater cone). */
export const NATURAL_LABS: ReadonlyArray<readonly [string, ComponentType]> = [
  ['cloud-condensation-lab', CloudLab],
  ['orographic-rain-lab', OrographicLab],
  ['density-current-lab', DensityLab],
  ['delta-growth-lab', DeltaLab],
  ['freeze-thaw-weathering-lab', FreezeLab],
  ['groundwater-cone-lab', ConeLab],
];

export function pickNaturalLab(knowledgeId: string): ComponentType {
  return (NATURAL_LABS.find(([id]) => id === knowledgeId) ?? NATURAL_LABS[NATURAL_LABS.length - 1])[1];
}

/** Six natural process labs in one module; the route's knowledge id (not the context) picks the lab. */
export default function NaturalProcessLabSimulation() {
  const { knowledgeId = '' } = useParams();
  const Lab = pickNaturalLab(knowledgeId);
  // Keyed by id: moving to another lab of this module starts it from its defaults.
  return <Lab key={knowledgeId} />;
}
