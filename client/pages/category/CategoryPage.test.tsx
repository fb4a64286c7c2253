import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createMemoryRouter, RouterProvider } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import { getAllKnowledgePoints } from '../../data/catalogue';
import CategoryPage from '../CategoryPage';

const REQUIRED1 = getAllKnowledgePoints().filter((p) => p.category === 'required1').length;

function renderAt(path: string) {
  const router = createMemoryRouter([{ path: '/category/:categoryId', element: <CategoryPage /> }], {
    initialEntries: [path],
    future: { v7_relativeSplatPath: true },
  });
  render(<RouterProvider router={router} future={{ v7_startTransition: true }} />);
  return router;
}

const groupHeadings = () => screen.queryAllByRole('heading', { level: 2 });
const cardLinks = () => screen.getAllByRole('link').filter((a) => a.getAttribute('href')?.startsWith('/knowledge/'));
const chip = (name: string) => screen.getByRole('button', { name });

describe('CategoryPage', () => {
  it('shows the not-found block for an unknown category', () => {
    renderAt('/category/oceans');
    expect(screen.getByRole('heading', { name: '未找到该分类' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: /返回首页/ })).toHaveAttribute('href', '/');
  });

  it('lists seven groups and a course card for every point of required1', () => {
    renderAt('/category/required1');
    expect(screen.getByRole('heading', { level: 1, name: '自然地理基础' })).toBeInTheDocument();
    expect(groupHeadings()).toHaveLength(7);
    expect(cardLinks()).toHaveLength(REQUIRED1);
    expect(screen.getByText(String(REQUIRED1))).toBeInTheDocument();
    expect(chip('全部')).toHaveAttribute('aria-pressed', 'true');
    const first = cardLinks()[0];
    expect(first).toHaveAttribute('href', '/knowledge/earth-rotation');
    expect(first).toHaveTextContent('01');
    expect(first).toHaveTextContent('Space');
    expect(first).toHaveTextContent('打开模拟');
  });

  it('narrows to one group of five with the chip 地球上的水', async () => {
    renderAt('/category/required1');
    await userEvent.click(chip('地球上的水'));
    expect(groupHeadings().map((h) => h.textContent)).toEqual(['地球上的水']);
    expect(cardLinks()).toHaveLength(5);
    expect(chip('地球上的水')).toHaveAttribute('aria-pressed', 'true');
  });

  it('searches inside the category and shows the empty box without matches', async () => {
    renderAt('/category/required1');
    const search = screen.getByPlaceholderText('搜索本模块的模拟、关键词或说明...');
    await userEvent.type(search, '潮汐');
    expect(groupHeadings().map((h) => h.textContent)).toEqual(['地球上的水']);
    expect(cardLinks().map((a) => a.getAttribute('href'))).toEqual(['/knowledge/tides']);
    await userEvent.clear(search);
    await userEvent.type(search, '没有这种东西');
    expect(groupHeadings()).toHaveLength(0);
    expect(screen.getByText('没有找到匹配的模拟，换个关键词试试。')).toBeInTheDocument();
  });

  it('returns the chip to 全部 on another category and keeps the query', async () => {
    const router = renderAt('/category/required1');
    await userEvent.click(chip('地球上的水'));
    await act(() => router.navigate('/category/required2'));
    expect(chip('全部')).toHaveAttribute('aria-pressed', 'true');
    expect(groupHeadings()).toHaveLength(8);

    await userEvent.type(screen.getByRole('searchbox'), '城市');
    const narrowed = cardLinks().length;
    await act(() => router.navigate('/category/required1'));
    expect(screen.getByRole('searchbox')).toHaveValue('城市');
    expect(narrowed).toBeGreaterThan(0);
  });

  it('starts on 全部 again when coming back to the category a chip was chosen in', async () => {
    const router = renderAt('/category/required1');
    await userEvent.click(chip('地球上的水'));
    await act(() => router.navigate('/category/required2'));
    await act(() => router.navigate('/category/required1'));
    expect(chip('全部')).toHaveAttribute('aria-pressed', 'true');
    expect(chip('地球上的水')).toHaveAttribute('aria-pressed', 'false');
    expect(groupHeadings()).toHaveLength(7);
    expect(cardLinks()).toHaveLength(REQUIRED1);
  });

  it('shows lab cards numbered afresh in each of the six experiment groups', () => {
    renderAt('/category/experiments');
    const groups = screen.getAllByRole('region');
    expect(groups).toHaveLength(6);
    groups.forEach((group) => {
      const cards = within(group).getAllByRole('link');
      expect(cards[0]).toHaveTextContent('Lab 01');
      cards.forEach((card, j) => {
        expect(card).toHaveTextContent(`Lab ${String(j + 1).padStart(2, '0')}`);
        expect(card).toHaveTextContent('变量实验');
        expect(card).toHaveTextContent('进入实验台');
      });
    });
  });
});
