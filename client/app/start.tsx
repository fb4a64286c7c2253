import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App, preloadRoute } from './App';

/** Longest wait for the first page's module before the shell is shown without it. */
const FIRST_PAGE_WAIT_MS = 1500;

/**
 * Renders the app once the page the browser opened on is there, and whatever
 * else its first screen needs (`alsoWaitFor`, which never rejects), or when the
 * wait runs out, so its text is drawn in the first frame rather than after a
 * loading message.
 */
export function start(alsoWaitFor: Promise<unknown> = Promise.resolve()) {
  markStarted();
  const root = createRoot(document.getElementById('root') as HTMLElement);
  const render = () =>
    root.render(
      <StrictMode>
        <App />
      </StrictMode>,
    );
  const wait = new Promise((resolve) => window.setTimeout(resolve, FIRST_PAGE_WAIT_MS));
  Promise.race([Promise.all([preloadRoute(window.location.pathname), alsoWaitFor]), wait]).then(render, render);
}

/** Tells the old-browser notice in index.html that this browser runs the platform, and hides it if it was shown. */
export function markStarted(doc: Document = document): void {
  doc.documentElement.setAttribute('data-app', 'started');
  const notice = doc.getElementById('browser-notice');
  if (notice) notice.style.display = 'none';
}
