import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AppLayout } from './AppLayout';
import { ROUTER_FUTURE } from './App';
import { ThemeProvider } from './theme';

function LocationProbe() {
  const location = useLocation();
  return <p data-testid="location">{location.pathname + location.search}</p>;
}

function renderAt(path: string) {
  return render(
    <ThemeProvider>
      <MemoryRouter initialEntries={[path]} future={ROUTER_FUTURE}>
        <Routes>
          <Route path="/" element={<AppLayout />}>
            <Route path="*" element={<LocationProbe />} />
          </Route>
        </Routes>
      </MemoryRouter>
    </ThemeProvider>,
  );
}

const header = () => screen.getByRole('banner');
const mainNav = () => screen.getByRole('navigation', { name: '主导航' });
const dropdownButton = (label: string) => within(mainNav()).getByRole('button', { name: label });

beforeEach(() => {
  // The menu's height animation measures the page by scrolling; jsdom has no layout to scroll.
  vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
});

afterEach(() => {
  vi.restoreAllMocks();
  document.documentElement.classList.remove('light', 'dark');
});

describe('AppLayout', () => {
  it('shows the brand, the child route and the footer', () => {
    renderAt('/tools');
    expect(within(header()).getByText('澜澜带你看地理')).toBeInTheDocument();
    expect(within(header()).getByText('地理模拟·数字星球·工具箱')).toBeInTheDocument();
    expect(screen.getByTestId('location')).toHaveTextContent('/tools');
    expect(screen.getByRole('contentinfo')).toHaveTextContent('澜澜带你看地理');
  });

  it('lists the five course categories under "课程" and never the experiments', async () => {
    const user = userEvent.setup();
    renderAt('/');
    await user.hover(dropdownButton('课程'));
    const panel = document.getElementById(dropdownButton('课程').getAttribute('aria-controls') ?? '') as HTMLElement;
    const links = within(panel).getAllByRole('link');
    expect(links.map((a) => [a.textContent, a.getAttribute('href')])).toEqual([
      ['自然地理基础', '/category/required1'],
      ['人文地理基础', '/category/required2'],
      ['自然地理深化', '/category/elective1'],
      ['区域发展', '/category/elective2'],
      ['资源环境与安全', '/category/elective3'],
    ]);
    expect(within(panel).queryByText('课外实验')).toBeNull();
  });

  it('opens a dropdown from the keyboard and closes it with Escape', async () => {
    const user = userEvent.setup();
    renderAt('/');
    const button = dropdownButton('工具');
    expect(button).toHaveAttribute('aria-expanded', 'false');
    act(() => button.focus());
    expect(button).toHaveAttribute('aria-expanded', 'true');
    await user.keyboard('{ArrowDown}');
    expect(screen.getByRole('link', { name: '工具箱' })).toHaveFocus();
    await user.keyboard('{Escape}');
    expect(button).toHaveAttribute('aria-expanded', 'false');
    expect(button).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(button).toHaveAttribute('aria-expanded', 'true');
    await user.click(screen.getByRole('link', { name: '资源索引' }));
    expect(screen.getByTestId('location')).toHaveTextContent('/resources');
  });

  it.each([
    ['/', '首页', []],
    ['/star', null, ['数字星球']],
    ['/category/elective2', null, ['课程']],
    ['/category/experiments', null, ['实验专项']],
    ['/exhibitions/river-life', null, ['实验专项']],
    ['/resources', null, ['工具']],
    ['/knowledge/earth-rotation', null, []],
  ])('highlights the right items at %s', (path, homeLink, groups) => {
    renderAt(path);
    const home = within(mainNav()).getByRole('link', { name: '首页' });
    if (homeLink) expect(home).toHaveAttribute('aria-current', 'page');
    else expect(home).not.toHaveAttribute('aria-current');
    const active = within(mainNav())
      .getAllByRole('button')
      .filter((b) => b.hasAttribute('data-active'))
      .map((b) => b.textContent);
    expect(active).toEqual(groups);
  });

  it('labels the theme button after the theme it switches to', async () => {
    const user = userEvent.setup();
    renderAt('/');
    await user.click(screen.getByRole('button', { name: '切换到深色模式' }));
    expect(document.documentElement).toHaveClass('dark');
    expect(localStorage.getItem('pelmor-theme')).toBe('dark');
    await user.click(screen.getByRole('button', { name: '切换到浅色模式' }));
    expect(document.documentElement).toHaveClass('light');
  });

  it('closes the mobile menu when a link is chosen', async () => {
    const user = userEvent.setup();
    renderAt('/');
    const menuButton = screen.getByRole('button', { name: '菜单' });
    await user.click(menuButton);
    expect(menuButton).toHaveAttribute('aria-expanded', 'true');
    const menu = screen.getByRole('navigation', { name: '移动导航' });
    expect(within(menu).getAllByRole('heading').map((h) => h.textContent)).toEqual(['数字星球', '课程', '实验专项', '工具']);
    await user.click(within(menu).getByRole('link', { name: '银河系' }));
    expect(screen.getByTestId('location')).toHaveTextContent('/star/galaxy');
    expect(menuButton).toHaveAttribute('aria-expanded', 'false');
    await waitFor(() => expect(screen.queryByRole('navigation', { name: '移动导航' })).toBeNull());
  });

  it('opens the palette from the mobile menu once the menu has closed', async () => {
    const user = userEvent.setup();
    renderAt('/');
    await user.click(screen.getByRole('button', { name: '菜单' }));
    await user.click(screen.getByRole('button', { name: '搜索知识点...' }));
    expect(screen.getByRole('button', { name: '菜单' })).toHaveAttribute('aria-expanded', 'false');
    expect(screen.queryByRole('dialog')).toBeNull();
    const dialog = await screen.findByRole('dialog', { name: '全局搜索' });
    await waitFor(() => expect(within(dialog).getByRole('combobox', { name: '搜索' })).toHaveFocus());
  });
});
