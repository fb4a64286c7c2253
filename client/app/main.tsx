import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App, preloadRoute } from './App';
import './index.css';

/** Longest wait for the first page's module before the shell is shown without it. */
const FIRST_PAGE_WAIT_MS = 1500;

const root = createRoot(document.getElementById('root') as HTMLElement);
const render = () =>
  root.render(
    <StrictMode>
      <App />
    </StrictMode>,
  );

// The page the browser opened on is fetched alongside the shell and drawn in
// the same first frame, rather than after a loading message.
Promise.race([preloadRoute(window.location.pathname), new Promise((resolve) => window.setTimeout(resolve, FIRST_PAGE_WAIT_MS))]).then(
  render,
  render,
);
