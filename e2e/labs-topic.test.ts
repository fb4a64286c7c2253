import { describe, it } from 'vitest';
import { browserSession, expectViewInBothModes, type ViewProbe } from './views';

const session = browserSession();

/** Former topic-diagram points, each now with a view of its own: a text only that view draws, and its heading. */
const TOPICS: ViewProbe[] = [
  { id: 'service-location', marker: '汽车城', heading: '服务业区位因素' },
  { id: 'retail-location', marker: '六边形市场区', heading: '商业网点布局' },
  { id: 'regional-culture', marker: '合院式民居', heading: '地域文化与城乡景观' },
  { id: 'sustainable-path', marker: '2020—2120年的资源存量与环境质量', heading: '可持续发展途径' },
  { id: 'rock-cycle', marker: '压实·胶结', heading: '岩石圈物质循环' },
  { id: 'local-climate', marker: '谷风', heading: '地方性分异规律' },
  { id: 'desertification-control', marker: '绿洲农田', heading: '荒漠化防治' },
  { id: 'loess-plateau', marker: '黄土塬面', heading: '黄土高原水土流失' },
  { id: 'international-cooperation', marker: '跨境共享渔场：鱼群数量与两国每年捕获量（万吨）', heading: '国际合作与一带一路' },
  { id: 'marine-resources', marker: '鱼群数量与渔获量（40年，万吨）', heading: '海洋资源开发' },
  { id: 'marine-rights', marker: '毗连区', heading: '海洋权益与安全' },
  { id: 'nature-reserves', marker: '缓冲区 ✗', heading: '自然保护区与生态安全' },
];

describe('former topic points', () => {
  it.each(TOPICS)('$id opens its own view, no placeholder, in course mode and in presentation without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );
});
