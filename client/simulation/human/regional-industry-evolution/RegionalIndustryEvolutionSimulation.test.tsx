import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import RegionalIndustryEvolutionSimulation from './RegionalIndustryEvolutionSimulation';

// jsdom lays nothing out: give the chart a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const shares = () => ['primary', 'secondary', 'tertiary'].map((k) => Number(screen.getByTestId(`share-${k}`).textContent));

describe('RegionalIndustryEvolutionSimulation', () => {
  it.each([
    ['2.7', '前工业化', '第一产业'],
    ['4.5', '后工业化', '第三产业'],
  ])('at log10 GDP %s names %s led by %s, shares summing to 100', (v, stage, lead) => {
    render(<RegionalIndustryEvolutionSimulation />);
    fireEvent.change(screen.getByRole('slider'), { target: { value: v } });
    expect(screen.getByTestId('stage')).toHaveTextContent(stage);
    expect(screen.getByTestId('lead')).toHaveTextContent(lead);
    expect(shares().reduce((a, b) => a + b, 0)).toBe(100);
  });
});
