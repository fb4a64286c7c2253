import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import WindLandformsSimulation from './WindLandformsSimulation';

describe('WindLandformsSimulation', () => {
  it('opens on wind erosion and switches to deposition, keeping the sun and the sand', () => {
    const { container } = render(<WindLandformsSimulation />);
    const sand = () => container.querySelectorAll('[data-anim="carried"] circle').length;
    expect(screen.getByRole('button', { name: /风蚀地貌/ })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('风力侵蚀地貌')).toBeInTheDocument();
    expect(screen.getByText('风蚀蘑菇', { selector: 'text' })).toBeInTheDocument();
    expect(sand()).toBe(18);
    fireEvent.click(screen.getByRole('button', { name: /风积地貌/ }));
    expect(screen.getByRole('button', { name: /风积地貌/ })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('风力沉积地貌')).toBeInTheDocument();
    expect(screen.queryByText('风蚀蘑菇', { selector: 'text' })).toBeNull();
    expect(screen.getByText('新月形沙丘')).toBeInTheDocument();
    expect(screen.getByText('迎风坡缓')).toBeInTheDocument();
    expect(sand()).toBe(18);
  });
});
