import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { runTimers } from './harness';
import { browserSession, openKnowledgeView } from './views';

const session = browserSession();

interface DrawnCity {
  name: string;
  x: number;
}

/** The city dots drawn on a globe: name and centre x in the picture's own units. */
function drawnCities(scope: Locator): Promise<DrawnCity[]> {
  return scope.locator('[data-city]').evaluateAll((groups) =>
    groups.map((g) => ({ name: g.getAttribute('data-city') ?? '', x: Number(g.querySelector('circle')?.getAttribute('cx')) })),
  );
}

describe('earth-motion pictures as drawn in the browser', () => {
  it('draws each rotation-view city on the side of the terminator its card names, at several instants', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'earth-rotation', { clock: true });
    const side = view.getByRole('region', { name: '侧视地球' });
    await side.waitFor();
    // 6° a tick: 0.6 s moves the globe 90°, so the instants fall round the turn.
    await view.getByLabel('旋转速度：1x').focus();
    await page.keyboard.press('End');
    for (let k = 0; k < 3; k += 1) {
      const cards = await side.locator('li').allInnerTexts();
      const judged = [];
      for (const city of await drawnCities(side)) {
        expect(city.x, city.name).toSatisfy(Number.isFinite);
        const card = cards.find((text) => text.includes(city.name));
        expect(card, city.name).toBeDefined();
        // The Sun is on the left; the terminator is the vertical through the centre (x = 150), through both poles.
        if (Math.abs(city.x - 150) <= 0.5) continue;
        expect(card?.includes('白昼'), city.name).toBe(city.x < 150);
        judged.push(city.name);
      }
      // A lost marker or circle must not leave an instant with nothing judged.
      expect(judged.length, `instant ${k}`).toBeGreaterThan(0);
      await view.getByRole('button', { name: '播放', exact: true }).click();
      await runTimers(page, 600);
      await view.getByRole('button', { name: '暂停', exact: true }).click();
    }
    expect(errors).toEqual([]);
    await page.close();
  });

  it('draws each day-night city on the lit half exactly when its card says 昼半球, at several instants', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'day-night', { clock: true });
    const cards = view.getByRole('group', { name: '城市地方时' });
    await cards.waitFor();
    await view.getByRole('button', { name: '暂停动画' }).click();
    // 3.6° a tick: a second moves the globe 72°.
    await view.getByLabel('自转速度').focus();
    await page.keyboard.press('End');
    for (let k = 0; k < 3; k += 1) {
      const judged = [];
      for (const city of await drawnCities(view)) {
        expect(city.x, city.name).toSatisfy(Number.isFinite);
        const card = await cards.getByRole('button', { name: new RegExp(city.name) }).innerText();
        // The Sun is on the right of the globe's centre.
        if (Math.abs(city.x) <= 0.5) continue;
        expect(card.includes('昼半球'), city.name).toBe(city.x > 0);
        judged.push(city.name);
      }
      expect(judged.length, `instant ${k}`).toBeGreaterThan(0);
      await view.getByRole('button', { name: '播放动画' }).click();
      await runTimers(page, 1_000);
      await view.getByRole('button', { name: '暂停动画' }).click();
    }
    expect(errors).toEqual([]);
    await page.close();
  });

  it('opens 昼夜长短计算 on the day length by latitude and date', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'day-length');
    await view.getByText('40°N 昼长').waitFor();
    await view.getByRole('button', { name: /冬至/ }).click();
    await view.getByText('不同纬度昼长（冬至）').waitFor();
    expect(await view.getByText('9.1h').count()).toBeGreaterThan(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});
