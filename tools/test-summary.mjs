// Sums the suites' own reports (JUnit XML from CTest and the Windows smoke
// test, JSON from Vitest) into one line: "N passed, N failed".
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

const dir = process.argv[2];
const expected = process.argv.slice(3);
let passed = 0;
let failed = 0;
const seen = new Set();

function attr(tag, name) {
  const m = tag.match(new RegExp(`\\b${name}="(\\d+)"`));
  return m ? Number(m[1]) : 0;
}

for (const file of readdirSync(dir)) {
  const full = path.join(dir, file);
  const text = readFileSync(full, 'utf8');
  const suite = file.replace(/\.(xml|json)$/, '');
  let p = 0;
  let f = 0;
  if (file.endsWith('.json')) {
    try {
      const report = JSON.parse(text);
      p = report.numPassedTests ?? 0;
      f = (report.numFailedTests ?? 0) + (report.numRuntimeErrorTestSuites ?? 0);
      if (report.success === false && f === 0) f = 1;
    } catch {
      f = 1;
    }
  } else if (file.endsWith('.xml')) {
    const tags = text.match(/<testsuite\b[^>]*>/g) ?? [];
    for (const tag of tags) {
      const total = attr(tag, 'tests');
      const bad = attr(tag, 'failures') + attr(tag, 'errors');
      const skipped = attr(tag, 'skipped') + attr(tag, 'disabled');
      p += Math.max(0, total - bad - skipped);
      f += bad;
    }
    if (tags.length === 0) f = 1;
  } else {
    continue;
  }
  seen.add(suite);
  console.log(`  ${suite}: ${p} passed, ${f} failed`);
  passed += p;
  failed += f;
}

// A suite that produced no report (it crashed or never built) counts as one failure.
for (const suite of expected) {
  if (!seen.has(suite)) {
    console.log(`  ${suite}: no report (counted as 1 failed)`);
    failed += 1;
  }
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
