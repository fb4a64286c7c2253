import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import { CommandPalette } from './CommandPalette';
import { ROUTER_FUTURE } from './App';

function LocationProbe() {
  const location = useLocation();
  return <p data-testid="location">{location.pathname}</p>;
}

function renderPalette(path = '/somewhere') {
  const user = userEvent.setup();
  render(
    <MemoryRouter initialEntries={[path]} future={ROUTER_FUTURE}>
      <CommandPalette />
      <Routes>
        <Route path="*" element={<LocationProbe />} />
      </Routes>
    </MemoryRouter>,
  );
  return user;
}

const input = () => screen.getByRole('combobox', { name: '搜索' });
const location = () => screen.getByTestId('location').textContent;
const selectedTitle = () =>
  within(screen.getByRole('listbox')).getAllByRole('option').find((o) => o.getAttribute('aria-selected') === 'true')
    ?.textContent;

async function openWithShortcut(user: ReturnType<typeof userEvent.setup>) {
  await user.keyboard('{Control>}k{/Control}');
  const dialog = await screen.findByRole('dialog', { name: '全局搜索' });
  await waitFor(() => expect(input()).toHaveFocus());
  return dialog;
}

describe('CommandPalette', () => {
  it('toggles with Ctrl+K and Cmd+K', async () => {
    const user = renderPalette();
    expect(screen.queryByRole('dialog')).toBeNull();
    await openWithShortcut(user);
    await user.keyboard('{Control>}k{/Control}');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await user.keyboard('{Meta>}k{/Meta}');
    expect(await screen.findByRole('dialog')).toBeInTheDocument();
  });

  it('opens from the trigger and focuses the input', async () => {
    const user = renderPalette();
    await user.click(screen.getByRole('button', { name: '搜索' }));
    await screen.findByRole('dialog');
    await waitFor(() => expect(input()).toHaveFocus());
    expect(input()).toHaveAttribute('placeholder', '搜索知识点、展厅、工具...');
  });

  it('offers the quick pages for an empty query and opens the first on Enter', async () => {
    const user = renderPalette();
    const dialog = await openWithShortcut(user);
    expect(within(dialog).getByText('快捷访问')).toBeInTheDocument();
    expect(within(dialog).getAllByRole('option').map((o) => o.textContent)).toEqual([
      '首页',
      '工具箱',
      '资源索引',
      '数字星球',
      '专题展厅',
    ]);
    await user.keyboard('{Enter}');
    expect(location()).toBe('/');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('moves the highlight with the arrow keys within the rows and opens it with Enter', async () => {
    const user = renderPalette();
    await openWithShortcut(user);
    await user.type(input(), '地下水');
    expect(selectedTitle()).toContain('地下水');
    await user.keyboard('{ArrowUp}');
    expect(selectedTitle()).toBe('地下水自然地理深化');
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}');
    expect(selectedTitle()).toBe('地下水降落漏斗实验课外实验');
    await user.keyboard('{ArrowUp}{Enter}');
    expect(location()).toBe('/knowledge/groundwater-pollution-lab');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('resets the highlight when the query changes', async () => {
    const user = renderPalette();
    await openWithShortcut(user);
    await user.type(input(), '城市');
    await user.keyboard('{ArrowDown}{ArrowDown}');
    expect(selectedTitle()).not.toContain('城市暴雨为什么会内涝');
    await user.type(input(), '化');
    expect(selectedTitle()).toContain('一座城市是如何长大的');
  });

  it('shows the empty state for a query without results', async () => {
    const user = renderPalette();
    const dialog = await openWithShortcut(user);
    await user.type(input(), 'qqqqq');
    expect(within(dialog).getByText('未找到匹配结果')).toBeInTheDocument();
    expect(within(dialog).getByText('试试其他关键词')).toBeInTheDocument();
    await user.keyboard('{Enter}');
    expect(location()).toBe('/somewhere');
    expect(screen.getByRole('dialog')).toBeInTheDocument();
  });

  it('closes and clears on Escape, so a new opening starts empty', async () => {
    const user = renderPalette();
    await openWithShortcut(user);
    await user.type(input(), '潮汐');
    await user.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await openWithShortcut(user);
    expect(input()).toHaveValue('');
  });

  it.each([['关闭'], ['backdrop']])('closes and clears with %s', async (how) => {
    const user = renderPalette();
    await openWithShortcut(user);
    await user.type(input(), '潮汐');
    if (how === 'backdrop') await user.click(screen.getByTestId('palette-backdrop'));
    else await user.click(screen.getByRole('button', { name: how }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await openWithShortcut(user);
    expect(input()).toHaveValue('');
  });

  it('navigates to a clicked result', async () => {
    const user = renderPalette();
    await openWithShortcut(user);
    await user.type(input(), '  城市 ');
    await user.click(screen.getByRole('option', { name: /一座城市是如何长大的/ }));
    expect(location()).toBe('/exhibitions/urbanization-story');
  });
});
