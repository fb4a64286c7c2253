import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import InternalForcesSimulation from './InternalForcesSimulation';

const sceneTexts = (container: HTMLElement) => Array.from(container.querySelectorAll('svg[role="img"] text')).map((t) => t.textContent);

describe('InternalForcesSimulation', () => {
  it('opens on the fold section with 褶皱 pressed', () => {
    const { container } = render(<InternalForcesSimulation />);
    expect(screen.getByRole('heading', { name: '内力作用' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: /褶皱/ })).toHaveAttribute('aria-pressed', 'true');
    expect(sceneTexts(container)).toEqual(expect.arrayContaining(['褶皱构造', '背斜', '向斜']));
    expect(screen.getAllByText('内力作用总体使地表变得高低不平，外力作用使地表趋于平坦')).toHaveLength(1);
  });

  it('replaces the whole section on a switch and keeps the specks', () => {
    const { container } = render(<InternalForcesSimulation />);
    const specks = () => container.querySelectorAll('svg[role="img"] > g[fill="#fed7aa"] circle').length;
    expect(specks()).toBe(24);
    fireEvent.click(screen.getByRole('button', { name: /火山/ }));
    expect(screen.getByRole('button', { name: /火山/ })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('button', { name: /褶皱/ })).toHaveAttribute('aria-pressed', 'false');
    const texts = sceneTexts(container);
    expect(texts).toEqual(expect.arrayContaining(['火山活动', '岩浆房', '火山通道', '火山口']));
    expect(texts).not.toContain('背斜');
    expect(specks()).toBe(24);
    fireEvent.click(screen.getByRole('button', { name: /断层/ }));
    expect(sceneTexts(container)).toEqual(expect.arrayContaining(['地垒（上升）', '地堑（下降）', '如：华山、庐山']));
  });
});
