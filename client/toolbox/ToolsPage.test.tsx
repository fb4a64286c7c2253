import { describe, expect, it } from 'vitest';
import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import ToolsPage from './ToolsPage';

function card(title: string) {
  return screen.getByRole('region', { name: title });
}

describe('ToolsPage', () => {
  it('shows every calculator and both reference panels with their default results', () => {
    render(<ToolsPage />);
    expect(screen.getByRole('heading', { level: 1, name: '地理工具箱' })).toBeInTheDocument();
    expect(screen.getAllByRole('region')).toHaveLength(12);
    expect(within(card('比例尺换算与距离感')).getByTestId('tool-result')).toHaveTextContent('2.10 km');
    expect(within(card('正午太阳高度与影长')).getByTestId('tool-result')).toHaveTextContent('82.50° · 0.26 m');
    expect(within(card('坐标系转换')).getByText('51R')).toBeInTheDocument();
    expect(within(card('产业区位商 (LQ)')).getByText('1.200')).toBeInTheDocument();
  });

  it('recomputes steps and result on every keystroke, reading an empty field as 0', async () => {
    const user = userEvent.setup();
    render(<ToolsPage />);
    const slope = card('坡度、坡角与地形风险');
    const distance = within(slope).getByLabelText('水平距离 km');
    await user.clear(distance);
    expect(within(slope).getByTestId('tool-result')).toHaveTextContent('输入无效');
    await user.type(distance, '1');
    expect(within(slope).getByText('水平距离 1 km = 1000 m')).toBeInTheDocument();
    expect(within(slope).getByTestId('tool-result')).toHaveTextContent('18% · 10.20°');
    expect(within(slope).getByTestId('tool-result')).toHaveTextContent('斜坡');
  });

  it('switches the sun tool to the polar night when the noon sun stays below the horizon', async () => {
    const user = userEvent.setup();
    render(<ToolsPage />);
    const sun = card('正午太阳高度与影长');
    await user.clear(within(sun).getByLabelText('当地纬度 °N'));
    await user.type(within(sun).getByLabelText('当地纬度 °N'), '70');
    await user.clear(within(sun).getByLabelText('太阳直射纬度 °'));
    await user.type(within(sun).getByLabelText('太阳直射纬度 °'), '-23.44');
    expect(within(sun).getByText('H = 90° − |70° − (−23.44°)| = −3.44°')).toBeInTheDocument();
    expect(within(sun).getByTestId('tool-result')).toHaveTextContent('−3.44° · 无影子');
    expect(within(sun).queryByText(/影长约/)).toBeNull();
  });

  it('works out a local time with its steps', async () => {
    const user = userEvent.setup();
    render(<ToolsPage />);
    const tool = card('地方时计算');
    expect(within(tool).getByTestId('tool-result')).toHaveTextContent('00:00（同一日）');
    const to = within(tool).getByLabelText('所求地经度(°，西经为负)');
    await user.clear(to);
    await user.type(to, '-75');
    expect(within(tool).getByTestId('tool-result')).toHaveTextContent('19:00（前一日）');
  });

  it('keeps exactly what was typed in a field', async () => {
    const user = userEvent.setup();
    render(<ToolsPage />);
    const density = card('人口密度与空间压力');
    const area = within(density).getByLabelText('面积 km²');
    await user.clear(area);
    await user.type(area, ' 12abc');
    expect(area).toHaveValue(' 12abc');
    expect(within(density).getByTestId('tool-result')).toHaveTextContent('71666.67 人/km²');
    expect(within(density).getByTestId('tool-result')).toHaveTextContent('高度密集');
  });
});
