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
    expect(screen.getAllByRole('region')).toHaveLength(11);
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
    expect(within(slope).getByTestId('tool-result')).toHaveTextContent('0% · 0°');
    await user.type(distance, '1');
    expect(within(slope).getByText('水平距离 1 km = 1000 m')).toBeInTheDocument();
    expect(within(slope).getByTestId('tool-result')).toHaveTextContent('18% · 10.20°');
    expect(within(slope).getByTestId('tool-result')).toHaveTextContent('坡面较陡');
  });

  it('switches the sun tool to the no-shadow sentence when the sun stays at the horizon', async () => {
    const user = userEvent.setup();
    render(<ToolsPage />);
    const sun = card('正午太阳高度与影长');
    await user.clear(within(sun).getByLabelText('当地纬度 °N'));
    await user.type(within(sun).getByLabelText('当地纬度 °N'), '70');
    await user.clear(within(sun).getByLabelText('太阳直射纬度 °'));
    await user.type(within(sun).getByLabelText('太阳直射纬度 °'), '-23.5');
    expect(within(sun).getByText('太阳高度不高于 0° 时，不按正午直射影长模型计算。')).toBeInTheDocument();
    expect(within(sun).getByTestId('tool-result')).toHaveTextContent('0° · 无直射，影长不可按正午直射模型计算');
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
