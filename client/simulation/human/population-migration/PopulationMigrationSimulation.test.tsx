import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import PopulationMigrationSimulation from './PopulationMigrationSimulation';

const card = (name: string) => screen.getByRole('button', { name: new RegExp(`^${name}`) });

describe('PopulationMigrationSimulation', () => {
  it('rings the push card first and moves the ring to the pull card on a click, leaving the scene as it was', () => {
    const { container } = render(<PopulationMigrationSimulation />);
    const scene = container.querySelector('svg[role="img"]')?.innerHTML;
    expect(card('推力因素')).toHaveAttribute('aria-pressed', 'true');
    expect(card('拉力因素')).toHaveAttribute('aria-pressed', 'false');
    fireEvent.click(card('拉力因素'));
    expect(card('推力因素')).toHaveAttribute('aria-pressed', 'false');
    expect(card('拉力因素')).toHaveAttribute('aria-pressed', 'true');
    expect(container.querySelector('svg[role="img"]')?.innerHTML).toBe(scene);
  });

  it('draws nine migrants travelling the two arcs, and lists the factors and migration types', () => {
    const { container } = render(<PopulationMigrationSimulation />);
    const migrants = Array.from(container.querySelectorAll('[data-migrant] animateMotion'));
    expect(migrants).toHaveLength(9);
    expect(migrants.filter((m) => m.getAttribute('path') === 'M 180 80 Q 300 40 420 80')).toHaveLength(5);
    expect(card('推力因素')).toHaveTextContent('自然灾害战争动乱经济落后就业困难环境恶化');
    expect(screen.getByText('城乡迁移、城城迁移')).toBeInTheDocument();
    expect(screen.getByText('中间障碍因素')).toBeInTheDocument();
  });
});
