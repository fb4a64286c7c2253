// node http-keepalive.mjs <origin> <path>=<file> [<path>=<file> ...]
// GETs the paths one after another over a single kept-alive connection and
// compares each body with its file byte for byte. Prints "ok" and exits 0, or
// prints what went wrong and exits 1.
import http from 'node:http';
import { readFileSync } from 'node:fs';

const [origin, ...pairs] = process.argv.slice(2);
const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });

function get(url) {
  return new Promise((resolve, reject) => {
    const req = http.get(url, { agent, timeout: 10_000 }, (res) => {
      const chunks = [];
      res.on('data', (chunk) => chunks.push(chunk));
      res.on('end', () =>
        resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks), req, socket: req.socket }),
      );
      res.on('error', reject);
    });
    req.on('timeout', () => req.destroy(new Error('no answer within 10 s')));
    req.on('error', reject);
  });
}

function firstDifference(a, b) {
  const n = Math.min(a.length, b.length);
  for (let i = 0; i < n; i += 1) if (a[i] !== b[i]) return i;
  return n;
}

async function main() {
  let socket = null;
  for (const [i, pair] of pairs.entries()) {
    const cut = pair.indexOf('=');
    const path = pair.slice(0, cut);
    const expected = readFileSync(pair.slice(cut + 1));
    const res = await get(`${origin}${path}`);
    if (res.status !== 200) return `${path}: status ${res.status}`;
    if (!res.body.equals(expected)) {
      return `${path}: ${res.body.length} bytes where ${expected.length} were expected, first difference at byte ${firstDifference(res.body, expected)}`;
    }
    if (i === 0) socket = res.socket;
    else if (res.socket !== socket || !res.req.reusedSocket) return `${path}: not sent on the first request's connection`;
    if (i < pairs.length - 1 && /close/i.test(res.headers.connection ?? '')) return `${path}: the server closed the connection`;
  }
  return 'ok';
}

let result;
try {
  result = await main();
} catch (err) {
  result = `request failed: ${err.message}`;
}
agent.destroy();
console.log(result);
process.exit(result === 'ok' ? 0 : 1);
