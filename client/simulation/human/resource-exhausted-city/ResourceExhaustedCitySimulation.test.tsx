import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import ResourceExhaustedCitySimulation from './ResourceExhaustedCitySimulation';

// jsdom lays nothing out: give the chart a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const num = (id: string) => Number(screen.getByTestId(id).textContent);

describe('ResourceExhaustedCitySimulation', () => {
  it('by 2050 the city without transformation is smaller than with it, in numbers and houses', () => {
    render(<ResourceExhaustedCitySimulation />);
    fireEvent.change(screen.getByLabelText('年份'), { target: { value: '2050' } });
    expect(screen.getByTestId('life-stage')).toHaveTextContent('资源枯竭');
    const turned = { gdp: num('gdp'), people: num('population'), houses: screen.getByTestId('houses').children.length };
    fireEvent.click(screen.getByRole('button', { name: /不转型/ }));
    expect(num('gdp')).toBeLessThan(turned.gdp);
    expect(num('population')).toBeLessThan(turned.people);
    expect(screen.getByTestId('houses').children.length).toBeLessThan(turned.houses);
    expect(screen.getByTestId('new-industries').children).toHaveLength(0);
  });
});
