import type { ComponentType } from 'react';
import { useParams } from 'react-router-dom';
import DebrisLab from './debris/DebrisLab';
import GlacierLab from './glacier/GlacierLab';
import GreenhouseLab from './greenhouse/GreenhouseLab';
import SalinizationLab from './salinization/SalinizationLab';
import SlopeLab from './slope/SlopeLab';

/** The labs of this module, tested in this order; any other id gets the last one (the salinization lab). */
export const ADVANCED_LABS: ReadonlyArray<readonly [string, ComponentType]> = [
  ['greenhouse-bottle-lab', GreenhouseLab],
  ['slope-failure-lab', SlopeLab],
  ['debris-flow-lab', DebrisLab],
  ['glacier-melt-lab', GlacierLab],
  ['soil-salinization-lab', SalinizationLab],
];

export function pickAdvancedLab(knowledgeId: string): ComponentType {
  return (ADVANCED_LABS.find(([id]) => id === knowledgeId) ?? ADVANCED_LABS[ADVANCED_LABS.length - 1])[1];
}

/** Five advanced labs in one module; the route's knowledge id (not the context) picks the lab. */
export default function AdvancedExperimentSimulation() {
  const { knowledgeId = '' } = useParams();
  const Lab = pickAdvancedLab(knowledgeId);
  // Keyed by id: moving to another lab of this module starts it from its defaults.
  return <Lab key={knowledgeId} />;
}
