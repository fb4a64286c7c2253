import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext, type SimulationContextValue } from '../SimulationContext';
import { SimulationWrapper } from '../SimulationWrapper';
import { AccentBullets } from './TopicPanels';

const facts = ['要点一', '要点二'];

function renderIn(mode: 'course' | 'experiment', items: readonly string[]) {
  const value: SimulationContextValue = { mode, knowledgeId: '' };
  return render(
    <SimulationContext.Provider value={value}>
      <SimulationWrapper title="示例" facts={facts}>
        <AccentBullets items={items} />
      </SimulationWrapper>
    </SimulationContext.Provider>,
  );
}

describe('AccentBullets in a frame', () => {
  it.each([
    ['course', facts, 1],
    ['course', ['别的要点'], 2],
    // The experiment frame shows no key points: the view's own list is the only one.
    ['experiment', facts, 1],
  ] as const)('in %s mode with %j shows 知识要点 %d time(s)', (mode, items, count) => {
    renderIn(mode, items);
    expect(screen.getAllByText('知识要点')).toHaveLength(count);
  });
});
