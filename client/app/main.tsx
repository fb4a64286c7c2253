import { browserDecorHost, revealDecorAfterFirstPaint } from './decor';
import { awaitFirstPaint } from '../lib/firstPaint';
import { PAGE_MODULES, pageAt } from './pageModules';
import './index.css';

// The shell and the page the browser opened on are fetched at once, side by
// side, rather than the page only after the shell's libraries have run; the
// shell then draws the page in its first frame.
const shell = import('./start');
const first = pageAt(window.location.pathname);
if (first) void PAGE_MODULES[first]().catch(() => undefined);
void shell.then(({ start }) => start());
awaitFirstPaint();
revealDecorAfterFirstPaint(browserDecorHost());
