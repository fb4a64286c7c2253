import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import EarthGlobeSimulation from './EarthGlobeSimulation';

// jsdom has no WebGL: the globe shows its notice, and everything around it still works.
describe('EarthGlobeSimulation', { timeout: 30_000 }, () => {
  beforeEach(() => {
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  });
  afterEach(() => vi.restoreAllMocks());

  it('shows its frame in course mode outside a knowledge page, with the corrected fact', () => {
    render(<EarthGlobeSimulation />);
    expect(screen.getByRole('heading', { name: '数字地球：世界地形地貌' })).toBeInTheDocument();
    expect(screen.getByText('世界最高点是珠穆朗玛峰(8848m)，陆地最低点是死海(-430m)')).toBeInTheDocument();
    expect(screen.getByText('地形标记 (15个)')).toBeInTheDocument();
  });

  it('narrows the list with the filter, shows the chosen landmark, and toggles the rotation button', async () => {
    render(<EarthGlobeSimulation />);
    const filters = screen.getByRole('group', { name: '按类型筛选' });
    await userEvent.click(within(filters).getByRole('button', { name: '盆地' }));
    expect(screen.getByText('地形标记 (2个)')).toBeInTheDocument();
    const list = screen.getByRole('region', { name: '地形标记列表' });
    expect(within(list).getAllByRole('button').map((b) => b.textContent)).toEqual(['刚果盆地非洲最大盆地', '吐鲁番盆地-154m 中国最低']);
    await userEvent.click(within(list).getByRole('button', { name: /吐鲁番盆地/ }));
    expect(screen.getByTestId('landmark-detail')).toHaveTextContent('纬度: 42.8° 经度: 89.5° 类型: 盆地');
    await userEvent.click(within(filters).getByRole('button', { name: '高原' }));
    expect(screen.getByText('地形标记 (3个)')).toBeInTheDocument();
    // The filter narrows the list only; the selection stays.
    expect(screen.getByTestId('landmark-detail')).toHaveTextContent('吐鲁番盆地');

    // Choosing from the list turns the globe to the landmark and holds it there.
    expect(screen.getByRole('button', { name: '开始自转' })).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: '开始自转' }));
    expect(screen.getByRole('button', { name: '暂停自转' })).toBeInTheDocument();
  });
});
