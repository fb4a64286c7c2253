import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { browserSession, openShell, url, watchedPage } from './harness';

const session = browserSession();

const dialog = (page: Page) => page.getByRole('dialog', { name: '全局搜索' });
const input = (page: Page) => dialog(page).getByRole('combobox', { name: '搜索' });

async function waitForInputFocus(page: Page): Promise<void> {
  await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === '搜索' && document.activeElement.tagName === 'INPUT');
}

describe('command palette', () => {
  it('finds a knowledge point with Ctrl+K, the arrow keys and Enter', async () => {
    const { page, errors } = await watchedPage(session());
    await openShell(page, '/tools');
    await page.keyboard.press('Control+k');
    await dialog(page).waitFor();
    await waitForInputFocus(page);
    await page.keyboard.type('地下水');
    await dialog(page).getByRole('option').first().waitFor();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForURL((u) => u.pathname.startsWith('/platform/knowledge/'));
    expect(new URL(page.url()).pathname).toBe('/platform/knowledge/groundwater-pollution-lab');
    await dialog(page).waitFor({ state: 'detached' });
    expect(errors).toEqual([]);
    await page.close();
  });

  it('closes on Escape and opens again with an empty input', async () => {
    const { page } = await watchedPage(session());
    await openShell(page, '/');
    await page.getByRole('button', { name: '搜索', exact: true }).click();
    await waitForInputFocus(page);
    await page.keyboard.type('潮汐');
    await page.keyboard.press('Escape');
    await dialog(page).waitFor({ state: 'detached' });
    await page.keyboard.press('Control+k');
    await waitForInputFocus(page);
    expect(await input(page).inputValue()).toBe('');
    await page.keyboard.type('没有这种东西');
    await dialog(page).getByText('未找到匹配结果').waitFor();
    await page.keyboard.press('Control+k');
    await dialog(page).waitFor({ state: 'detached' });
    await page.close();
  });

  it('opens from the mobile menu on a narrow screen', async () => {
    const { page, errors } = await watchedPage(session());
    await page.setViewportSize({ width: 390, height: 800 });
    await openShell(page, '/');
    await page.getByRole('button', { name: '菜单' }).click();
    await page.getByRole('navigation', { name: '移动导航' }).getByRole('button', { name: '搜索知识点...' }).click();
    await dialog(page).waitFor();
    await waitForInputFocus(page);
    expect(await page.getByRole('button', { name: '菜单' }).getAttribute('aria-expanded')).toBe('false');
    await page.getByRole('navigation', { name: '移动导航' }).waitFor({ state: 'detached' });
    await page.keyboard.type('工具');
    await page.keyboard.press('Enter');
    await page.waitForURL(url('/platform/tools'));
    expect(errors).toEqual([]);
    await page.close();
  });
});
