import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import { getAllKnowledgePoints } from '../../data/catalogue';
import ResourceIndexPage from '../ResourceIndexPage';

const ALL = getAllKnowledgePoints().length;
const EXPERIMENTS = getAllKnowledgePoints().filter((p) => p.category === 'experiments').length;

function renderPage() {
  render(
    <MemoryRouter future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <ResourceIndexPage />
    </MemoryRouter>,
  );
}

const stat = (label: string) => screen.getByText(label, { selector: 'dt' }).parentElement;
const cards = () => screen.queryAllByRole('listitem');

describe('ResourceIndexPage', () => {
  it('lists every point and counts them, the course points and the experiments', () => {
    renderPage();
    expect(cards()).toHaveLength(ALL);
    expect(stat('全部资源')).toHaveTextContent(String(ALL));
    expect(stat('课程模拟')).toHaveTextContent(String(ALL - EXPERIMENTS));
    expect(stat('课外实验')).toHaveTextContent(String(EXPERIMENTS));
  });

  it('shows the empty box for experiments of required1 while the counts stay', async () => {
    renderPage();
    await userEvent.click(screen.getByRole('button', { name: '课外实验' }));
    expect(cards()).toHaveLength(EXPERIMENTS);
    expect(screen.getByRole('button', { name: '课外实验' })).toHaveAttribute('aria-pressed', 'true');
    await userEvent.selectOptions(screen.getByRole('combobox'), 'required1');
    expect(cards()).toHaveLength(0);
    expect(screen.getByText('没有找到匹配资源，换个关键词试试。')).toBeInTheDocument();
    expect(stat('全部资源')).toHaveTextContent(String(ALL));
    expect(stat('课外实验')).toHaveTextContent(String(EXPERIMENTS));
  });

  it('draws a card with kind, module, four keywords and its link', async () => {
    renderPage();
    await userEvent.type(screen.getByRole('searchbox'), '自转');
    const first = within(cards()[0]);
    expect(first.getByRole('link')).toHaveAttribute('href', '/knowledge/earth-rotation');
    expect(first.getByText('课程模拟')).toBeInTheDocument();
    expect(first.getByText('自然地理基础')).toBeInTheDocument();
    expect(first.getByText('角速度')).toBeInTheDocument();
    expect(first.queryByText('线速度')).not.toBeInTheDocument();
    expect(first.getByText('打开资源')).toBeInTheDocument();
  });

  it('offers all modules in the drop-down', () => {
    renderPage();
    const options = within(screen.getByRole('combobox')).getAllByRole('option');
    expect(options.map((o) => (o as HTMLOptionElement).value)).toEqual([
      'all',
      'required1',
      'required2',
      'elective1',
      'elective2',
      'elective3',
      'experiments',
    ]);
    expect(options[0]).toHaveTextContent('全部模块');
  });
});
