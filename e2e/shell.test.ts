import { describe, expect, it } from 'vitest';
import { browserSession, openShell, runTimers, url, waitForShell, watchedPage } from './harness';

const session = browserSession();

describe('application shell', () => {
  it.skipIf(Boolean(process.env.E2E_ORIGIN_IS_DEV))('redirects /platform to /platform/', async () => {
    const res = await fetch(url('/platform'), { redirect: 'manual' });
    expect([301, 308]).toContain(res.status);
    expect(new URL(res.headers.get('location') ?? '', url('/platform')).pathname).toBe('/platform/');
    const { page } = await watchedPage(session());
    await page.goto(url('/platform'));
    expect(new URL(page.url()).pathname).toBe('/platform/');
    await page.close();
  });

  it.each(['/knowledge/earth-rotation', '/category/required1'])('serves the client for %s, also after a reload', async (path) => {
    const { page } = await watchedPage(session());
    await openShell(page, path);
    expect(await page.title()).toBe('澜澜带你看地理');
    await page.reload({ waitUntil: 'networkidle' });
    await waitForShell(page);
    expect(new URL(page.url()).pathname).toBe(`/platform${path}`);
    expect(await page.getByRole('banner').getByText('澜澜带你看地理').count()).toBe(1);
    await page.close();
  });

  it('lists the five course categories under "课程" and never the experiments', async () => {
    const { page } = await watchedPage(session());
    await openShell(page, '/');
    const nav = page.getByRole('navigation', { name: '主导航' });
    const button = nav.getByRole('button', { name: '课程' });
    await button.hover();
    const panel = page.locator(`[id="${await button.getAttribute('aria-controls')}"]`);
    await panel.getByRole('link').first().waitFor();
    expect(await panel.getByRole('link').allTextContents()).toEqual([
      '自然地理基础',
      '人文地理基础',
      '自然地理深化',
      '区域发展',
      '资源环境与安全',
    ]);
    expect(await panel.getByText('课外实验').count()).toBe(0);
    await panel.getByRole('link', { name: '区域发展' }).click();
    await page.waitForURL(url('/platform/category/elective2'));
    await page.close();
  });

  it('works the header from the keyboard with a visible focus ring', async () => {
    const { page, errors } = await watchedPage(session());
    await openShell(page, '/tools');
    const focused = () =>
      page.evaluate(() => {
        const el = document.activeElement as HTMLElement;
        const style = getComputedStyle(el);
        return { text: el.textContent?.trim(), outline: `${style.outlineStyle} ${style.outlineWidth}` };
      });
    // Brand link, "首页", then the first dropdown button.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    expect(await focused()).toEqual({ text: '数字星球', outline: 'solid 2px' });
    const button = page.getByRole('navigation', { name: '主导航' }).getByRole('button', { name: '数字星球' });
    expect(await button.getAttribute('aria-expanded')).toBe('true');
    await page.keyboard.press('ArrowDown');
    expect(await focused()).toEqual({ text: '银河系', outline: 'solid 2px' });
    await page.keyboard.press('Escape');
    expect(await button.getAttribute('aria-expanded')).toBe('false');
    expect((await focused()).text).toBe('数字星球');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForURL(url('/platform/star/solar'));
    expect(errors).toEqual([]);
    await page.close();
  });

  it('keeps the chosen theme across a reload and starts light from an unknown stored value', async () => {
    const { page } = await watchedPage(session());
    await openShell(page, '/');
    // The theme's class on the root; other classes (the decoration's) may stand beside it.
    const rootClass = () =>
      page.evaluate(() => [...document.documentElement.classList].filter((c) => c === 'light' || c === 'dark').join(' '));
    expect(await rootClass()).toBe('light');
    await page.getByRole('button', { name: '切换到深色模式' }).click();
    expect(await rootClass()).toBe('dark');
    await page.reload({ waitUntil: 'networkidle' });
    await waitForShell(page);
    expect(await rootClass()).toBe('dark');
    expect(await page.getByRole('button', { name: '切换到浅色模式' }).count()).toBe(1);

    await page.evaluate(() => localStorage.setItem('pelmor-theme', 'sepia'));
    await page.reload({ waitUntil: 'networkidle' });
    await waitForShell(page);
    expect(await rootClass()).toBe('light');
    expect(await page.evaluate(() => localStorage.getItem('pelmor-theme'))).toBe('light');
    await page.close();
  });

  it('starts a newly opened page at the top', async () => {
    const { page } = await watchedPage(session());
    await openShell(page, '/category/required1');
    await page.evaluate(() => window.scrollTo({ top: 900, behavior: 'instant' }));
    await page.waitForFunction(() => window.scrollY > 0);
    await page.getByRole('navigation', { name: '主导航' }).getByRole('button', { name: '工具' }).hover();
    await page.getByRole('link', { name: '工具箱' }).click();
    await page.waitForURL(url('/platform/tools'));
    await page.waitForFunction(() => window.scrollY === 0);
    await page.close();
  });

  it('shows the mobile menu on a narrow screen', async () => {
    const { page, errors } = await watchedPage(session());
    await page.setViewportSize({ width: 390, height: 800 });
    await openShell(page, '/star');
    expect(await page.getByRole('navigation', { name: '主导航' }).isVisible()).toBe(false);
    await page.getByRole('button', { name: '菜单' }).click();
    const menu = page.getByRole('navigation', { name: '移动导航' });
    await menu.getByRole('link', { name: '太阳系' }).click();
    await page.waitForURL(url('/platform/star/solar'));
    await menu.waitFor({ state: 'detached' });
    expect(errors).toEqual([]);
    await page.close();
  });

  const routes = [
    '/',
    '/exhibitions',
    '/exhibitions/river-life',
    '/resources',
    '/tools',
    '/star',
    '/star/galaxy',
    '/star/solar',
    '/star/earth',
    '/category/required1',
    '/knowledge/earth-rotation',
  ];

  it.each(routes)('loads %s without console errors', async (path) => {
    const { page, errors } = await watchedPage(session(), { clock: true });
    await openShell(page, path);
    // Run the effects' first 500 ms of timers and frames: that is when they report anything.
    await runTimers(page, 500);
    expect(errors).toEqual([]);
    expect(await page.getByRole('banner').count()).toBe(1);
    expect(await page.getByRole('contentinfo').count()).toBe(1);
    await page.close();
  });
});
