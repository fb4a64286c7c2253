import { categories } from '../catalogue';
import { required1Questions } from './required1';

// Ids below this were written before the module had a self-test for every point;
// this module's later questions take their ids from its own block so that
// writers of other modules never collide with it.
const FIRST_NEW_ID = 1000;
const LAST_NEW_ID = 1299;

const number = (id: string) => Number(id.slice(1));
const length = (text: string) => [...text].length;
const keyIsStrictlyLongest = (q: (typeof required1Questions)[number]) =>
  q.options.every((o, i) => i === q.answer || length(o) < length(q.options[q.answer]));

const coursePoints = categories.find((c) => c.id === 'required1')!.subcategories.flatMap((s) => s.knowledgePoints);
const added = required1Questions.filter((q) => number(q.id) >= FIRST_NEW_ID);

describe('required1 question bank', () => {
  it('asks only about points of this module', () => {
    const ids = new Set(coursePoints.map((p) => p.id));
    for (const q of required1Questions) expect(ids.has(q.knowledgeId), q.id).toBe(true);
  });

  it.each(coursePoints.map((p) => [p.id]))('gives %s at least four questions', (id) => {
    expect(required1Questions.filter((q) => q.knowledgeId === id).length).toBeGreaterThanOrEqual(4);
  });

  it('numbers the added questions inside its own id block, each once', () => {
    expect(new Set(required1Questions.map((q) => q.id)).size).toBe(required1Questions.length);
    for (const q of required1Questions) {
      const n = number(q.id);
      if (n >= FIRST_NEW_ID) expect(n, q.id).toBeLessThanOrEqual(LAST_NEW_ID);
    }
  });

  it('gives each added question four distinct options and a difficulty', () => {
    for (const q of added) {
      expect(new Set(q.options.map((o) => o.trim())).size, q.id).toBe(4);
      expect(['easy', 'medium', 'hard'], q.id).toContain(q.difficulty);
    }
  });

  it('does not make the key the longest option in more than a quarter of the added questions', () => {
    expect(added.filter(keyIsStrictlyLongest).length / added.length).toBeLessThanOrEqual(0.25);
    // Per point as well: a learner drilling one point must not find the pattern there.
    for (const p of coursePoints) {
      const own = required1Questions.filter((q) => q.knowledgeId === p.id);
      expect(own.filter(keyIsStrictlyLongest).length, p.id).toBeLessThanOrEqual(Math.floor(own.length / 4));
    }
  });

  it('spreads the keys of the added questions evenly over A to D', () => {
    const positions = [0, 0, 0, 0];
    for (const q of added) positions[q.answer] += 1;
    for (const n of positions) {
      expect(n / added.length).toBeGreaterThanOrEqual(0.2);
      expect(n / added.length).toBeLessThanOrEqual(0.3);
    }
  });

  it('explains each added question at more length than its key', () => {
    for (const q of added) expect(length(q.explanation), q.id).toBeGreaterThan(2 * length(q.options[q.answer]));
  });
});
