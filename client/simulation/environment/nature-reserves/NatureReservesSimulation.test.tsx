import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import NatureReservesSimulation from './NatureReservesSimulation';

describe('NatureReservesSimulation', () => {
  it('judges the chosen activity in the chosen zone and marks every zone on the map', () => {
    render(<NatureReservesSimulation />);
    fireEvent.click(screen.getByRole('button', { name: /科研考察/ }));
    fireEvent.click(screen.getByRole('button', { name: '缓冲区' }));
    expect(screen.getByTestId('spot-verdict')).toHaveTextContent('允许');
    expect(screen.getByTestId('mark-core')).toHaveTextContent('✗');
    expect(screen.getByTestId('mark-buffer')).toHaveTextContent('✓');
    fireEvent.click(screen.getByRole('button', { name: '核心区' }));
    expect(screen.getByTestId('spot-zone')).toHaveTextContent('核心区');
    expect(screen.getByTestId('spot-verdict')).toHaveTextContent('禁止');
  });

  it('forbids grazing everywhere inside the reserve', () => {
    render(<NatureReservesSimulation />);
    fireEvent.click(screen.getByRole('button', { name: /放牧/ }));
    for (const z of ['核心区', '缓冲区', '实验区']) {
      fireEvent.click(screen.getByRole('button', { name: z }));
      expect(screen.getByTestId('spot-verdict')).toHaveTextContent('禁止');
    }
    fireEvent.click(screen.getByRole('button', { name: '保护区外' }));
    expect(screen.getByTestId('spot-verdict')).toHaveTextContent('允许');
  });
});
