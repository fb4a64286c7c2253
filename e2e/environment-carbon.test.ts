import { describe, it } from 'vitest';
import { browserSession, expectViewInBothModes } from './views';

const session = browserSession();

describe('carbon, climate and environment views', () => {
  it.each([
    { id: 'carbon-cycle', marker: '保持碳中和', heading: '碳循环与碳中和' },
    { id: 'climate-change', marker: '气候敏感度', heading: '全球气候变化' },
    { id: 'environmental-problems', marker: '二氧化硫排放强度', heading: '人类面临的环境问题' },
    { id: 'environmental-issues', marker: '技术与治理水平', heading: '环境问题' },
    { id: 'pollution-control', marker: '污水处理率', heading: '环境污染治理' },
  ])('$id opens its own view in course mode and in presentation without console errors', (view) => expectViewInBothModes(session(), view));
});
