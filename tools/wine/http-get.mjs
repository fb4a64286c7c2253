// node http-get.mjs <url> <body-file> <headers-file>
// One GET without following redirects; prints the status, or 000 when the
// request fails (refused, timed out). Saves the body and "Name: value" headers.
import { writeFileSync } from 'node:fs';

const [url, bodyFile, headersFile] = process.argv.slice(2);
try {
  const response = await fetch(url, { redirect: 'manual', signal: AbortSignal.timeout(10_000) });
  writeFileSync(bodyFile, Buffer.from(await response.arrayBuffer()));
  writeFileSync(headersFile, [...response.headers].map(([name, value]) => `${name}: ${value}\n`).join(''));
  process.stdout.write(String(response.status));
} catch {
  process.stdout.write('000');
}
