// Animated human geography views measured by bench-views.mjs. Most animate from
// mount (declarative SVG animation); the heat island plays its scenarios on a button.
export default [
  { id: 'population-growth', ready: '年龄结构示意', play: null },
  { id: 'population-migration', ready: '人口迁移推拉理论', play: null },
  { id: 'population-distribution', ready: '人口稀疏', play: null },
  { id: 'urban-structure', ready: '城市功能分区模式', play: null },
  { id: 'urbanization-process', ready: '城市化空间扩展演示', play: null },
  { id: 'urban-heat-island', ready: '城市热岛效应 · 手动调节', play: '自动播放情境' },
];
