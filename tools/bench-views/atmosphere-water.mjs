// Animated atmosphere and water views measured by bench-views.mjs.
export default [
  { id: 'heat-balance', ready: '射向宇宙', play: null },
  { id: 'atmospheric-circulation', ready: '三圈环流（经向剖面）', play: null },
  { id: 'weather-systems', ready: '北半球（俯视）', play: null },
  { id: 'sea-land-breeze', ready: '由陆海温差造成气压差。', play: null },
  { id: 'climate-types', ready: '理论模型', play: null },
  { id: 'water-cycle', ready: '海陆间循环', play: '播放' },
  { id: 'ocean-currents', ready: '显示标签', play: null },
  { id: 'lake-wetland', ready: 'Lake & Wetland Process', play: null },
];
