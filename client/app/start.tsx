import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App, preloadRoute } from './App';

/** Longest wait for the first page's module before the shell is shown without it. */
const FIRST_PAGE_WAIT_MS = 1500;

/**
 * Renders the app once the page the browser opened on is there (or the wait
 * runs out), so its text is drawn in the first frame rather than after a
 * loading message.
 */
export function start() {
  const root = createRoot(document.getElementById('root') as HTMLElement);
  const render = () =>
    root.render(
      <StrictMode>
        <App />
      </StrictMode>,
    );
  const wait = new Promise((resolve) => window.setTimeout(resolve, FIRST_PAGE_WAIT_MS));
  Promise.race([preloadRoute(window.location.pathname), wait]).then(render, render);
}
