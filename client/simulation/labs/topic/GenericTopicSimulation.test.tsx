import { describe, expect, it } from 'vitest';
import { render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { SimulationContext, type SimulationMode } from '../../SimulationContext';
import GenericTopicSimulation from './GenericTopicSimulation';
import { LONGITUDE_BELTS, SOIL_HORIZONS, TOPIC_IDS, TOPIC_TIPS, diagramFor, topicKeyPoints } from './model';

function renderTopic(id: string, mode: SimulationMode = 'course') {
  return render(
    <MemoryRouter initialEntries={[`/knowledge/${id}`]}>
      <SimulationContext.Provider value={{ mode, knowledgeId: id }}>
        <Routes>
          <Route path="/knowledge/:knowledgeId" element={<GenericTopicSimulation />} />
        </Routes>
      </SimulationContext.Provider>
    </MemoryRouter>,
  );
}

describe('topic model', () => {
  it('gives every one of the nineteen points three or four key points and a drawing (retail-location the fallback)', () => {
    expect(TOPIC_IDS).toHaveLength(19);
    for (const id of TOPIC_IDS) {
      const points = topicKeyPoints(id, undefined);
      expect(points.length, id).toBeGreaterThanOrEqual(3);
      expect(points.length, id).toBeLessThanOrEqual(4);
      expect(diagramFor(id), id).toBe(id === 'retail-location' ? 'fallback' : id);
    }
    expect(diagramFor('no-such-point')).toBe('fallback');
  });

  it('falls back to the keywords, and to nothing for an unknown point', () => {
    expect(topicKeyPoints('earth-rotation', ['自转'])).toEqual(['自转']);
    expect(topicKeyPoints('no-such-point', undefined)).toEqual([]);
  });

  it('names the soil horizons as the textbook does, with the illuvial horizon the thickest', () => {
    expect(SOIL_HORIZONS.map((h) => h.label)).toEqual(['有机层 O', '腐殖质层 A', '淋溶层 E', '淀积层 B', '母质层 C', '基岩 R']);
    const thickest = SOIL_HORIZONS.reduce((a, b) => (b.height > a.height ? b : a));
    expect(thickest.label).toBe('淀积层 B');
  });

  it('lets moisture fall from the coast inland, belt by belt', () => {
    const moisture = LONGITUDE_BELTS.map((b) => b.moisture);
    expect([...moisture].sort((a, b) => b - a)).toEqual(moisture);
    expect(new Set(moisture).size).toBe(moisture.length);
  });
});

describe('GenericTopicSimulation', () => {
  it('shows the point’s title, description, key points and its own drawing in course mode', () => {
    renderTopic('soil-profile');
    expect(screen.getAllByText('土壤剖面').length).toBeGreaterThan(0);
    expect(screen.getByText('成土因素：母质、气候、生物、地形、时间')).toBeInTheDocument();
    expect(screen.getByRole('img', { name: '示意图' })).toHaveAttribute('data-diagram', 'soil-profile');
    expect(screen.getByText(TOPIC_TIPS.course)).toBeInTheDocument();
  });

  it('draws the fallback for retail-location and changes the tip with the mode', () => {
    renderTopic('retail-location', 'experiment');
    expect(screen.getByRole('img', { name: '示意图' })).toHaveAttribute('data-diagram', 'fallback');
    expect(screen.getByText(TOPIC_TIPS.experiment)).toBeInTheDocument();
  });
});
