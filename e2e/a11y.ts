import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

/** One rule broken on the page, with where it happens. */
export interface A11yViolation {
  id: string;
  impact: string | null;
  help: string;
  targets: string[];
}

/**
 * Runs axe-core in the page (WCAG 2.x A and AA rules plus best practices) and
 * returns every violation. `within` narrows the scan to one element, e.g. an
 * open dialog.
 */
export async function axeViolations(page: Page, within?: string): Promise<A11yViolation[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async (selector) => {
    const axe = (window as unknown as { axe: { run: (ctx: unknown, opts: unknown) => Promise<{ violations: Array<{ id: string; impact: string | null; help: string; nodes: Array<{ target: unknown[] }> }> }> } }).axe;
    const result = await axe.run(selector ? document.querySelector(selector) : document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    });
    return result.violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      help: v.help,
      targets: v.nodes.map((n) => n.target.join(' ')),
    }));
  }, within ?? null);
}

/** The serious and critical violations only: those a page must not have. */
export async function seriousViolations(page: Page, within?: string): Promise<A11yViolation[]> {
  return (await axeViolations(page, within)).filter((v) => v.impact === 'serious' || v.impact === 'critical');
}

/**
 * Waits until the page shows its finished state: no loading text left (lazy
 * pages, views and 3D scenes) and no entrance fade or other finite animation
 * still running, so that colours are measured as they end up, not mid-fade.
 */
export async function settled(page: Page): Promise<void> {
  await page.waitForFunction(() => !document.body.innerText.includes('加载'), undefined, { timeout: 20_000 });
  await page.waitForFunction(() => {
    const running = document.getAnimations().some((a) => {
      const iterations = a.effect?.getTiming().iterations ?? 1;
      return a.playState === 'running' && Number.isFinite(iterations);
    });
    if (running) return false;
    // Script-driven fades write the opacity inline on each frame.
    return Array.from(document.querySelectorAll<HTMLElement>('[style*="opacity"]')).every((el) => {
      const o = Number(el.style.opacity);
      return !(o > 0.01 && o < 0.99);
    });
  });
}
