// The gate's own test: small report fixtures through test-summary.mjs, checking
// the summary's last line and its exit status. Run by tools/run-tests.sh.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const summary = fileURLToPath(new URL('./test-summary.mjs', import.meta.url));

/** A Vitest JSON report; files: { name: [[test, status], ...] }, as Vitest writes it. */
function vitest(files, { success } = {}) {
  const testResults = Object.entries(files).map(([name, tests]) => ({
    name: path.join(process.cwd(), name),
    status: tests.some(([, s]) => s === 'failed') ? 'failed' : 'passed',
    assertionResults: tests.map(([fullName, status]) => ({ fullName, status })),
  }));
  const failed = testResults.filter((f) => f.status === 'failed').length;
  return JSON.stringify({
    numFailedTestSuites: failed,
    numTotalTests: testResults.reduce((n, f) => n + f.assertionResults.length, 0),
    success: success ?? failed === 0,
    testResults,
  });
}

/** A CTest-style JUnit report; cases: [[name, status]] with status pass, fail, disabled or notrun. */
function junit(cases) {
  const body = cases.map(([name, status]) => {
    if (status === 'fail') return `<testcase name="${name}" status="fail"><failure message="x > y"/></testcase>`;
    if (status === 'notrun') return `<testcase name="${name}" status="notrun"><skipped message="SKIP"/></testcase>`;
    if (status === 'disabled') return `<testcase name="${name}" status="disabled"><system-out>Disabled</system-out></testcase>`;
    return `<testcase name="${name}" status="run" time="0"/>`;
  });
  return `<?xml version="1.0"?>\n<testsuite tests="${cases.length}" failures="0">\n${body.join('\n')}\n</testsuite>\n`;
}

const ok = vitest({ 'client/a.test.ts': [['a', 'passed'], ['b', 'passed']] });

const cases = [
  {
    name: 'every suite passed: the sum, exit 0',
    files: { 'client.json': ok, 'client.status': '0', 'host.xml': junit([['A.One', 'pass']]), 'host.status': '0' },
    suites: ['client', 'host'],
    line: '3 passed, 0 failed',
    code: 0,
  },
  {
    name: 'a runner that crashed after writing a clean report',
    files: { 'client.json': ok, 'client.status': '139' },
    suites: ['client'],
    line: '2 passed, 1 failed',
    code: 1,
  },
  {
    name: 'a suite without a report',
    files: { 'e2e.status': '1' },
    suites: ['e2e'],
    line: '0 passed, 1 failed',
    code: 1,
  },
  {
    name: 'an empty JUnit suite (tests="0")',
    files: { 'host.xml': junit([]), 'host.status': '0' },
    suites: ['host'],
    line: '0 passed, 1 failed',
    code: 1,
  },
  {
    name: 'an empty Vitest run',
    files: { 'client.json': vitest({}), 'client.status': '0' },
    suites: ['client'],
    line: '0 passed, 1 failed',
    code: 1,
  },
  {
    name: 'an unreadable JSON report',
    files: { 'client.json': ok.slice(0, 40), 'client.status': '0' },
    suites: ['client'],
    line: '0 passed, 1 failed',
    code: 1,
  },
  {
    name: 'a JUnit report cut short',
    files: { 'host.xml': junit([['A.One', 'pass']]).replace('</testsuite>', ''), 'host.status': '0' },
    suites: ['host'],
    line: '0 passed, 1 failed',
    code: 1,
  },
  {
    name: 'success false with no failed test (an error outside any test)',
    files: { 'client.json': vitest({ 'client/a.test.ts': [['a', 'passed']] }, { success: false }), 'client.status': '1' },
    suites: ['client'],
    line: '1 passed, 1 failed',
    code: 1,
  },
  {
    name: 'Vitest skip and todo each count as failed',
    files: {
      'client.json': vitest({ 'client/a.test.ts': [['a', 'passed'], ['b', 'skipped'], ['c', 'todo'], ['d', 'pending']] }),
      'client.status': '0',
    },
    suites: ['client'],
    line: '1 passed, 3 failed',
    code: 1,
  },
  {
    name: 'GoogleTest DISABLED_ and GTEST_SKIP each count as failed',
    files: { 'host.xml': junit([['A.One', 'pass'], ['A.Off', 'disabled'], ['A.Skips', 'notrun']]), 'host.status': '0' },
    suites: ['host'],
    line: '1 passed, 2 failed',
    code: 1,
  },
  {
    name: 'a skip on the allow-list passes',
    files: {
      'client.json': vitest({ 'client/a.test.ts': [['a', 'passed'], ['g b', 'skipped']] }),
      'client.status': '0',
      'allowed.txt': '# why each may stay\nclient: client/a.test.ts > g b  # needs a GPU\n',
    },
    suites: ['client'],
    line: '1 passed, 0 failed',
    code: 0,
  },
  {
    name: 'an allow-list entry without its reason',
    files: { 'client.json': ok, 'client.status': '0', 'allowed.txt': 'client: client/a.test.ts > b\n' },
    suites: ['client'],
    line: '2 passed, 1 failed',
    code: 1,
  },
  {
    // What Vitest writes for a committed .only under --allowOnly=false.
    name: 'a committed .only',
    files: {
      'client.json': vitest({ 'client/a.test.ts': [['only one', 'failed'], ['the rest', 'skipped']] }),
      'client.status': '1',
    },
    suites: ['client'],
    line: '0 passed, 2 failed',
    code: 1,
  },
  {
    name: 'a failed build',
    files: { 'build.status': '2' },
    suites: [],
    line: '0 passed, 1 failed',
    code: 1,
  },
];

for (const c of cases) {
  test(c.name, () => {
    const dir = mkdtempSync(path.join(tmpdir(), 'test-summary-'));
    try {
      for (const [name, text] of Object.entries(c.files)) writeFileSync(path.join(dir, name), text);
      const run = spawnSync(
        process.execPath,
        [summary, '--allowed-skips', path.join(dir, 'allowed.txt'), dir, ...c.suites],
        { encoding: 'utf8' },
      );
      const lines = run.stdout.trimEnd().split('\n');
      assert.equal(lines.at(-1), c.line, run.stdout + run.stderr);
      assert.equal(run.status, c.code);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
}

test('the totals tell tests from lint files and sanitizer re-runs', () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'test-summary-'));
  try {
    const files = {
      'client.json': ok,
      'host.xml': junit([['A.One', 'pass']]),
      'host-sanitizers.xml': junit([['A.One', 'pass']]),
      'client-lint.xml': junit([['a.ts', 'pass'], ['b.ts', 'pass']]),
      'e2e-lint.xml': junit([['c.ts', 'pass']]),
    };
    for (const [name, text] of Object.entries(files)) {
      writeFileSync(path.join(dir, name), text);
      writeFileSync(path.join(dir, name.replace(/\.\w+$/, '.status')), '0');
    }
    const suites = ['client', 'host', 'host-sanitizers', 'client-lint', 'e2e-lint'];
    const run = spawnSync(process.execPath, [summary, dir, ...suites], { encoding: 'utf8' });
    const lines = run.stdout.trimEnd().split('\n');
    assert.deepEqual(lines.slice(-2), ['  passed: 3 tests, 1 sanitizer re-runs, 3 lint files', '7 passed, 0 failed']);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
