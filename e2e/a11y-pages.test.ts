import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { browserSession, gotoPlatform, url, watchedPage } from './harness';
import { seriousViolations, settled } from './a11y';

const session = browserSession();

interface PageCase {
  name: string;
  path: string;
  /** Names of the presentation button, where the page opens its presentation overlay. */
  present?: string;
  /** Something to do before the second scan (answer and submit the self-test). */
  then?: { label: string; act: (page: Page) => Promise<void>; within: string };
}

const submitSelfTest = async (page: Page) => {
  const panel = page.locator('section', { has: page.getByRole('button', { name: '提交查看' }) }).last();
  // One wrong answer and one left open: the submitted panel shows right, wrong and greyed options.
  await panel.getByRole('button', { name: /^B\. / }).first().click();
  await page.getByRole('button', { name: '提交查看' }).click();
  await page.getByRole('status').filter({ hasText: '得分' }).waitFor();
};

const openPalette = async (page: Page) => {
  await page.keyboard.press('Control+k');
  await page.getByRole('dialog').waitFor();
};

// Every route of the client, and each knowledge mode with its presentation overlay.
const PAGES: PageCase[] = [
  { name: 'home', path: '/', then: { label: 'command palette', act: openPalette, within: '[role="dialog"]' } },
  { name: 'category', path: '/category/required1' },
  { name: 'resource index', path: '/resources' },
  { name: 'exhibition hall', path: '/exhibitions' },
  { name: 'exhibition route', path: '/exhibitions/river-life' },
  { name: 'toolbox', path: '/tools' },
  { name: 'planet hub', path: '/star' },
  { name: 'galaxy', path: '/star/galaxy' },
  { name: 'solar system', path: '/star/solar' },
  { name: 'earth', path: '/star/earth' },
  {
    name: 'knowledge page, course mode with its self-test',
    path: '/knowledge/earth-rotation',
    present: '全屏演示',
    then: { label: 'submitted self-test', act: submitSelfTest, within: 'main' },
  },
  { name: 'knowledge page, experiment mode', path: '/knowledge/groundwater-cone-lab', present: '演示' },
  { name: 'knowledge page, exhibition mode', path: '/knowledge/river-bed-erosion-lab?exhibition=river-life', present: '全屏导览' },
];

async function open(theme: string, path: string): Promise<Page> {
  const { context } = session();
  await context.addInitScript((t) => window.localStorage.setItem('pelmor-theme', t), theme);
  const { page } = await watchedPage(session());
  // Entrance slides are left out; what remains is measured once it has come to rest.
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await gotoPlatform(page, path);
  await page.getByRole('heading', { level: 1 }).first().waitFor();
  await settled(page);
  return page;
}

describe.each(['light', 'dark'])('accessibility in the %s theme', (theme) => {
  // A long page (the resource index lists every point) takes axe a while on a busy machine.
  it.each(PAGES)('$name has no serious or critical violations', async ({ path, present, then }) => {
    const page = await open(theme, path);
    expect(await seriousViolations(page)).toEqual([]);

    if (then) {
      await then.act(page);
      await settled(page);
      expect(await seriousViolations(page, then.within), then.label).toEqual([]);
      await page.keyboard.press('Escape');
    }

    if (present) {
      await page.getByRole('button', { name: present, exact: true }).click();
      const overlay = '[data-testid="presentation-overlay"]';
      await page.locator(overlay).waitFor();
      await settled(page);
      expect(await seriousViolations(page, overlay), 'presentation overlay').toEqual([]);
    }
    await page.close();
  }, 150_000);
});

describe('classroom landing page', () => {
  it('has no serious or critical violations', async () => {
    const { page } = await watchedPage(session());
    await page.goto(url('/'), { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('dayText')?.textContent === '第 0.0 天');
    expect(await seriousViolations(page)).toEqual([]);
    await page.close();
  });
});
