import { Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { MotionConfig } from 'framer-motion';
import { AppLayout } from './AppLayout';
import { LoadingFallback } from './LoadingFallback';
import { ScrollToTop } from './ScrollToTop';
import { lazyPage, type LazyPage } from './lazyPage';
import { BASENAME, PAGE_MODULES, PAGE_PATHS, pageAt, type PageName } from './pageModules';
import { ThemeProvider } from './theme';

// Every page is its own chunk, fetched the first time its route is shown, or
// at start-up for the route the browser opens on (preloadRoute).
const PAGES = Object.fromEntries(Object.entries(PAGE_MODULES).map(([name, load]) => [name, lazyPage(load)])) as Record<
  PageName,
  LazyPage
>;

const PAGE_ROUTES = PAGE_PATHS.map(({ path, page }) => ({ path, page: PAGES[page] }));


/**
 * Starts fetching the module of the page at `pathname` (a full path under the
 * base name); resolves when it is there, at once for an unknown path.
 */
export function preloadRoute(pathname: string): Promise<unknown> {
  const page = pageAt(pathname);
  return page ? PAGES[page].preload() : Promise.resolve();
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
