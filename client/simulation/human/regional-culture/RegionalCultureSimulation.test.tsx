import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import RegionalCultureSimulation from './RegionalCultureSimulation';

const pitch = () => Number(screen.getByTestId('roof').getAttribute('data-pitch'));

describe('RegionalCultureSimulation', () => {
  it('draws the chosen dwelling and steepens the roof with more rain', () => {
    render(<RegionalCultureSimulation />);
    expect(screen.getByTestId('courtyard')).toBeInTheDocument();
    const before = pitch();
    fireEvent.change(screen.getByLabelText('年降水量'), { target: { value: '1800' } });
    expect(pitch()).toBeGreaterThan(before);
    fireEvent.click(screen.getByRole('button', { name: /蒙古包/ }));
    expect(screen.getByTestId('yurt')).toBeInTheDocument();
    expect(screen.getByTestId('features')).toHaveTextContent('拆卸');
    fireEvent.click(screen.getByRole('button', { name: /傣族竹楼/ }));
    expect(screen.getByTestId('stilt')).toBeInTheDocument();
  });
});
