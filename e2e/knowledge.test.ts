import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { getAllKnowledgePoints } from '../client/data/catalogue';
import { getQuestionsByKnowledgeId } from '../client/data/quiz';
import { exhibitionRoutes } from '../client/data/exhibitions';
import { experimentNotes } from '../client/data/experimentNotes';
import { browserSession, navigate, url, watchedPage, type WatchedPage } from './harness';

const session = browserSession();

/** The simulation frame (or the placeholder view) of the page's main slot, once its module has loaded. */
// The point's own view: in its frame, or a bare scene card that is the whole
// view. The placeholder does not count.
function frameSelector(id: string, mode: string): string {
  return `[data-knowledge-id="${id}"][data-mode="${mode}"] :is([data-simulation-mode], [data-scene])`;
}

async function open(page: Page, path: string): Promise<void> {
  await page.goto(url(`/platform${path}`));
  await page.waitForSelector('[data-layout]');
}

async function withPage<T>(run: (watched: WatchedPage) => Promise<T>): Promise<T> {
  const watched = await watchedPage(session());
  try {
    return await run(watched);
  } finally {
    await watched.page.close();
  }
}

describe('knowledge page', () => {
  it('shows the course lesson of earth-rotation with its self-test', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/earth-rotation');
      await page.waitForSelector(frameSelector('earth-rotation', 'course'));
      expect(await page.getByRole('heading', { level: 1 }).first().textContent()).toBe('地球的自转');
      for (const text of ['课程讲解', '课堂演示', '学习目标', '关键概念', '所属模块', '课堂讲授流程', '课堂笔记']) {
        expect(await page.getByText(text, { exact: true }).count(), text).toBeGreaterThan(0);
      }
      expect(await page.getByRole('heading', { name: '课后自测 (4题)' }).count()).toBe(1);
      expect(await page.getByRole('group', { name: /^第 \d 题选项$/ }).count()).toBe(4);
      const recent = await page.evaluate(() => window.localStorage.getItem('orvane-recent-sims'));
      expect(JSON.parse(recent ?? '[]')[0]).toBe('earth-rotation');
      expect(errors).toEqual([]);
    }));

  it('keeps one wrong-question record with wrongCount 2 after the same wrong answer twice', () =>
    withPage(async ({ page, errors }) => {
      const first = getQuestionsByKnowledgeId('earth-rotation')[0];
      const wrong = (first.answer + 1) % 4;
      await open(page, '/knowledge/earth-rotation');
      const options = page.getByRole('group', { name: '第 1 题选项' }).getByRole('button');
      for (let round = 0; round < 2; round += 1) {
        await options.nth(wrong).click();
        await page.getByRole('button', { name: '提交查看' }).click();
        await page.getByText('得分: 0/4', { exact: true }).waitFor();
        expect(await options.nth(wrong).isDisabled()).toBe(true);
        await page.getByRole('button', { name: '重新测试' }).click();
      }
      const [book, progress] = await page.evaluate(() => [
        JSON.parse(window.localStorage.getItem('orvane-wrong-questions') ?? 'null'),
        JSON.parse(window.localStorage.getItem('orvane-study-progress') ?? 'null'),
      ]);
      expect(book).toHaveLength(1);
      expect(book[0]).toMatchObject({ questionId: first.id, knowledgeId: 'earth-rotation', userAnswer: wrong, wrongCount: 2 });
      expect(progress['earth-rotation']).toMatchObject({ visited: true, quizScore: 0, quizTotal: 4 });
      expect(errors).toEqual([]);
    }));

  it('shows the experiment bench of groundwater-cone-lab with its note', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/groundwater-cone-lab');
      await page.waitForSelector(frameSelector('groundwater-cone-lab', 'experiment'));
      for (const text of [
        '编号：LAB-ground',
        '实验：地下水降落漏斗实验',
        experimentNotes['groundwater-cone-lab'].background,
        experimentNotes['groundwater-cone-lab'].method,
        '科学探究流程',
      ]) {
        expect(await page.getByText(text, { exact: true }).count(), text).toBeGreaterThan(0);
      }
      expect(await page.getByText(experimentNotes['groundwater-cone-lab'].conclusion).count()).toBeGreaterThan(0);
      expect(await page.getByText(/课后自测/).count()).toBe(0);

      await page.getByRole('button', { name: '对比实验' }).click();
      await page.getByRole('region', { name: 'A 组：基准方案' }).waitFor();
      await page.getByRole('region', { name: 'B 组：调整变量' }).waitFor();
      expect(await page.getByRole('button', { name: '关闭对比' }).count()).toBe(1);
      expect(errors).toEqual([]);
    }));

  it('shows stop 2 of 5 on river-life and falls back to the bench on a route without the point', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/river-bed-erosion-lab?exhibition=river-life');
      await page.waitForSelector(frameSelector('river-bed-erosion-lab', 'exhibition'));
      expect(await page.getByText('第 2 / 5 站', { exact: true }).count()).toBe(1);
      expect(await page.getByRole('link', { name: /^第 \d 站：/ }).count()).toBe(5);
      expect(await page.getByRole('link', { name: '下一站：山前堆积' }).count()).toBe(1);

      await open(page, '/knowledge/river-bed-erosion-lab?exhibition=urban-storm');
      await page.waitForSelector(frameSelector('river-bed-erosion-lab', 'experiment'));
      expect(await page.getByText(/第 \d \/ \d 站/).count()).toBe(0);
      expect(errors).toEqual([]);
    }));

  it('ends warming-chain at disaster-risk with the way back to the route', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/disaster-risk?exhibition=warming-chain');
      await page.waitForSelector(frameSelector('disaster-risk', 'exhibition'));
      expect(await page.getByText('第 5 / 5 站', { exact: true }).count()).toBe(1);
      expect(await page.getByText('路线终点', { exact: true }).count()).toBe(1);
      const back = page.getByRole('link', { name: '返回展厅概览' });
      expect(await back.getAttribute('href')).toBe('/platform/exhibitions/warming-chain');
      expect(errors).toEqual([]);
    }));

  it('presents, steps with the arrow keys and leaves with Escape', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/earth-rotation');
      await page.waitForSelector(frameSelector('earth-rotation', 'course'));
      await page.getByRole('button', { name: '全屏演示' }).click();
      const overlay = page.getByRole('dialog');
      await overlay.getByText('Presentation Mode').waitFor();
      // The page asks for full screen on the click: a refusal fails here, not silently later.
      await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 5000 });
      expect(await overlay.getByRole('button', { name: '上一题' }).isDisabled()).toBe(true);

      await page.keyboard.press('ArrowRight');
      await page.waitForURL(/\/platform\/knowledge\/sun-earth-moon$/);
      // The overlay's own heading comes first; the view inside repeats the title once it loads.
      await overlay.getByRole('heading', { name: '日地月系统运动' }).first().waitFor();
      await page.keyboard.press('ArrowLeft');
      await page.waitForURL(/\/platform\/knowledge\/earth-rotation$/);
      await overlay.getByRole('heading', { name: '地球的自转' }).first().waitFor();

      await page.keyboard.press('Escape');
      await overlay.waitFor({ state: 'detached' });
      await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });

      // Leaving full screen by other means also ends the presentation.
      await page.getByRole('button', { name: '全屏演示' }).click();
      await overlay.waitFor();
      await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 5000 });
      await page.evaluate(() => document.exitFullscreen());
      await overlay.waitFor({ state: 'detached' });
      expect(errors).toEqual([]);
    }));

  it('downloads the experiment report as Markdown', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/groundwater-cone-lab');
      const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: '导出报告' }).click()]);
      expect(download.suggestedFilename()).toBe('地下水降落漏斗实验-实验报告.md');
      const text = readFileSync(await download.path(), 'utf8');
      const lines = text.split('\n');
      expect(lines.slice(0, 7)).toEqual([
        '# 地下水降落漏斗实验 实验报告',
        '## 实验背景',
        experimentNotes['groundwater-cone-lab'].background,
        '## 实验方法',
        experimentNotes['groundwater-cone-lab'].method,
        '## 观测指标',
        '变量、阈值、结果',
      ]);
      // The bench's current readings follow the observation line, one item each.
      const conclusion = lines.indexOf('## 实验结论');
      const readings = lines.slice(7, conclusion);
      expect(readings.length).toBeGreaterThan(0);
      for (const line of readings) expect(line).toMatch(/^- .+：.+$/);
      expect(lines[conclusion + 1]).toBe(experimentNotes['groundwater-cone-lab'].conclusion);
      expect(lines[conclusion + 2]).toMatch(/^导出时间：\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/);
      expect(errors).toEqual([]);
    }));

  it('shows the not-found block for an unknown id', () =>
    withPage(async ({ page, errors }) => {
      await open(page, '/knowledge/no-such-point');
      expect(await page.getByRole('heading', { name: '未找到该知识点' }).count()).toBe(1);
      expect(await page.getByRole('link', { name: '返回首页' }).getAttribute('href')).toMatch(/^\/platform\/?$/);
      expect(await page.evaluate(() => [window.localStorage.getItem('orvane-recent-sims'), window.localStorage.getItem('orvane-study-progress')])).toEqual([null, null]);
      expect(errors).toEqual([]);
    }));

  it(
    'opens every point in its mode, and every route stop as an exhibit, without console errors',
    () =>
      withPage(async ({ page, errors }) => {
        const points = getAllKnowledgePoints();
        const visits = [
          ...points.map((p) => ({ path: `/knowledge/${p.id}`, id: p.id, mode: p.category === 'experiments' ? 'experiment' : 'course' })),
          ...exhibitionRoutes.flatMap((route) =>
            route.stops.map((stop) => ({
              path: `/knowledge/${stop.knowledgeId}?exhibition=${route.id}`,
              id: stop.knowledgeId,
              mode: 'exhibition',
            })),
          ),
        ];
        await open(page, visits[0].path);
        const failures: string[] = [];
        for (const visit of visits) {
          const before = errors.length;
          await navigate(page, visit.path);
          try {
            await page.waitForSelector(frameSelector(visit.id, visit.mode), { timeout: 15_000 });
          } catch {
            failures.push(`${visit.path}: no ${visit.mode} frame`);
          }
          if (errors.length > before) failures.push(`${visit.path}: ${errors.slice(before).join(' | ')}`);
        }
        expect(failures).toEqual([]);
      }),
    600_000,
  );
});
