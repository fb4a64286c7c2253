import { render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { getKnowledgePointById } from '../../data/catalogue';
import KnowledgePage from './KnowledgePage';

// One view that throws while drawing and one whose chunk fails to load.
vi.mock('../../data/simulationRegistry', () => {
  function BrokenView(): never {
    throw new Error('view failed to draw');
  }
  const table: Record<string, () => Promise<{ default: () => never }>> = {
    'earth-rotation': () => Promise.resolve({ default: BrokenView }),
    tides: () => Promise.reject(new Error('chunk failed to load')),
  };
  return { simulationRegistry: table, getSimulationLoader: (id: string) => table[id], preloadedView: () => undefined };
});

describe('a lesson whose view fails', () => {
  // The failures are expected: keep React's and the DOM's reports of them out of the test output.
  const handled = (event: ErrorEvent) => event.preventDefault();
  beforeEach(() => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    window.addEventListener('error', handled);
  });
  afterEach(() => {
    window.removeEventListener('error', handled);
    vi.restoreAllMocks();
  });

  it.each([
    ['earth-rotation', 'a view that throws'],
    ['tides', 'a chunk that fails to load'],
  ])('%s (%s) shows the fallback and keeps the page and its heading', async (id) => {
    render(
      <MemoryRouter initialEntries={[`/knowledge/${id}`]} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
        <Routes>
          <Route path="/knowledge/:knowledgeId" element={<KnowledgePage />} />
        </Routes>
      </MemoryRouter>,
    );
    expect(await screen.findByRole('alert')).toHaveTextContent('演示加载失败，请刷新页面后重试。');
    expect(screen.getByRole('heading', { level: 1, name: getKnowledgePointById(id)!.title })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '全屏演示' })).toBeInTheDocument();
  });
});
