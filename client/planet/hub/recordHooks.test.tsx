import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router-dom';
import { getCategoryById } from '../../data/catalogue';
import { getQuestionsByKnowledgeId } from '../../data/quiz';
import CategoryPage from '../../pages/CategoryPage';
import SelfTestPanel from '../../pages/knowledge/SelfTestPanel';
import { PROGRESS_KEY } from './store';

// The pages outside the hub feed its record: category pages, knowledge points and self-tests.
const progress = () => JSON.parse(window.localStorage.getItem(PROGRESS_KEY) ?? 'null');

// Whole pages render here: give them room on a busy machine.
describe('what feeds the hub record', { timeout: 30_000 }, () => {
  it('records each opened category once, and nothing for an unknown one', async () => {
    const router = createMemoryRouter([{ path: '/category/:categoryId', element: <CategoryPage /> }], {
      initialEntries: ['/category/required1'],
      future: { v7_relativeSplatPath: true },
    });
    render(<RouterProvider router={router} future={{ v7_startTransition: true }} />);
    await screen.findByRole('heading', { level: 1, name: '自然地理基础' });
    await act(() => router.navigate('/category/oceans'));
    await screen.findByRole('heading', { name: '未找到该分类' });
    await act(() => router.navigate('/category/experiments'));
    await screen.findByRole('heading', { level: 1, name: getCategoryById('experiments')?.name });
    await act(() => router.navigate('/category/required1'));
    await screen.findByRole('heading', { level: 1, name: '自然地理基础' });
    expect(progress().modulesVisited).toEqual(['required1', 'experiments']);
  });

  it('records a submitted self-test, all correct only when every answer is right', () => {
    const questions = getQuestionsByKnowledgeId('earth-rotation');
    render(<SelfTestPanel knowledgeId="earth-rotation" />);
    const answer = (perfect: boolean) =>
      questions.forEach((q, i) => {
        const group = screen.getByRole('group', { name: `第 ${i + 1} 题选项` });
        const chosen = perfect || i > 0 ? q.answer : (q.answer + 1) % 4;
        fireEvent.click(within(group).getAllByRole('button')[chosen]);
      });
    answer(false);
    fireEvent.click(screen.getByRole('button', { name: '提交查看' }));
    expect(progress()).toMatchObject({ quizzesCompleted: 1, quizzesCorrect: 0 });
    fireEvent.click(screen.getByRole('button', { name: '重新测试' }));
    answer(true);
    fireEvent.click(screen.getByRole('button', { name: '提交查看' }));
    expect(progress()).toMatchObject({ quizzesCompleted: 2, quizzesCorrect: 1 });
  });
});
