import { Suspense } from 'react';
import { BrowserRouter, Route, Routes, matchRoutes } from 'react-router-dom';
import { MotionConfig } from 'framer-motion';
import { AppLayout } from './AppLayout';
import { LoadingFallback } from './LoadingFallback';
import { ScrollToTop } from './ScrollToTop';
import { lazyPage, type LazyPage } from './lazyPage';
import { ThemeProvider } from './theme';

// Every page is its own chunk, fetched the first time its route is shown, or
// at start-up for the route the browser opens on (preloadRoute).
const PAGES = {
  home: lazyPage(() => import('../pages/HomePage')),
  exhibitions: lazyPage(() => import('../exhibition/ExhibitionPages')),
  exhibition: lazyPage(() => import('../exhibition/ExhibitionPages').then((m) => ({ default: m.ExhibitionDetailPage }))),
  resources: lazyPage(() => import('../pages/ResourceIndexPage')),
  tools: lazyPage(() => import('../toolbox/ToolsPage')),
  star: lazyPage(() => import('../planet/StarPage')),
  galaxy: lazyPage(() => import('../planet/GalaxyPage')),
  solar: lazyPage(() => import('../planet/SolarSystemPage')),
  earth: lazyPage(() => import('../planet/EarthPage')),
  category: lazyPage(() => import('../pages/CategoryPage')),
  knowledge: lazyPage(() => import('../pages/knowledge/KnowledgePage')),
} satisfies Record<string, LazyPage>;

/** The eleven pages under the layout route, in the router's terms ("/" is the index route). */
const PAGE_ROUTES: ReadonlyArray<{ path: string; page: LazyPage }> = [
  { path: '/', page: PAGES.home },
  { path: 'exhibitions', page: PAGES.exhibitions },
  { path: 'exhibitions/:exhibitionId', page: PAGES.exhibition },
  { path: 'resources', page: PAGES.resources },
  { path: 'tools', page: PAGES.tools },
  { path: 'star', page: PAGES.star },
  { path: 'star/galaxy', page: PAGES.galaxy },
  { path: 'star/solar', page: PAGES.solar },
  { path: 'star/earth', page: PAGES.earth },
  { path: 'category/:categoryId', page: PAGES.category },
  { path: 'knowledge/:knowledgeId', page: PAGES.knowledge },
];

export const BASENAME = '/platform';

const MATCHABLE_ROUTES = PAGE_ROUTES.map(({ path, page }) => ({ path: path === '/' ? path : `/${path}`, page }));

/**
 * Starts fetching the module of the page at `pathname` (a full path under the
 * base name); resolves when it is there, at once for an unknown path.
 */
export function preloadRoute(pathname: string): Promise<unknown> {
  const match = matchRoutes(MATCHABLE_ROUTES, pathname, BASENAME)?.[0];
  return match ? match.route.page.preload() : Promise.resolve();
}

/** Opt into the router's next-major behaviour now; it also keeps its deprecation notices out of the console. */
export const ROUTER_FUTURE = { v7_startTransition: true, v7_relativeSplatPath: true } as const;

/** The route table: one layout route with the eleven pages. Unknown paths render nothing. */
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<AppLayout />}>
        {PAGE_ROUTES.map(({ path, page: { Page } }) =>
          path === '/' ? <Route key={path} index element={<Page />} /> : <Route key={path} path={path} element={<Page />} />,
        )}
      </Route>
    </Routes>
  );
}

export function App() {
  return (
    <ThemeProvider>
      <MotionConfig reducedMotion="user">
        <BrowserRouter basename={BASENAME} future={ROUTER_FUTURE}>
          <ScrollToTop />
          <Suspense fallback={<LoadingFallback />}>
            <AppRoutes />
          </Suspense>
        </BrowserRouter>
      </MotionConfig>
    </ThemeProvider>
  );
}
