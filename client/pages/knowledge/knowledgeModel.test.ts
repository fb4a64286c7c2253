/// <reference types="vite/client" />
import { getAllKnowledgePoints } from '../../data/catalogue';
import { experimentNotes } from '../../data/experimentNotes';
import { topicOverviews } from '../../data/topicOverviews';
import type { LabConfig } from '../../simulation/shared/lab/model';
import {
  buildContextValue,
  buildReportMarkdown,
  createReadingsBoard,
  chooseMode,
  coreConcept,
  guideHint,
  keyConceptSentence,
  labNumber,
  readableTextOn,
  reportFileName,
  resolveKnowledgePage,
  sequenceNeighbours,
} from './knowledgeModel';

describe('resolveKnowledgePage', () => {
  it.each([
    // id, exhibition query, mode, stop number (0 = none), previous, next
    ['earth-rotation', null, 'course', 0, undefined, 'sun-earth-moon'],
    ['groundwater-cone-lab', null, 'experiment', 0, 'freeze-thaw-weathering-lab', undefined],
    ['river-bed-erosion-lab', 'river-life', 'exhibition', 2, 'pollution-control', 'alluvial-fan-lab'],
    ['river-bed-erosion-lab', 'urban-storm', 'experiment', 0, 'pollution-control', 'alluvial-fan-lab'],
    ['river-bed-erosion-lab', 'no-such-route', 'experiment', 0, 'pollution-control', 'alluvial-fan-lab'],
    ['disaster-risk', 'warming-chain', 'exhibition', 5, 'carbon-cycle', 'marine-resources'],
    ['urban-heat-island', 'urban-storm', 'exhibition', 2, 'urban-planning', 'agriculture-location'],
    ['urban-heat-island', 'urbanization-story', 'exhibition', 5, 'urban-planning', 'agriculture-location'],
    ['earth-rotation', 'river-life', 'course', 0, undefined, 'sun-earth-moon'],
    ['earth-rotation', '', 'course', 0, undefined, 'sun-earth-moon'],
  ] as const)('%s with exhibition %s is %s', (id, exhibition, mode, stopNumber, previous, next) => {
    const model = resolveKnowledgePage(id, exhibition);
    expect(model).not.toBeNull();
    expect(model?.mode).toBe(mode);
    expect(model?.stopIndex).toBe(stopNumber - 1);
    expect(model?.route?.id).toBe(stopNumber ? exhibition : undefined);
    expect(model?.previous?.id).toBe(previous);
    expect(model?.next?.id).toBe(next);
  });

  it('gives the note only to experiment points and nothing for an unknown id', () => {
    expect(resolveKnowledgePage('groundwater-cone-lab', null)?.note?.conclusion).toBe(experimentNotes['groundwater-cone-lab'].conclusion);
    expect(resolveKnowledgePage('earth-rotation', null)?.note).toBeUndefined();
    expect(resolveKnowledgePage('no-such-point', null)).toBeNull();
    expect(resolveKnowledgePage('', 'river-life')).toBeNull();
  });

  it('picks the stop texts of the route it was opened with', () => {
    expect(resolveKnowledgePage('urban-heat-island', 'urban-storm')?.stop?.focus).toBe('城市下垫面改变热环境');
    expect(resolveKnowledgePage('urban-heat-island', 'urbanization-story')?.stop?.focus).toBe('城市扩张对热环境的影响');
  });
});

describe('chooseMode and sequenceNeighbours', () => {
  it.each([
    [true, true, 'exhibition'],
    [true, false, 'exhibition'],
    [false, true, 'experiment'],
    [false, false, 'course'],
  ] as const)('stop %s, experiment %s → %s', (hasStop, isExperiment, mode) => {
    expect(chooseMode(hasStop, isExperiment)).toBe(mode);
  });

  it('has no neighbours at the ends or for an id outside the sequence', () => {
    const seq = [{ id: 'a' }, { id: 'b' }, { id: 'c' }];
    expect(sequenceNeighbours(seq, 'a')).toEqual({ previous: undefined, next: { id: 'b' } });
    expect(sequenceNeighbours(seq, 'c')).toEqual({ previous: { id: 'b' }, next: undefined });
    expect(sequenceNeighbours(seq, 'x')).toEqual({ previous: undefined, next: undefined });
  });
});

describe('buildContextValue', () => {
  const stop = { knowledgeId: 'k', title: 't', focus: 'f', scene: 's', evidence: 'e' };
  const note = { background: 'b', method: 'm', conclusion: 'c' };

  it('carries the stop and the note only when given, reduced to their texts', () => {
    expect(buildContextValue('course', 'earth-rotation', undefined, undefined)).toEqual({ mode: 'course', knowledgeId: 'earth-rotation' });
    expect(buildContextValue('exhibition', 'k', stop, note)).toEqual({
      mode: 'exhibition',
      knowledgeId: 'k',
      exhibitionStop: { title: 't', focus: 'f', scene: 's', evidence: 'e' },
      experimentNote: note,
    });
  });
});

describe('lesson and report texts', () => {
  it.each([
    ['地球绕地轴自西向东旋转，产生昼夜交替', '地球绕地轴自西向东旋转', '地球绕地轴自西向东旋转。'],
    ['没有逗号的说明', '没有逗号的说明', '没有逗号的说明。'],
    ['以句号结尾。', '以句号结尾。', '以句号结尾。'],
  ])('cuts %s before its first comma', (description, concept, sentence) => {
    expect(coreConcept(description)).toBe(concept);
    expect(keyConceptSentence(description)).toBe(sentence);
  });

  it('numbers a lab with the first six characters of its id', () => {
    expect(labNumber('groundwater-cone-lab')).toBe('LAB-ground');
    expect(labNumber('abc')).toBe('LAB-abc');
  });

  it('writes the report line by line with the local export time', () => {
    const note = { background: '背景句。', method: '方法句。', conclusion: '结论句。' };
    const text = buildReportMarkdown('地下水降落漏斗实验', note, new Date(2024, 2, 5, 9, 7, 3));
    expect(text.split('\n')).toEqual([
      '# 地下水降落漏斗实验 实验报告',
      '## 实验背景',
      '背景句。',
      '## 实验方法',
      '方法句。',
      '## 观测指标',
      '变量、阈值、结果',
      '## 实验结论',
      '结论句。',
      '导出时间：2024-03-05 09:07:03',
    ]);
    expect(reportFileName('地下水降落漏斗实验')).toBe('地下水降落漏斗实验-实验报告.md');
  });

  it('puts the views\' current readings under the observation line, a heading per compare group', () => {
    const note = { background: '背景句。', method: '方法句。', conclusion: '结论句。' };
    const board = createReadingsBoard();
    board.sink('B 组：调整变量')([{ label: '流量', value: '90' }]);
    board.sink('A 组：基准方案')([{ label: '流量', value: '58' }, { label: '颈部宽度', value: '79' }]);
    board.sink('')([{ label: '流量', value: '10' }]);
    board.sink('')(null);
    expect(board.sink('A 组：基准方案')).toBe(board.sink('A 组：基准方案'));
    const lines = buildReportMarkdown('曲流裁弯取直实验', note, new Date(2024, 2, 5, 9, 7, 3), board.groups()).split('\n');
    expect(lines.slice(5, 14)).toEqual([
      '## 观测指标',
      '变量、阈值、结果',
      '### A 组：基准方案',
      '- 流量：58',
      '- 颈部宽度：79',
      '### B 组：调整变量',
      '- 流量：90',
      '## 实验结论',
      '结论句。',
    ]);
  });

  it.each([
    ['#38bdf8', '#0f172a'],
    ['#22c55e', '#0f172a'],
    ['#f97316', '#0f172a'],
    ['#f59e0b', '#0f172a'],
    ['#06b6d4', '#0f172a'],
    ['#8b5cf6', '#ffffff'],
    ['#e11d48', '#ffffff'],
    ['not a colour', '#ffffff'],
  ])('writes on the route colour %s in %s', (colour, text) => {
    expect(readableTextOn(colour)).toBe(text);
  });

  it('names the route and stop in the guide hint', () => {
    expect(guideHint('一条河流的一生', 2)).toBe(
      '建议按编号依次进入展项：先观察现象，再调节变量，最后回到路线解释链，形成一段完整讲解。当前位于「一条河流的一生」路线第 2 站。',
    );
  });
});

describe('experiment notes', () => {
  // Each lab's sliders, read from the labs' own configurations, so a renamed slider is caught; the method
  // names a slider without the word that marks it as an index.
  const labConfigs = Object.values(import.meta.glob<Record<string, unknown>>('../../simulation/labs/**/model.ts', { eager: true }))
    .flatMap((module) => Object.values(module))
    .filter((value): value is LabConfig => typeof value === 'object' && value !== null && 'id' in value && 'params' in value);
  // Sliders that carry the quantity they set, while the method, kept as written, names the older variable.
  const methodName: Record<string, string> = {
    土壤透水性: '土壤颗粒透水性',
    初始相对湿度: '水汽含量',
    降温幅度: '冷却强度',
    注入水盐度: '盐度',
    注入水水温: '水温',
    裂隙充水程度: '裂隙含水量',
    土壤湿度: '地表湿度',
  };
  const labVariables = Object.fromEntries(
    labConfigs.map((lab) => [lab.id, lab.params.map(({ label }) => methodName[label.replace(/指数$/, '')] ?? label.replace(/指数$/, ''))]),
  );

  it('has one note for each point of the experiments category and none else', () => {
    const labs = getAllKnowledgePoints()
      .filter((p) => p.category === 'experiments')
      .map((p) => p.id);
    expect(Object.keys(experimentNotes).sort()).toEqual([...labs].sort());
    expect(Object.keys(labVariables).sort()).toEqual([...labs].sort());
  });

  it.each(Object.entries(labVariables))('names the three variables of %s in its method', (id, variables) => {
    const note = experimentNotes[id];
    for (const variable of variables) expect(note.method).toContain(variable);
    for (const text of [note.background, note.method, note.conclusion]) {
      expect(text.endsWith('。')).toBe(true);
      expect(text.split('。').length - 1).toBeLessThanOrEqual(2);
    }
  });

  it('keeps the two given rows verbatim', () => {
    expect(experimentNotes['urban-flood-lab']).toEqual({
      background: '城市硬化地表减少雨水下渗并加快汇流，容易使洪峰提前、变高，形成城市内涝。',
      method: '调节硬化地表比例、降雨强度和海绵设施，观察径流系数和积水高度变化。',
      conclusion: '硬化比例越高，内涝风险越大；绿地、透水铺装和调蓄池可以削减洪峰。',
    });
    expect(experimentNotes['groundwater-cone-lab']).toEqual({
      background: '地下水集中开采会使井周水位下降形成降落漏斗，补给不足时漏斗持续扩大。',
      method: '改变抽水强度、地下水补给和含水层渗透性，观察降深与沉降风险。',
      conclusion: '抽水强、补给弱时降落漏斗明显加深扩大，地面沉降风险上升；含水层渗透性好时，井周水位降深较小而漏斗范围较宽。',
    });
  });
});

describe('topic overviews', () => {
  it('has five lessons of three to five sentences with their key points and two cases', () => {
    expect(Object.keys(topicOverviews).sort()).toEqual(['rock-cycle', 'service-location', 'soil-profile', 'vertical-zonality', 'zonality']);
    for (const row of Object.values(topicOverviews)) {
      const sentences = row.overview.split('。').filter(Boolean).length;
      expect(sentences).toBeGreaterThanOrEqual(3);
      expect(sentences).toBeLessThanOrEqual(5);
      expect(row.keyPoints.length).toBeGreaterThanOrEqual(4);
      expect(row.keyPoints.length).toBeLessThanOrEqual(5);
      expect(row.caseStudies).toHaveLength(2);
    }
  });

  it.each([
    ['soil-profile', '有机层在最表层，其下的腐殖质层有机质含量高、颜色较深', '各成土因素共同作用，生物是最活跃的因素', '南方红壤：高温多雨导致强烈的淋溶作用，呈酸性'],
    ['zonality', '热量是纬度地带性的主导因素', '非洲大陆纬度地带性表现最典型', '欧亚大陆东岸：受季风影响，温带地区为落叶阔叶林'],
    ['vertical-zonality', '基带与当地水平自然带一致', '垂直带谱的复杂程度反映了山地所处气候区的特征', '阿尔卑斯山：北坡雪线低于南坡（北坡为阴坡、气温较低，且降水较多）'],
    ['service-location', '市场因素是服务业布局的最主要因素', '信息技术发展改变了传统服务业的区位选择', '义乌：依托小商品市场形成商贸服务业中心'],
    ['rock-cycle', '岩浆岩由岩浆冷却凝固形成（花岗岩、玄武岩）', '三大类岩石在一定条件下可以相互转化', '石灰岩（沉积岩）→ 高温高压→ 大理岩（变质岩）'],
  ])('keeps the given key points and cases of %s in order', (id, firstPoint, lastPoint, lastCase) => {
    const row = topicOverviews[id];
    expect(row.keyPoints[0]).toBe(firstPoint);
    expect(row.keyPoints[row.keyPoints.length - 1]).toBe(lastPoint);
    expect(row.caseStudies[1]).toBe(lastCase);
  });
});
