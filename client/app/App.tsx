import { lazy, Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { MotionConfig } from 'framer-motion';
import { AppLayout } from './AppLayout';
import { LoadingFallback } from './LoadingFallback';
import { ScrollToTop } from './ScrollToTop';
import { ThemeProvider } from './theme';

// Every page is its own chunk, fetched the first time its route is shown.
const HomePage = lazy(() => import('../pages/HomePage'));
const ExhibitionPage = lazy(() => import('../exhibition/ExhibitionPages'));
const ExhibitionDetailPage = lazy(() =>
  import('../exhibition/ExhibitionPages').then((m) => ({ default: m.ExhibitionDetailPage })),
);
const ResourceIndexPage = lazy(() => import('../pages/ResourceIndexPage'));
const ToolsPage = lazy(() => import('../toolbox/ToolsPage'));
const StarPage = lazy(() => import('../planet/StarPage'));
const GalaxyPage = lazy(() => import('../planet/GalaxyPage'));
const SolarSystemPage = lazy(() => import('../planet/SolarSystemPage'));
const EarthPage = lazy(() => import('../planet/EarthPage'));
const CategoryPage = lazy(() => import('../pages/CategoryPage'));
const KnowledgePage = lazy(() => import('../pages/knowledge/KnowledgePage'));

/** Opt into the router's next-major behaviour now; it also keeps its deprecation notices out of the console. */
export const ROUTER_FUTURE = { v7_startTransition: true, v7_relativeSplatPath: true } as const;

/** The route table: one layout route with the eleven pages. Unknown paths render nothing. */
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<AppLayout />}>
        <Route index element={<HomePage />} />
        <Route path="exhibitions" element={<ExhibitionPage />} />
        <Route path="exhibitions/:exhibitionId" element={<ExhibitionDetailPage />} />
        <Route path="resources" element={<ResourceIndexPage />} />
        <Route path="tools" element={<ToolsPage />} />
        <Route path="star" element={<StarPage />} />
        <Route path="star/galaxy" element={<GalaxyPage />} />
        <Route path="star/solar" element={<SolarSystemPage />} />
        <Route path="star/earth" element={<EarthPage />} />
        <Route path="category/:categoryId" element={<CategoryPage />} />
        <Route path="knowledge/:knowledgeId" element={<KnowledgePage />} />
      </Route>
    </Routes>
  );
}

export function App() {
  return (
    <ThemeProvider>
      <MotionConfig reducedMotion="user">
        <BrowserRouter basename="/platform" future={ROUTER_FUTURE}>
          <ScrollToTop />
          <Suspense fallback={<LoadingFallback />}>
            <AppRoutes />
          </Suspense>
        </BrowserRouter>
      </MotionConfig>
    </ThemeProvider>
  );
}
