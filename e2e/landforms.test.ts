import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { gotoPlatform, runTimers, watchedPage } from './harness';
import { browserSession, expectView, expectViewInBothModes, openKnowledgeView, type ViewProbe } from './views';

const session = browserSession();

/** Each point with a text only its own view draws. */
const VIEWS: ViewProbe[] = [
  { id: 'internal-forces', marker: '褶皱构造', heading: '内力作用' },
  { id: 'plate-tectonics', marker: '板块构造自动情境', heading: '板块构造' },
  { id: 'external-forces', marker: '完整岩石', heading: '外力作用' },
  { id: 'internal-external-interaction', marker: '内力抬升', heading: '内外力共同作用' },
  { id: 'river-landforms', marker: '海洋', heading: '河流地貌' },
  { id: 'wind-landforms', marker: '风力侵蚀地貌', heading: '风力地貌' },
  { id: 'karst-landforms', marker: '地表喀斯特地貌', heading: '喀斯特地貌' },
  { id: 'contour-profile', marker: '剖面线 A-B', heading: '等高线与地形剖面' },
  { id: 'geological-hazards', marker: '地震烈度与震级关系', heading: '地质灾害：地震数据分析' },
];

/**
 * What the scene's declarative animations have drawn at this moment: the
 * animated values of every shape (transforms, opacities, dash offsets, radii,
 * centres and path data), which the DOM attributes themselves never show.
 */
function drawing(scene: Locator): Promise<string> {
  return scene.evaluate((svg) =>
    Array.from(svg.querySelectorAll('*'))
      .map((el) => {
        const style = getComputedStyle(el);
        const shape = el as SVGGraphicsElement & { r?: SVGAnimatedLength; cy?: SVGAnimatedLength };
        const ctm = shape.getCTM?.();
        return [style.opacity, style.strokeDashoffset, style.getPropertyValue('d'), ctm ? `${ctm.e.toFixed(2)},${ctm.f.toFixed(2)}` : '', shape.r?.animVal.value ?? '', shape.cy?.animVal.value ?? ''].join(' ');
      })
      .join('|'),
  );
}

/** Waits until the scene draws something else than it does now. */
async function expectDrawingToChange(scene: Locator): Promise<void> {
  const before = await drawing(scene);
  await expect.poll(() => drawing(scene), { timeout: 10_000, interval: 100 }).not.toBe(before);
}

const SCENE = 'svg[role="img"]';

describe('landform views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );

  it('opens the wind-landforms view at its exhibition stop, its buttons still usable', async () => {
    const { page, errors } = await watchedPage(session());
    await gotoPlatform(page, '/knowledge/wind-landforms?exhibition=sand-and-wind');
    const view = page.locator('[data-simulation-mode="exhibition"]').first();
    await expectView(view, VIEWS[5]);
    await view.getByRole('button', { name: /风积地貌/ }).click();
    await view.getByText('风力沉积地貌', { exact: true }).waitFor();
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each(['internal-forces', 'external-forces', 'river-landforms', 'wind-landforms', 'karst-landforms'])(
    '%s animates its picture',
    async (id) => {
      const { page, errors, view } = await openKnowledgeView(session(), id);
      const scene = view.locator(SCENE).first();
      await scene.waitFor();
      await expectDrawingToChange(scene);
      expect(errors).toEqual([]);
      await page.close();
    },
  );

  it('cycles the plate boundaries, slides the transform blocks, and stops on a slider that moves the readout', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'plate-tectonics', { clock: true });
    const scene = view.locator(SCENE).first();
    const pressed = view.getByRole('group', { name: '板块边界类型' }).locator('[aria-pressed="true"]');
    await view.getByText('板块构造自动情境', { exact: true }).waitFor();
    const first = await pressed.innerText();
    await runTimers(page, 2700);
    await expect.poll(() => pressed.innerText()).not.toBe(first);

    // A boundary button stops the carousel on its type; the carousel button starts it again from there.
    await view.getByRole('button', { name: '转换边界' }).click();
    await view.getByRole('button', { name: '自动轮播' }).click();
    const sliding = await drawing(scene);
    await runTimers(page, 270);
    await expect.poll(() => drawing(scene)).not.toBe(sliding);

    const seismicity = view.getByText('地震活动', { exact: true }).locator('xpath=following-sibling::*[1]');
    await view.getByRole('slider', { name: '运动速度' }).focus();
    await page.keyboard.press('End');
    await view.getByRole('button', { name: '自动轮播' }).waitFor();
    await view.getByRole('button', { name: '转换边界' }).click();
    // Transform boundary at speed 100 and compression 68: 48 + 25.84 + 24 = 97.84.
    await expect.poll(() => seismicity.innerText()).toBe('98/100');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('moves the contour-density readout and redraws the contours from the sliders', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'contour-profile');
    const density = view.getByText('等高线密度', { exact: true }).locator('xpath=following-sibling::*[1]');
    await expect.poll(() => density.innerText(), { timeout: 15_000 }).toBe('53/100');
    const contours = view.locator('[data-contours]');
    const lines = await contours.getAttribute('data-contours');
    await view.getByRole('slider', { name: '等高距' }).focus();
    await page.keyboard.press('Home');
    await expect.poll(() => density.innerText(), { timeout: 15_000 }).toBe('86/100');
    expect(Number(await contours.getAttribute('data-contours'))).toBeGreaterThan(Number(lines));
    expect(errors).toEqual([]);
    await page.close();
  });

  it('shows the earthquake picked in the bubble chart and filters the bubbles', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'geological-hazards');
    // The chart library is the biggest chunk of these views: give its first load time.
    await view.getByTestId('quake-detail').waitFor({ timeout: 30_000 });
    const bubbles = view.locator('circle[data-quake]');
    await expect.poll(() => bubbles.count(), { timeout: 15_000 }).toBe(10);
    expect(await view.locator('[data-testid="quake-frequency"] .recharts-bar-rectangle').count()).toBe(6);
    await view.locator('circle[data-quake="智利"]').click();
    await view.getByRole('heading', { name: '智利地震' }).waitFor();
    await view.getByText('38.2°S 73°W').waitFor();
    await view.getByRole('button', { name: '中国', exact: true }).click();
    await expect.poll(() => bubbles.count(), { timeout: 15_000 }).toBe(6);
    expect(await view.getByRole('heading', { name: '智利地震' }).count()).toBe(1);
    expect(errors).toEqual([]);
    await page.close();
  });
});
