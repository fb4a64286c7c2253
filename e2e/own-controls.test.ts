import { describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { getAllKnowledgePoints } from '../client/data/catalogue';
import { browserSession, gotoPlatform, navigate, origin, watchedPage } from './harness';

// Every knowledge point's view has a control of its own that changes what the
// view draws: not the playback, reset or full-screen buttons every view shares.
const session = browserSession();

// A 1 × 1 transparent PNG.
const BLANK_TILE = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=', 'base64');

const SHARED_CONTROL = /播放|暂停|继续|重置|重新|全屏|演示|退出|下载|导出|提交|上一|下一|返回|收起|展开/;

/** What the view draws: its SVG markup, its 2D canvases' pixels and its text. */
function drawing(view: Locator): Promise<string> {
  return view.evaluate((root) => {
    const parts: string[] = [];
    for (const svg of Array.from(root.querySelectorAll('svg'))) parts.push(svg.outerHTML);
    for (const canvas of Array.from(root.querySelectorAll('canvas'))) {
      try {
        parts.push(canvas.toDataURL());
      } catch {
        parts.push('canvas');
      }
    }
    parts.push((root as HTMLElement).innerText);
    return parts.join('\n');
  });
}

async function settle(page: Page): Promise<void> {
  // Two frames: a state change is drawn on the next one.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

/** Uses the view's own controls one after another until one changes the drawing; returns its description. */
async function changeByOwnControl(page: Page, view: Locator): Promise<string | null> {
  let before = await drawing(view);
  const tried: string[] = [];
  const changed = async (what: string): Promise<boolean> => {
    await settle(page);
    const after = await drawing(view);
    tried.push(what);
    if (after !== before) return true;
    before = after;
    return false;
  };

  const sliders = view.locator('input[type="range"]:visible');
  for (let i = 0; i < Math.min(await sliders.count(), 3); i += 1) {
    const slider = sliders.nth(i);
    const label = (await slider.getAttribute('aria-label')) ?? `slider ${i}`;
    await slider.focus();
    await page.keyboard.press('End');
    if (await changed(`${label} → max`)) return label;
    await page.keyboard.press('Home');
    if (await changed(`${label} → min`)) return label;
  }

  const selects = view.locator('select:visible');
  for (let i = 0; i < Math.min(await selects.count(), 2); i += 1) {
    const options = await selects.nth(i).locator('option').evaluateAll((els) => els.map((el) => (el as HTMLOptionElement).value));
    const current = await selects.nth(i).inputValue();
    const other = options.find((value) => value !== current);
    if (other === undefined) continue;
    await selects.nth(i).selectOption(other);
    if (await changed(`select ${i}`)) return `select ${i}`;
  }

  const buttons = view.locator(
    'button:visible, [role="button"]:visible, [role="radio"]:visible, [role="tab"]:visible, input[type="checkbox"]:visible',
  );
  const count = await buttons.count();
  let clicks = 0;
  for (let i = 0; i < count && clicks < 6; i += 1) {
    const button = buttons.nth(i);
    const name = ((await button.getAttribute('aria-label')) ?? (await button.innerText().catch(() => ''))).trim();
    if (SHARED_CONTROL.test(name) || (await button.isDisabled())) continue;
    if ((await button.getAttribute('aria-pressed')) === 'true' || (await button.getAttribute('aria-checked')) === 'true') continue;
    clicks += 1;
    // A control inside a moving picture may never hold still for a pointer click: then its handler is called.
    await button.click({ timeout: 5_000 }).catch(() => button.dispatchEvent('click'));
    if (await changed(`button ${name}`)) return name;
  }

  const draggable = view.locator('[role="slider"]:visible');
  if ((await draggable.count()) > 0) {
    await draggable.first().focus();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    if (await changed('keyboard slider')) return 'keyboard slider';
  }
  console.log(`no own control changed the drawing; tried: ${tried.join(', ') || 'none found'}`);
  return null;
}

const points = getAllKnowledgePoints();
const CHUNK = 18;
const chunks = Array.from({ length: Math.ceil(points.length / CHUNK) }, (_, i) => points.slice(i * CHUNK, (i + 1) * CHUNK));

describe('every knowledge point has a control of its own', () => {
  for (const chunk of chunks) {
    it(`${chunk[0].id} … ${chunk[chunk.length - 1].id}`, async () => {
      const { page, errors } = await watchedPage(session());
      // Under reduced motion the views hold still, so a change is the control's doing.
      await page.emulateMedia({ reducedMotion: 'reduce' });
      // The flat map's online tiles: answered here, so no point depends on the internet.
      const host = new URL(origin()).host;
      await page.route(
        (target) => target.host !== host,
        (route) => route.fulfill({ status: 200, contentType: 'image/png', body: BLANK_TILE }),
      );
      const missing: string[] = [];
      await gotoPlatform(page, `/knowledge/${chunk[0].id}`);
      for (const point of chunk) {
        // In-app navigation, as a link would: the shell stays, only the lesson changes.
        await navigate(page, `/knowledge/${point.id}`);
        const view = page.locator(`[data-knowledge-id="${point.id}"] :is([data-simulation-mode], [data-scene])`).first();
        await view.waitFor({ timeout: 15_000 });
        await settle(page);
        if ((await changeByOwnControl(page, view)) === null) missing.push(point.id);
      }
      await page.close();
      expect(missing).toEqual([]);
      expect(errors).toEqual([]);
    }, 240_000);
  }
});
