import { PAGE_MODULES, pageAt } from './pageModules';
import './index.css';

// The page the browser opened on is fetched at once, alongside the shell's
// libraries rather than after they have run; the shell then draws it in its
// first frame.
const first = pageAt(window.location.pathname);
if (first) void PAGE_MODULES[first]().catch(() => undefined);

void import('./start').then(({ start }) => start());
