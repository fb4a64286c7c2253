import { describe, expect, it } from 'vitest';
import { browserSession, openShell, watchedPage } from './harness';

const session = browserSession();

describe('command palette reopened quickly', () => {
  it('gives the search input the focus however soon the dialog is opened again', async () => {
    const { page, errors } = await watchedPage(session());
    await openShell(page, '/');
    const focused = () => page.evaluate(() => document.activeElement?.getAttribute('role') ?? document.activeElement?.tagName);
    // Reopen during the closing animation and just after it.
    for (const gap of [0, 150, 400]) {
      await page.keyboard.press('Control+k');
      await expect.poll(focused).toBe('combobox');
      await page.keyboard.press('Escape');
      await page.waitForTimeout(gap); // the gap itself is the case under test, not a wait for a condition
      await page.keyboard.press('Control+k');
      await expect.poll(focused, { message: `focus after reopening ${gap} ms after closing` }).toBe('combobox');
      await page.keyboard.type('潮汐');
      await expect.poll(() => page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('潮汐');
      await page.keyboard.press('Escape');
      await expect.poll(() => page.locator('[role=dialog]').count()).toBe(0);
    }
    expect(errors).toEqual([]);
    await page.close();
  });

  it('labels the shortcut with Ctrl on a platform that is not Apple’s', async () => {
    const { page } = await watchedPage(session());
    await openShell(page, '/');
    const trigger = page.getByRole('button', { name: '搜索' });
    await expect.poll(() => trigger.innerText()).toMatch(/Ctrl\s*K/);
    await page.close();
  });
});
