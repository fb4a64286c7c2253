import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { browserSession, gotoPlatform, navigate, watchedPage, type Session, type WatchedPage } from './harness';
import { expectViewInBothModes } from './views';

const session = browserSession();

// A 1 × 1 transparent PNG: the map's tile requests are answered here, so the tests never depend on the internet.
const BLANK_TILE = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=', 'base64');

/**
 * Counts the page's requestAnimationFrame callbacks; the test's own probe
 * uses the unwrapped function, so it sees how many ran between two frames
 * (each live loop runs one callback a frame).
 */
function countFrameCallbacks() {
  const w = window as unknown as { __rafCalls: number; __rawRaf: typeof requestAnimationFrame };
  w.__rafCalls = 0;
  w.__rawRaf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    w.__rawRaf((time) => {
      w.__rafCalls += 1;
      callback(time);
    });
}

async function planetPage(): Promise<WatchedPage> {
  const watched = await watchedPage(session());
  await watched.page.addInitScript(countFrameCallbacks);
  await watched.page.route(/tile\.openstreetmap\.org/, (route) => route.fulfill({ status: 200, contentType: 'image/png', body: BLANK_TILE }));
  return watched;
}

/** Waits until every scene on the page is built, and returns their names. */
async function scenesReady(page: Page, count: number): Promise<string[]> {
  await page.waitForFunction(
    (n) => {
      const scenes = [...document.querySelectorAll('[data-scene]')];
      return scenes.length === n && scenes.every((s) => s.getAttribute('data-ready') === 'true' && s.querySelector('canvas'));
    },
    count,
    { timeout: 120_000, polling: 100 },
  );
  return page.evaluate(() => [...document.querySelectorAll('[data-scene]')].map((s) => s.getAttribute('data-scene') ?? ''));
}

/** The fewest page callbacks run between two frames over 30 frames: the loops that never stop. */
async function liveLoops(page: Page): Promise<number> {
  return page.evaluate(
    () =>
      new Promise<number>((resolve) => {
        const w = window as unknown as { __rafCalls: number; __rawRaf: typeof requestAnimationFrame };
        const perFrame: number[] = [];
        let last = -1;
        const probe = () => {
          if (last >= 0) perFrame.push(w.__rafCalls - last);
          last = w.__rafCalls;
          if (perFrame.length < 30) w.__rawRaf(probe);
          else resolve(Math.min(...perFrame));
        };
        w.__rawRaf(probe);
      }),
  );
}

async function webGlCanvases(page: Page): Promise<number> {
  return page.evaluate(() => [...document.querySelectorAll('[data-scene] canvas')].filter((c) => (c as HTMLCanvasElement).getContext('webgl2')).length);
}

const PAGES: Array<{ path: string; heading: string; scenes: string[] }> = [
  { path: '/star/galaxy', heading: '银河系', scenes: ['银河系三维模型'] },
  { path: '/star/solar', heading: '太阳系', scenes: ['太阳系三维模型'] },
  { path: '/star/earth', heading: '数字地球', scenes: ['地球内部圈层三维剖面', '三维地球仪'] },
];

// Software GL builds each scene on the CPU: give the 3D cases room on a busy machine.
const SLOW = { timeout: 240_000 };

describe('digital planet pages', SLOW, () => {
  it.each(PAGES)('$path opens with its WebGL scenes and no console errors', async ({ path, heading, scenes }) => {
    const { page, errors } = await planetPage();
    await gotoPlatform(page, path);
    await page.getByRole('heading', { level: 1, name: heading, exact: true }).waitFor();
    expect(await scenesReady(page, scenes.length)).toEqual(scenes);
    expect(await webGlCanvases(page)).toBe(scenes.length);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('turns the galaxy: what is drawn changes from frame to frame', async () => {
    const { page, errors } = await planetPage();
    await gotoPlatform(page, '/star/galaxy');
    await scenesReady(page, 1);
    const scene = page.locator('[data-scene="银河系三维模型"]');
    const first = await scene.screenshot();
    await expect.poll(async () => Buffer.compare(first, await scene.screenshot()) !== 0, { timeout: 30_000 }).toBe(true);
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each(PAGES)('$path runs one frame loop per scene, stops them on leaving and builds afresh on return', async ({ path, scenes }) => {
    const { page, errors } = await planetPage();
    await gotoPlatform(page, path);
    await scenesReady(page, scenes.length);
    expect(await liveLoops(page)).toBe(scenes.length);
    await navigate(page, '/star');
    await page.getByRole('heading', { name: '探索中心' }).waitFor();
    await page.waitForFunction(() => document.querySelectorAll('canvas').length === 0, null, { polling: 100 });
    expect(await liveLoops(page)).toBe(0);
    await navigate(page, path);
    await scenesReady(page, scenes.length);
    expect(await liveLoops(page)).toBe(scenes.length);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('selects a layer of the cutaway from its button and shows its facts', async () => {
    const { page, errors } = await planetPage();
    await gotoPlatform(page, '/star/earth');
    await scenesReady(page, 2);
    await page.getByRole('group', { name: '选择圈层' }).getByRole('button', { name: '上地幔' }).click();
    const facts = page.getByTestId('layer-facts');
    await facts.getByText('1000~2000°C').waitFor();
    expect(await facts.innerText()).toContain('固态+软流层');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('shows a planet’s facts from the planet picker, with rings on Jupiter', async () => {
    const { page, errors } = await planetPage();
    await gotoPlatform(page, '/star/solar');
    await scenesReady(page, 1);
    await page.getByRole('group', { name: '选择行星' }).getByRole('button', { name: '木星' }).click();
    const facts = page.getByTestId('planet-facts');
    await facts.waitFor();
    expect(await facts.innerText()).toMatch(/光环\s*有|有\s*光环/);
    await page.getByRole('button', { name: '示意模式' }).click();
    await page.getByRole('button', { name: '真实大小' }).waitFor();
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('the earth-globe view', SLOW, () => {
  it('opens in course mode and in presentation', async () => {
    // A first visit loads three and the textures into the browser's cache, so the shared check's wait is about the view.
    const warm = await planetPage();
    await gotoPlatform(warm.page, '/knowledge/earth-globe');
    await scenesReady(warm.page, 1);
    await warm.page.close();
    await expectViewInBothModes(session(), { id: 'earth-globe', marker: '地形标记 (15个)', heading: '数字地球：世界地形地貌' });
  });

  it('switches to the flat map over its offline land layer, picks a marker and keeps the selection back on the globe', async () => {
    const { page, errors } = await planetPage();
    await gotoPlatform(page, '/knowledge/earth-globe');
    const view = page.locator('[data-simulation-mode="course"]').first();
    await scenesReady(page, 1);
    await view.getByRole('button', { name: '2D地图' }).click();
    await view.locator('.leaflet-container').waitFor();
    expect(await view.locator('.leaflet-overlay-pane path').count()).toBeGreaterThan(0);
    expect(await view.locator('.leaflet-control-attribution').innerText()).toContain('OpenStreetMap');
    await view.locator('.leaflet-marker-icon[title="死海"]').click();
    await view.getByTestId('landmark-detail').getByText('纬度: 31.5° 经度: 35.5° 类型: 洼地').waitFor();
    // Building the globe uploads its textures on the page's thread: do not wait on the click itself.
    await view.getByRole('button', { name: '3D地球' }).dispatchEvent('click');
    await scenesReady(page, 1);
    expect(await view.getByTestId('landmark-detail').innerText()).toContain('死海');
    await view.getByRole('button', { name: '盆地', exact: true }).click();
    await view.getByText('地形标记 (2个)').waitFor();
    expect(errors).toEqual([]);
    await page.close();
  });
});

async function answerSelfTestPerfectly(page: Page): Promise<void> {
  const test = page.locator('section[aria-labelledby="self-test-heading"]');
  await test.getByRole('button', { name: '提交查看' }).click();
  const groups = test.getByRole('group', { name: /题选项$/ });
  const count = await groups.count();
  const right: number[] = [];
  for (let i = 0; i < count; i += 1) {
    const options = groups.nth(i).getByRole('button');
    const n = await options.count();
    for (let k = 0; k < n; k += 1) if ((await options.nth(k).getByLabel('正确答案').count()) > 0) right.push(k);
  }
  await test.getByRole('button', { name: '重新测试' }).click();
  for (let i = 0; i < count; i += 1) await groups.nth(i).getByRole('button').nth(right[i]).click();
  await test.getByRole('button', { name: '提交查看' }).click();
  await test.getByText(`得分: ${count}/${count}`).waitFor();
}

describe('the hub record', SLOW, () => {
  it('unlocks the achievements fed by category pages, knowledge points and a perfect self-test', async () => {
    const s: Session = session();
    const { page, errors } = await watchedPage(s);
    for (const id of ['required1', 'required2', 'elective1', 'elective2', 'elective3']) {
      await gotoPlatform(page, `/category/${id}`);
      await page.getByRole('heading', { level: 1 }).waitFor();
    }
    for (const id of ['day-night', 'tides', 'earth-rotation']) {
      await gotoPlatform(page, `/knowledge/${id}`);
      await page.getByRole('heading', { level: 1 }).first().waitFor();
    }
    await answerSelfTestPerfectly(page);

    await gotoPlatform(page, '/star');
    await page.getByRole('heading', { name: '探索中心' }).waitFor();
    // One quiz submitted with a slip first, then a perfect one: 满分学霸 is still earned.
    expect(await page.getByTestId('hub-achievement-count').innerText()).toBe('4');
    await page.getByRole('tab', { name: '成就' }).click();
    const unlocked = page.locator('li[data-unlocked="true"] h2');
    await expect.poll(() => unlocked.allInnerTexts()).toEqual(['初次探索', '地理达人', '满分学霸', '仿真探索者']);

    await page.getByRole('tab', { name: '探索任务' }).click();
    for (let i = 0; i < 5; i += 1) await page.getByRole('button', { name: /^标记完成/ }).first().click();
    expect(await page.getByTestId('hub-task-count').innerText()).toBe('5/10');
    expect(await page.getByTestId('hub-achievement-count').innerText()).toBe('5');

    await page.reload();
    await page.getByRole('heading', { name: '探索中心' }).waitFor();
    expect(await page.getByTestId('hub-task-count').innerText()).toBe('5/10');
    await page.getByRole('tab', { name: '学习进度' }).click();
    await page.getByText('50% 完成 (5/10)').waitFor();
    expect(await page.getByText('elective3', { exact: true }).count()).toBe(1);
    expect(errors).toEqual([]);
    await page.close();
  });
});
