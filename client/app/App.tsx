import { lazy, Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';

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

export function App() {
  return (
    <BrowserRouter basename="/platform">
      <Suspense fallback={<div className="min-h-screen p-8">正在加载 澜澜带你看地理...</div>}>
        <Routes>
          <Route path="/">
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
      </Suspense>
    </BrowserRouter>
  );
}
