import { render, screen, within } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import HomePage from '../HomePage';

beforeAll(() => {
  // framer-motion's in-view entrances need an observer; everything counts as on screen here.
  vi.stubGlobal(
    'IntersectionObserver',
    class {
      constructor(private readonly cb: IntersectionObserverCallback) {}
      observe(target: Element) {
        this.cb([{ isIntersecting: true, target, intersectionRatio: 1 } as IntersectionObserverEntry], this as never);
      }
      unobserve() {}
      disconnect() {}
    },
  );
});

function renderHome() {
  return render(
    <MemoryRouter future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <HomePage />
    </MemoryRouter>,
  );
}

describe('HomePage', () => {
  it('on a first visit shows no recent section and progress at zero', () => {
    renderHome();
    expect(screen.queryByText('最近演示')).not.toBeInTheDocument();
    expect(screen.getByRole('heading', { name: '已访问 0 / 106 个知识点' })).toBeInTheDocument();
    expect(screen.getByText('0%')).toBeInTheDocument();
  });

  it('brings back the four most recent known simulations, most recent first', () => {
    localStorage.setItem(
      'orvane-recent-sims',
      JSON.stringify(['gone-point', 'tides', 'water-cycle', 'earth-rotation', 'seasons', 'day-night']),
    );
    renderHome();
    const section = screen.getByRole('region', { name: '最近演示' });
    const links = within(section).getAllByRole('link');
    expect(links.map((a) => a.getAttribute('href'))).toEqual([
      '/knowledge/tides',
      '/knowledge/water-cycle',
      '/knowledge/earth-rotation',
      '/knowledge/seasons',
    ]);
    expect(within(section).getAllByText('Recently Opened')).toHaveLength(4);
  });

  it('shows no recent section for an unreadable list', () => {
    localStorage.setItem('orvane-recent-sims', 'not json');
    renderHome();
    expect(screen.queryByText('最近演示')).not.toBeInTheDocument();
  });

  it.each(['not json', '["tides"]', '42'])('counts nothing visited for the unreadable progress %s', (stored) => {
    localStorage.setItem('orvane-study-progress', stored);
    renderHome();
    expect(screen.getByRole('heading', { name: '已访问 0 / 106 个知识点' })).toBeInTheDocument();
    expect(screen.getByText('0%')).toBeInTheDocument();
  });

  it('shows visited progress from storage', () => {
    localStorage.setItem('orvane-study-progress', JSON.stringify({ tides: { visited: true }, seasons: { visited: true } }));
    renderHome();
    expect(screen.getByRole('heading', { name: '已访问 2 / 106 个知识点' })).toBeInTheDocument();
    expect(screen.getByText('2%')).toBeInTheDocument();
  });

  it('lists the six modules with their point counts', () => {
    renderHome();
    const modules = screen.getByRole('region', { name: '课程模块' });
    const links = within(modules).getAllByRole('link');
    expect(links).toHaveLength(6);
    expect(links[0]).toHaveAttribute('href', '/category/required1');
    expect(links[0]).toHaveTextContent('34 个知识点');
    expect(links[5]).toHaveAttribute('href', '/category/experiments');
    expect(links[5]).toHaveTextContent('22 个知识点');
    expect(links[5]).toHaveTextContent('实验台');
  });

  it('numbers the exhibition cards 01 to 07', () => {
    renderHome();
    const hall = screen.getByRole('region', { name: '专题展厅' });
    const cards = within(hall)
      .getAllByRole('link')
      .filter((a) => a.getAttribute('href')?.startsWith('/exhibitions/'));
    expect(cards).toHaveLength(7);
    cards.forEach((card, i) => expect(card).toHaveTextContent(`0${i + 1}`));
    expect(cards[0]).toHaveTextContent('5 exhibits');
    expect(within(hall).getByRole('link', { name: /进入展厅/ })).toHaveAttribute('href', '/exhibitions');
  });

  it('links the hero, the toolbox and the popular points', () => {
    renderHome();
    expect(screen.getByRole('link', { name: /浏览课程模拟/ })).toHaveAttribute('href', '/category/required1');
    expect(screen.getByRole('link', { name: /探索数字星球/ })).toHaveAttribute('href', '/star');
    expect(screen.getByRole('link', { name: /不只是看动画/ })).toHaveAttribute('href', '/tools');
    const popular = within(screen.getByRole('region', { name: '热门知识点' })).getAllByRole('link');
    expect(popular.map((a) => a.getAttribute('href'))).toEqual([
      '/knowledge/earth-rotation',
      '/knowledge/atmospheric-circulation',
      '/knowledge/water-cycle',
      '/knowledge/plate-tectonics',
      '/knowledge/population-migration',
      '/knowledge/climate-types',
    ]);
  });
});
