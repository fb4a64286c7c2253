// node test-summary.mjs <reports-dir> <suite...>
// Sums the suites' own reports (JUnit XML from CTest, ESLint, the fuzz
// targets and the Windows smoke test, JSON from Vitest) into one line:
// "N passed, N failed". Each suite's runner exit status (<suite>.status) is
// weighed too: a runner that ended badly while its report shows no failure
// (an unhandled error after the last test, a crash after the report was
// written) counts as one failure, and so does a suite without a report. A
// failed build (build.status) counts as one failure with no suite run.
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';

const dir = process.argv[2];
const suites = process.argv.slice(3);
let passed = 0;
let failed = 0;

function attr(tag, name) {
  const m = tag.match(new RegExp(`\\b${name}="(\\d+)"`));
  return m ? Number(m[1]) : 0;
}

/** The exit status kept beside a report, or null when there is none. */
function exitStatus(name) {
  const file = path.join(dir, `${name}.status`);
  if (!existsSync(file)) return null;
  const text = readFileSync(file, 'utf8').trim();
  return /^\d+$/.test(text) ? Number(text) : NaN;
}

/** Counts from a suite's report: { passed, failed } or null when it has none. */
function readReport(suite) {
  const json = path.join(dir, `${suite}.json`);
  const xml = path.join(dir, `${suite}.xml`);
  if (existsSync(json)) {
    try {
      const report = JSON.parse(readFileSync(json, 'utf8'));
      const p = report.numPassedTests ?? 0;
      let f = report.numFailedTests ?? 0;
      // A file that failed outside any test (an import error) fails no test.
      if (f === 0 && (report.success !== true || (report.numFailedTestSuites ?? 0) > 0)) f = 1;
      return { passed: p, failed: f };
    } catch {
      return { passed: 0, failed: 1, note: 'unreadable report' };
    }
  }
  if (existsSync(xml)) {
    const tags = readFileSync(xml, 'utf8').match(/<testsuite\b[^>]*>/g) ?? [];
    if (tags.length === 0) return { passed: 0, failed: 1, note: 'report without a test suite' };
    let p = 0;
    let f = 0;
    for (const tag of tags) {
      const total = attr(tag, 'tests');
      const bad = attr(tag, 'failures') + attr(tag, 'errors');
      const skipped = attr(tag, 'skipped') + attr(tag, 'disabled');
      p += Math.max(0, total - bad - skipped);
      f += bad;
    }
    return { passed: p, failed: f };
  }
  return null;
}

const build = exitStatus('build');
if (build !== null && build !== 0) {
  console.log(`  build: FAILED with exit status ${build}; no suite ran (counted as 1 failed)`);
  failed += 1;
}

for (const suite of suites) {
  const report = readReport(suite);
  const status = exitStatus(suite);
  const p = report?.passed ?? 0;
  let f = report?.failed ?? 0;
  const notes = report?.note ? [report.note] : [];
  if (!report) {
    notes.push(`no report, exit status ${status ?? 'unknown'} (counted as 1 failed)`);
    f = Math.max(f, 1);
  } else if (status !== 0 && f === 0) {
    notes.push(
      status === null
        ? 'no exit status kept (counted as 1 failed)'
        : `its runner exited with status ${status} although its report shows no failure (counted as 1 failed)`,
    );
    f = 1;
  }
  console.log(`  ${suite}: ${p} passed, ${f} failed${notes.length ? ` - ${notes.join('; ')}` : ''}`);
  passed += p;
  failed += f;
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
