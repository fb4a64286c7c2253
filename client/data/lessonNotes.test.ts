import { describe, expect, it } from 'vitest';
import { getAllKnowledgePoints } from './catalogue';
import { MAX_STEP_LENGTH, getLessonNote, lessonNotes } from './lessonNotes';

const points = getAllKnowledgePoints();

describe('lesson notes', () => {
  it('cover exactly the catalogue points', () => {
    expect(Object.keys(lessonNotes).sort()).toEqual(points.map((point) => point.id).sort());
  });

  it.each(points.map((point) => [point.id, point] as const))('%s has a chain of 3 to 5 distinct short steps and a case', (id, point) => {
    const note = getLessonNote(id);
    expect(note).toBeDefined();
    const { process, example } = note!;
    expect(process.length).toBeGreaterThanOrEqual(3);
    expect(process.length).toBeLessThanOrEqual(5);
    expect(new Set(process).size).toBe(process.length);
    for (const step of process) {
      expect(step.trim(), step).toBe(step);
      expect(step.length, step).toBeGreaterThan(1);
      expect(step.length, step).toBeLessThanOrEqual(MAX_STEP_LENGTH);
      // The card draws the arrows; a step carrying its own would double them.
      expect(step).not.toMatch(/→|->/);
    }
    expect(example.trim().length).toBeGreaterThan(4);

    // The old card joined keywords: a chain made of keywords, or a case that is a keyword, is that fault again.
    const keywords = new Set(point.keywords);
    expect(process.every((step) => keywords.has(step))).toBe(false);
    expect(process.join(' → ')).not.toBe(point.keywords.slice(0, 3).join(' → '));
    expect(keywords.has(example)).toBe(false);
    expect(example).not.toBe(point.title);
  });

  it('has no note for an id outside the catalogue, inherited names included', () => {
    expect(getLessonNote('no-such-point')).toBeUndefined();
    expect(getLessonNote('toString')).toBeUndefined();
  });
});
