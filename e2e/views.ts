import { expect } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { gotoPlatform, runTimers, watchedPage, type Session, type WatchedPage } from './harness';

// View tests take everything they need from this one module.
export { browserSession } from './harness';

/** A knowledge point with a text only its own view draws, and the heading its frame shows. */
export interface ViewProbe {
  id: string;
  marker: string;
  heading: string;
}

const PLACEHOLDER_TITLES = ['课堂演示准备中', '实验台搭建中', '展项制作中'];

/** Waits for the view's own text, then checks its heading and that no placeholder stands in for it. */
export async function expectView(scope: Locator | Page, view: ViewProbe): Promise<void> {
  await scope.getByText(view.marker, { exact: true }).first().waitFor({ timeout: 15_000 });
  expect(await scope.getByRole('heading', { name: view.heading, exact: true }).count()).toBeGreaterThan(0);
  for (const title of PLACEHOLDER_TITLES) expect(await scope.getByText(title).count()).toBe(0);
}

export interface OpenedView extends WatchedPage {
  /** The frame of the view in course mode. */
  view: Locator;
}

/**
 * Opens a knowledge point's page (course mode) on a page that records console
 * errors; `clock` as for watchedPage.
 */
export async function openKnowledgeView(session: Session, id: string, options: { clock?: boolean } = {}): Promise<OpenedView> {
  const watched = await watchedPage(session, options);
  await gotoPlatform(watched.page, `/knowledge/${id}`);
  return { ...watched, view: watched.page.locator('[data-simulation-mode="course"]').first() };
}

/** Opens the presentation overlay from the knowledge page and returns it. */
export async function openPresentation(page: Page): Promise<Locator> {
  await page.getByRole('button', { name: '全屏演示' }).click();
  const overlay = page.getByTestId('presentation-overlay');
  await overlay.waitFor();
  return overlay;
}

/** Ids of every SVG definition inside the simulation frames on the page. */
export function svgIds(page: Page): Promise<string[]> {
  return page.evaluate(() => Array.from(document.querySelectorAll('[data-simulation-mode] svg [id]')).map((el) => el.id));
}

/**
 * The view opens in course mode and again in the presentation overlay above
 * it, each instance painting with its own SVG ids, with no console errors
 * while its timers run.
 */
export async function expectViewInBothModes(session: Session, view: ViewProbe): Promise<void> {
  const { page, errors, view: course } = await openKnowledgeView(session, view.id, { clock: true });
  await expectView(course, view);
  // Run the first 600 ms of timers and frames: errors often surface on the first ticks, not on mount.
  await runTimers(page, 600);

  await expectView(await openPresentation(page), view);
  await runTimers(page, 600);

  const ids = await svgIds(page);
  expect(new Set(ids).size).toBe(ids.length);
  expect(errors).toEqual([]);
  await page.close();
}

/** The text of the first SVG text in scope that starts with `prefix`. */
export async function sceneText(scope: Locator, prefix: string): Promise<string | undefined> {
  const texts = await scope.locator('svg text').allTextContents();
  return texts.find((t) => t.startsWith(prefix));
}
