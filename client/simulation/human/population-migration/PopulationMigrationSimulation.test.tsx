import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import PopulationMigrationSimulation from './PopulationMigrationSimulation';

const width = (id: string) => Number(screen.getByTestId(id).getAttribute('data-width'));

describe('PopulationMigrationSimulation', () => {
  it('widens the migration arrow and raises the net readout as the income gap grows', () => {
    render(<PopulationMigrationSimulation />);
    const before = { w: width('outflow-arrow'), net: Number(screen.getByTestId('net').textContent) };
    fireEvent.change(screen.getByLabelText('收入比（迁入地/迁出地）'), { target: { value: '4' } });
    expect(width('outflow-arrow')).toBeGreaterThan(before.w);
    expect(Number(screen.getByTestId('net').textContent)).toBeGreaterThan(before.net);
  });

  it('shows the return flow outgrowing the outflow when the gap reverses', () => {
    render(<PopulationMigrationSimulation />);
    fireEvent.change(screen.getByLabelText('收入比（迁入地/迁出地）'), { target: { value: '0.5' } });
    fireEvent.change(screen.getByLabelText('迁入地就业机会（指数）'), { target: { value: '20' } });
    expect(width('return-arrow')).toBeGreaterThan(width('outflow-arrow'));
    expect(Number(screen.getByTestId('net').textContent)).toBeLessThan(0);
  });
});
