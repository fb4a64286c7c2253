import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { browserSession, runTimers, url, watchedPage, type WatchedPage } from './harness';

const session = browserSession();

async function openLanding(options: { clock?: boolean } = {}): Promise<WatchedPage> {
  const watched = await watchedPage(session(), options);
  await watched.page.goto(url('/'), { waitUntil: 'load' });
  await watched.page.waitForFunction(() => document.getElementById('dayText')?.textContent === '第 0.0 天');
  // The canvases are drawn just after the first paint, which lets the text show first.
  await watched.page.waitForFunction(() => {
    const el = document.getElementById('spaceCanvas') as HTMLCanvasElement | null;
    const mid = el?.getContext('2d')?.getImageData(Math.floor(el.width / 2), Math.floor(el.height / 2), 1, 1).data;
    return !!mid && mid[0] + mid[1] + mid[2] > 0;
  });
  return watched;
}

async function setSlider(page: Page, value: string): Promise<void> {
  await page.locator('#daySlider').evaluate((input, v) => {
    const slider = input as HTMLInputElement;
    slider.value = v;
    slider.dispatchEvent(new Event('input', { bubbles: true }));
  }, value);
}

async function text(page: Page, selector: string): Promise<string> {
  return ((await page.locator(selector).textContent()) ?? '').trim();
}

/** A snapshot of the space canvas's pixels, to compare drawings. */
async function spacePixels(page: Page): Promise<string> {
  return page.locator('#spaceCanvas').evaluate((c) => (c as HTMLCanvasElement).toDataURL());
}

describe('classroom landing page', () => {
  it('opens at day 0 with a new-moon spring tide and every section in place', async () => {
    const { page, errors } = await openLanding();
    expect(await page.title()).toBe('地理虚拟仿真资源平台');
    expect(await text(page, '#dayText')).toBe('第 0.0 天');
    expect(await text(page, '#tideName')).toBe('朔月大潮');
    expect(await text(page, '#phaseName')).toBe('朔月');
    expect(await text(page, '#bearingText')).toBe('180°');
    expect(await text(page, '#strengthText')).toBe('100%');
    expect(await text(page, '#reasonText')).toBe('太阳、月球与地球接近一线，月球潮与太阳潮叠加，潮差最大。');
    expect(Number(await page.locator('#daySlider').inputValue())).toBe(0);

    const anchors = await page.locator('.nav a').evaluateAll((links) =>
      links.map((a) => `${a.textContent?.trim()} ${a.getAttribute('href')}`),
    );
    expect(anchors).toEqual(['资源库 #resources', '虚拟实验 #lab', '教学工具 #tools', '课程设计 #course']);
    for (const id of ['resources', 'lab', 'tools', 'course']) {
      expect(await page.locator(`#${id}`).count()).toBe(1);
    }
    expect(await page.locator('.resource-card h2').allTextContents()).toEqual([
      '地球运动与宇宙环境',
      '流水、风力与板块运动',
      '城市、产业与交通区位',
    ]);
    expect(await page.locator('.course-card h3').allTextContents()).toEqual(['创设情境', '互动探究', '归纳规律', '迁移应用']);

    // The space canvas is drawn (not blank) and its backing store follows the displayed size.
    const canvas = await page.locator('#spaceCanvas').evaluate((c) => {
      const el = c as HTMLCanvasElement;
      const ctx = el.getContext('2d') as CanvasRenderingContext2D;
      const mid = ctx.getImageData(Math.floor(el.width / 2), Math.floor(el.height / 2), 1, 1).data;
      return { width: el.width, cssWidth: el.clientWidth, lit: mid[0] + mid[1] + mid[2] > 0 };
    });
    expect(canvas.width).toBe(Math.round(canvas.cssWidth));
    expect(canvas.lit).toBe(true);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('follows the slider to the first-quarter neap tide and wraps the month end to day 0', async () => {
    const { page, errors } = await openLanding();
    await setSlider(page, '7.4');
    expect(await text(page, '#dayText')).toBe('第 7.4 天');
    expect(await text(page, '#tideName')).toBe('上弦月小潮');
    expect(await text(page, '#strengthText')).toBe('62%');

    await setSlider(page, '2.6');
    expect(await text(page, '#tideName')).toBe('过渡潮');
    expect(await text(page, '#strengthText')).toBe('94%');

    // Keyboard works as on any range input: one step is 0.1 day.
    await page.locator('#daySlider').focus();
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    expect(await text(page, '#dayText')).toBe('第 2.4 天');
    expect(await text(page, '#tideName')).toBe('蛾眉月大潮');

    await setSlider(page, '29.5');
    expect(await text(page, '#dayText')).toBe('第 0.0 天');
    expect(Number(await page.locator('#daySlider').inputValue())).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('autoplays one day per 1.6 s, stands still while paused and does not make up the paused time', async () => {
    const { page, errors } = await openLanding({ clock: true });
    // From here the page's time moves only when the test runs it.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    const day = () => text(page, '#dayText');

    await page.getByRole('button', { name: '自动播放' }).click();
    expect(await text(page, '#playButton')).toBe('暂停播放');
    await runTimers(page, 16); // the first frame only sets the clock
    expect(await day()).toBe('第 0.0 天');
    await runTimers(page, 1600);
    expect(await day()).toBe('第 1.0 天');

    await page.locator('#playButton').click();
    expect(await text(page, '#playButton')).toBe('自动播放');
    await runTimers(page, 3000);
    expect(await day()).toBe('第 1.0 天');

    // A new start measures from its own first frame: the 3 s paused are not added.
    await page.locator('#playButton').click();
    await runTimers(page, 16);
    await runTimers(page, 160);
    expect(await day()).toBe('第 1.1 天');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('keeps at most three readings', async () => {
    const { page, errors } = await openLanding();
    const record = page.locator('#recordButton');
    expect(await text(page, '#recordButton')).toBe('记录数据');
    await record.click();
    expect(await text(page, '#recordButton')).toBe('已记录 1 条');
    for (let i = 0; i < 4; i += 1) await record.click();
    expect(await text(page, '#recordButton')).toBe('已记录 3 条');
    expect(await page.locator('#recordList li').count()).toBe(3);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('turns the guide lines off and on again', async () => {
    const { page, errors } = await openLanding();
    const guide = page.locator('#guideButton');
    expect(await text(page, '#guideButton')).toBe('辅助线 开');
    expect(await guide.getAttribute('aria-pressed')).toBe('true');
    const withGuides = await spacePixels(page);

    await guide.click();
    expect(await text(page, '#guideButton')).toBe('辅助线 关');
    expect(await guide.getAttribute('aria-pressed')).toBe('false');
    const withoutGuides = await spacePixels(page);
    expect(withoutGuides).not.toBe(withGuides);

    await guide.click();
    expect(await text(page, '#guideButton')).toBe('辅助线 开');
    expect(await spacePixels(page)).toBe(withGuides);
    expect(errors).toEqual([]);
    await page.close();
  });
});
