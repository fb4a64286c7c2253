// Animated landform views measured by bench-views.mjs. All of them play from mount.
export default [
  { id: 'internal-forces', ready: '褶皱构造', play: null },
  { id: 'plate-tectonics', ready: '板块构造自动情境', play: null },
  { id: 'external-forces', ready: '完整岩石', play: null },
  { id: 'river-landforms', ready: '海洋', play: null },
  { id: 'wind-landforms', ready: '风力侵蚀地貌', play: null },
  { id: 'karst-landforms', ready: '地表喀斯特地貌', play: null },
];
