import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen, within } from '@testing-library/react';
import TransportModesSimulation from './TransportModesSimulation';
import { BY_SPEED, BY_VOLUME, MODES, modeCentre } from './model';

describe('TransportModesSimulation', () => {
  it('opens on rail and switches the card by click and by keyboard', () => {
    render(<TransportModesSimulation />);
    const card = screen.getByTestId('mode-card');
    expect(within(card).getByRole('heading')).toHaveTextContent('铁路运输');
    expect(card.style.borderLeft).toContain('4px solid');
    fireEvent.click(screen.getByRole('button', { name: '航空运输' }));
    expect(within(card).getByRole('heading')).toHaveTextContent('航空运输');
    fireEvent.keyDown(screen.getByRole('button', { name: '水路运输' }), { key: 'Enter' });
    expect(within(card).getByRole('heading')).toHaveTextContent('水路运输');
    expect(screen.getByRole('button', { name: '水路运输' })).toHaveAttribute('aria-pressed', 'true');
  });
});

describe('transport model', () => {
  it('spaces the five discs evenly left to right and ranks every mode once in each list', () => {
    expect(MODES.map((_, i) => modeCentre(i).x)).toEqual([80, 190, 300, 410, 520]);
    expect([...BY_VOLUME].sort()).toEqual([...BY_SPEED].sort());
    expect(BY_VOLUME[0]).toBe('水运');
    expect(BY_SPEED[0]).toBe('航空');
  });
});
