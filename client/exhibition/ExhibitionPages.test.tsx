import { render, screen, within } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import ExhibitionPage, { ExhibitionDetailPage } from './ExhibitionPages';

function renderAt(path: string) {
  render(
    <MemoryRouter initialEntries={[path]} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <Routes>
        <Route path="/exhibitions" element={<ExhibitionPage />} />
        <Route path="/exhibitions/:exhibitionId" element={<ExhibitionDetailPage />} />
      </Routes>
    </MemoryRouter>,
  );
}

const hallCards = () => screen.getAllByRole('link').filter((a) => a.getAttribute('href')?.startsWith('/exhibitions/'));
const stopLinks = () => screen.getAllByRole('link').filter((a) => a.getAttribute('href')?.startsWith('/knowledge/'));

describe('ExhibitionPage', () => {
  it('shows a card for every route and a matching count pill', () => {
    renderAt('/exhibitions');
    expect(hallCards()).toHaveLength(7);
    expect(screen.getByText('7 条路线')).toBeInTheDocument();
    expect(hallCards()[0]).toHaveAttribute('href', '/exhibitions/river-life');
  });

  it('labels and numbers the cards and shows at most five stop discs', () => {
    renderAt('/exhibitions');
    const cards = hallCards();
    expect(cards[0]).toHaveTextContent('河流导览');
    expect(cards[0]).toHaveTextContent('✦ 展 1');
    expect(cards[0]).toHaveTextContent('5 个展区');
    expect(cards[3]).toHaveTextContent('风沙导览');
    expect(cards[3]).toHaveTextContent('3 个展区');
    for (const i of [4, 5, 6]) expect(cards[i]).toHaveTextContent('河流导览');
    expect(cards[6]).toHaveTextContent('✦ 展 7');
    const discs = cards[0].querySelectorAll('.exhibition-disc-pulse');
    expect(discs).toHaveLength(5);
    expect(cards[3].querySelectorAll('.exhibition-disc-pulse')).toHaveLength(3);
  });

  it('animates the hall illustrations but keeps the route page still', () => {
    renderAt('/exhibitions');
    expect(hallCards()[0].querySelectorAll('animate').length).toBeGreaterThan(0);
  });
});

describe('ExhibitionDetailPage', () => {
  it('lists the stops of river-life linking into exhibition mode', () => {
    renderAt('/exhibitions/river-life');
    expect(screen.getByRole('heading', { level: 1, name: '一条河流的一生' })).toBeInTheDocument();
    const links = stopLinks();
    expect(links).toHaveLength(5);
    expect(links[2]).toHaveAttribute('href', '/knowledge/alluvial-fan-lab?exhibition=river-life');
    expect(links[2]).toHaveTextContent('03');
    expect(links[2]).toHaveTextContent('展区 3');
    expect(within(links[2]).getByText('山前堆积')).toBeInTheDocument();
    expect(screen.getByText('5 站导览')).toBeInTheDocument();
    expect(screen.getByText('导览提示')).toBeInTheDocument();
    expect(document.querySelectorAll('animate')).toHaveLength(0);
  });

  it('shows the first route for an unknown id, with its own stop links', () => {
    renderAt('/exhibitions/no-such-route');
    expect(screen.getByRole('heading', { level: 1, name: '一条河流的一生' })).toBeInTheDocument();
    stopLinks().forEach((a) => expect(a.getAttribute('href')).toMatch(/\?exhibition=river-life$/));
  });

  it('breadcrumbs back to the hall', () => {
    renderAt('/exhibitions/warming-chain');
    expect(screen.getByRole('link', { name: /专题展厅/ })).toHaveAttribute('href', '/exhibitions');
    expect(screen.getByText('气候导览')).toBeInTheDocument();
  });
});
