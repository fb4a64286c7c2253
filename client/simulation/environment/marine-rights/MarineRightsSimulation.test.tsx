import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import MarineRightsSimulation from './MarineRightsSimulation';

describe('MarineRightsSimulation', () => {
  it('names the zone and rights where the slider puts the ship, and moves the drawn ship', () => {
    render(<MarineRightsSimulation />);
    const ship = screen.getByTestId('ship');
    const x0 = ship.getAttribute('x');
    fireEvent.change(screen.getByLabelText('船舶距领海基线（海里）'), { target: { value: '10' } });
    expect(screen.getByTestId('ship-zone')).toHaveTextContent('领海');
    expect(screen.getByTestId('ship-rights')).toHaveTextContent('主权');
    expect(ship.getAttribute('x')).not.toBe(x0);
    fireEvent.change(screen.getByLabelText('船舶距领海基线（海里）'), { target: { value: '250' } });
    expect(screen.getByTestId('ship-zone')).toHaveTextContent('公海');
  });

  it('steps the ship with the arrow keys', () => {
    render(<MarineRightsSimulation />);
    const ship = screen.getByRole('slider', { name: '船舶位置（距领海基线，海里）' });
    fireEvent.change(screen.getByLabelText('船舶距领海基线（海里）'), { target: { value: '24' } });
    fireEvent.keyDown(ship, { key: 'ArrowRight' });
    expect(ship).toHaveAttribute('aria-valuenow', '25');
    expect(screen.getByTestId('ship-zone')).toHaveTextContent('专属经济区');
    fireEvent.keyDown(ship, { key: 'Home' });
    expect(screen.getByTestId('ship-zone')).toHaveTextContent('内水');
  });

  it('a wide margin keeps the seabed beyond 200 n mile as continental shelf; a narrow one does not', () => {
    render(<MarineRightsSimulation />);
    fireEvent.change(screen.getByLabelText('船舶距领海基线（海里）'), { target: { value: '260' } });
    fireEvent.click(screen.getByRole('button', { name: /^宽大陆边/ }));
    expect(screen.getByTestId('ship-seabed')).toHaveTextContent('大陆架');
    fireEvent.click(screen.getByRole('button', { name: /^窄大陆边/ }));
    expect(screen.getByTestId('ship-seabed')).toHaveTextContent('国际海底区域');
  });
});
