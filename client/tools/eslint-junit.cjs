// ESLint formatter writing JUnit XML: one test case per linted file, failed when
// the file has any error or warning (the lint runs with --max-warnings=0), so the
// test summary counts lint problems like failed tests.
const path = require('node:path');

function escapeXml(text) {
  return String(text)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&apos;')
    // Control characters other than tab and line breaks are not allowed in XML 1.0.
    // eslint-disable-next-line no-control-regex -- matching them is the point
    .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f]/g, '');
}

module.exports = function formatJunit(results, context) {
  const cwd = (context && context.cwd) || process.cwd();
  let failures = 0;
  const cases = results.map((result) => {
    const name = path.relative(cwd, result.filePath).split(path.sep).join('/');
    const messages = result.messages;
    if (messages.length === 0) return `    <testcase classname="eslint" name="${escapeXml(name)}" time="0"/>`;
    failures += 1;
    const lines = messages.map((m) => {
      const where = m.line ? `${name}:${m.line}:${m.column ?? 0}` : name;
      const kind = m.fatal || m.severity === 2 ? 'error' : 'warning';
      return `${where} ${kind} ${m.message}${m.ruleId ? ` (${m.ruleId})` : ''}`;
    });
    const summary = `${result.errorCount} error(s), ${result.warningCount} warning(s)`;
    return [
      `    <testcase classname="eslint" name="${escapeXml(name)}" time="0">`,
      `      <failure message="${escapeXml(summary)}">${escapeXml(lines.join('\n'))}</failure>`,
      '    </testcase>',
    ].join('\n');
  });
  return [
    '<?xml version="1.0" encoding="utf-8"?>',
    '<testsuites>',
    `  <testsuite name="eslint" tests="${results.length}" failures="${failures}" errors="0" skipped="0">`,
    ...cases,
    '  </testsuite>',
    '</testsuites>',
    '',
  ].join('\n');
};
