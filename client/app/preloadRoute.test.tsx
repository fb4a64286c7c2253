import { render, screen } from '@testing-library/react';
import { Suspense } from 'react';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import { AppRoutes, ROUTER_FUTURE, preloadRoute } from './App';
import { ThemeProvider } from './theme';

function renderAt(path: string) {
  return render(
    <ThemeProvider>
      <MemoryRouter initialEntries={[path]} future={ROUTER_FUTURE}>
        <Suspense fallback={<p>loading</p>}>
          <AppRoutes />
        </Suspense>
      </MemoryRouter>
    </ThemeProvider>,
  );
}

describe('preloadRoute', () => {
  it.each([
    ['/platform/resources', '/resources', '全站资源索引'],
    ['/platform/category/required1', '/category/required1', '自然地理基础'],
  ])('fetches the page of %s so it renders in the first pass', async (full, route, heading) => {
    await preloadRoute(full);
    renderAt(route);
    expect(screen.queryByText('loading')).not.toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 1, name: new RegExp(heading) })).toBeInTheDocument();
  }, 30_000);

  it.each(['/platform/no-such-page', '/elsewhere/resources'])('has nothing to fetch for %s', async (path) => {
    await expect(preloadRoute(path)).resolves.toBeUndefined();
  });
});
