// node test-summary.mjs [--allowed-skips <file>] <reports-dir> <suite...>
// Sums the suites' own reports (JUnit XML from CTest, ESLint, node's test
// runner, the fuzz targets and the Windows smoke test, JSON from Vitest) into
// one line: "N passed, N failed". Each suite's runner exit status
// (<suite>.status) is weighed too: a runner that ended badly while its report
// shows no failure (an unhandled error after the last test, a crash after the
// report was written) counts as one failure, and so does a suite without a
// report, an unreadable report and a suite that ran no test. A failed build
// (build.status) counts as one failure with no suite run.
//
// A skipped, todo or disabled test shrinks the count without failing anything,
// so each one counts as failed unless it is listed in the allowed-skips file
// (tools/allowed-skips.txt by default) with the reason it may stay.
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const args = process.argv.slice(2);
let allowedFile = path.join(path.dirname(fileURLToPath(import.meta.url)), 'allowed-skips.txt');
if (args[0] === '--allowed-skips') {
  allowedFile = args[1];
  args.splice(0, 2);
}
const [dir, ...suites] = args;

// What a suite's passing cases are, for the totals line: only some are tests.
const KIND = {
  'host-sanitizers': 'sanitizer re-runs',
  'client-lint': 'lint files',
  'e2e-lint': 'lint files',
  fuzz: 'fuzz targets',
  windows: 'Windows smoke checks',
};

/** The allow-list: "<suite>: <test>  # why" per line; an entry without a reason is refused. */
function readAllowed(file) {
  const allowed = new Set();
  const problems = [];
  if (!existsSync(file)) return { allowed, problems };
  readFileSync(file, 'utf8')
    .split('\n')
    .forEach((raw, i) => {
      const line = raw.trim();
      if (line === '' || line.startsWith('#')) return;
      const m = line.match(/^([\w-]+): (.+?)\s+#\s*(\S.*)$/);
      if (m) allowed.add(`${m[1]}: ${m[2]}`);
      else problems.push(`line ${i + 1} of ${path.basename(file)} is not "<suite>: <test>  # why"`);
    });
  return { allowed, problems };
}

/** The exit status kept beside a report, or null when there is none. */
function exitStatus(name) {
  const file = path.join(dir, `${name}.status`);
  if (!existsSync(file)) return null;
  const text = readFileSync(file, 'utf8').trim();
  return /^\d+$/.test(text) ? Number(text) : NaN;
}

// Attribute values may hold ">" (node's runner escapes only "<" and "&").
const TESTCASE = /<testcase\b((?:[^>"]|"[^"]*")*?)(?:\/>|>([\s\S]*?)<\/testcase>)/g;

/**
 * Counts from a suite's report, or null when it has none:
 * { passed, failed, skipped: [test id], note? }.
 */
function readReport(suite) {
  const json = path.join(dir, `${suite}.json`);
  const xml = path.join(dir, `${suite}.xml`);
  if (existsSync(json)) {
    let report;
    try {
      report = JSON.parse(readFileSync(json, 'utf8'));
    } catch {
      return { passed: 0, failed: 1, skipped: [], note: 'unreadable report (counted as 1 failed)' };
    }
    let passed = 0;
    let failed = 0;
    const skipped = [];
    for (const file of report.testResults ?? []) {
      const name = path.relative(process.cwd(), file.name ?? '').split(path.sep).join('/');
      let failedHere = 0;
      for (const test of file.assertionResults ?? []) {
        if (test.status === 'passed') passed += 1;
        else if (test.status === 'failed') failedHere += 1;
        else skipped.push(`${name} > ${test.fullName}`);
      }
      // A file that failed outside any test (an import error, a hook) fails no test.
      if (file.status === 'failed' && failedHere === 0) failedHere = 1;
      failed += failedHere;
    }
    if (failed === 0 && (report.success !== true || (report.numFailedTestSuites ?? 0) > 0)) failed = 1;
    return { passed, failed, skipped };
  }
  if (existsSync(xml)) {
    const text = readFileSync(xml, 'utf8');
    // A report cut short (the runner died while writing it) has no closing tag.
    if (!/<\/testsuites?>\s*$/.test(text) && !/<testsuites?\b[^>]*\/>\s*$/.test(text)) {
      return { passed: 0, failed: 1, skipped: [], note: 'unreadable report (counted as 1 failed)' };
    }
    let passed = 0;
    let failed = 0;
    const skipped = [];
    for (const [, attrs, body = ''] of text.matchAll(TESTCASE)) {
      const status = attrs.match(/\bstatus="([^"]*)"/)?.[1];
      if (/<(failure|error)\b/.test(body)) failed += 1;
      else if (/<skipped\b/.test(body) || status === 'disabled' || status === 'notrun') {
        skipped.push(unescapeXml(attrs.match(/\bname="([^"]*)"/)?.[1] ?? '?'));
      } else passed += 1;
    }
    return { passed, failed, skipped };
  }
  return null;
}

function unescapeXml(text) {
  return text
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');
}

const { allowed, problems } = readAllowed(allowedFile);
let passed = 0;
let failed = 0;
const totals = new Map();

for (const problem of problems) {
  console.log(`  allowed skips: ${problem} (counted as 1 failed)`);
  failed += 1;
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
  const skipped = report?.skipped ?? [];
  const notes = report?.note ? [report.note] : [];
  if (!report) {
    notes.push(`no report, exit status ${status ?? 'unknown'} (counted as 1 failed)`);
    f = Math.max(f, 1);
  } else if (!report.note && p + f + skipped.length === 0) {
    notes.push('it ran no test (counted as 1 failed)');
    f = Math.max(f, 1);
  } else if (status !== 0 && f === 0) {
    notes.push(
      status === null
        ? 'no exit status kept (counted as 1 failed)'
        : `its runner exited with status ${status} although its report shows no failure (counted as 1 failed)`,
    );
    f = 1;
  }
  const unlisted = skipped.filter((id) => !allowed.has(`${suite}: ${id}`));
  if (unlisted.length > 0) {
    const shown = unlisted.slice(0, 5).map((id) => `"${id}"`).join(', ');
    const more = unlisted.length > 5 ? ` and ${unlisted.length - 5} more` : '';
    notes.push(`skipped and not on the allowed-skips list (each counted as failed): ${shown}${more}`);
    f += unlisted.length;
  }
  console.log(`  ${suite}: ${p} passed, ${f} failed, ${skipped.length} skipped${notes.length ? ` - ${notes.join('; ')}` : ''}`);
  const kind = KIND[suite] ?? 'tests';
  totals.set(kind, (totals.get(kind) ?? 0) + p);
  passed += p;
  failed += f;
}

if (totals.size > 0) {
  const parts = [...totals].map(([kind, n]) => `${n.toLocaleString('en-US')} ${kind}`);
  console.log(`  passed: ${parts.join(', ')}`);
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
