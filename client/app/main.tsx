import { browserDecorHost, revealDecorAfterFirstPaint } from './decor';
import { awaitFirstPaint } from '../lib/firstPaint';
import { PAGE_MODULES, routeAt } from './pageModules';
import './index.css';

// The shell and the page the browser opened on are fetched at once, side by
// side, rather than the page only after the shell's libraries have run; the
// shell then draws the page in its first frame.
const shell = import('./start');
const first = routeAt(window.location.pathname);
if (first) void PAGE_MODULES[first.page]().catch(() => undefined);
// A lesson page's view is its own chunk, which the page would ask for only once
// drawn; fetched now, the page and its view come up in the same first frame.
const view = first?.page === 'knowledge' ? prefetchView(first.params.knowledgeId) : Promise.resolve();
void shell.then(({ start }) => start(view));
awaitFirstPaint();
revealDecorAfterFirstPaint(browserDecorHost());

async function prefetchView(rawId: string | undefined) {
  try {
    const { preloadView } = await import('../data/simulationRegistry');
    await preloadView(decodeURIComponent(rawId ?? ''));
  } catch {
    // The page reports a view that cannot load when it draws it.
  }
}
