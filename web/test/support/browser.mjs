// What the browser tests share: the built site served on 127.0.0.1, Debian's Chromium started
// headless with software WebGL, the game's console trace, and real touches at design points.
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

export const repository = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../../..');
export const site = process.env.QUILLABY_SITE ?? join(repository, 'build/web/site');
export const DESIGN = { width: 768, height: 1024 };

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.txt': 'text/plain', '.png': 'image/png',
};

// Serves a folder on 127.0.0.1 (a free port); close() stops it.
export async function serve(folder = site) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = normalize(join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    const file = path.endsWith('/') ? join(path, 'index.html') : path;
    if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-store' });
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done)) };
}

// Chromium from QUILLABY_CHROMIUM, else the one on the PATH.
export function chromiumPath() {
  if (process.env.QUILLABY_CHROMIUM) return process.env.QUILLABY_CHROMIUM;
  const found = spawnSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' });
  if (found.status !== 0) throw new Error('no chromium on the PATH (set QUILLABY_CHROMIUM)');
  return found.stdout.trim();
}

// A fresh headless Chromium, its profile in a folder of its own that close() removes.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'quillaby-chromium-'));
  const args = [
    '--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
    '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    // Chrome's own policy on phones and desktops: no sound until the page has been activated (a
    // touch that ends, a click, a key). The laxer user-gesture-required lets WebAudio play at once.
    '--disable-sync', '--autoplay-policy=document-user-activation-required', `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The page's console lines as they arrive, and waiting for one that matches.
export function trace(page) {
  const lines = [];
  const waiting = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const w of [...waiting]) {
      if (w.pattern.test(text)) {
        waiting.splice(waiting.indexOf(w), 1);
        w.done(text);
      }
    }
  });
  return {
    lines,
    // The first line (seen already or to come) that matches, or an error after `ms`.
    waitFor(pattern, ms = 90000) {
      const seen = lines.find((l) => pattern.test(l));
      if (seen) return Promise.resolve(seen);
      return new Promise((done, fail) => {
        const entry = { pattern, done };
        waiting.push(entry);
        setTimeout(() => {
          if (waiting.includes(entry)) fail(new Error(`no console line like ${pattern} within ${ms} ms; last lines:\n${lines.slice(-15).join('\n')}`));
        }, ms);
      });
    },
  };
}

// The event lines of a trace, "[  12.017] scene: ..." as { time, text }.
export function eventLines(lines, kinds = ['scene:', 'audio:', 'host:']) {
  return lines
    .map((l) => /^\[\s*(\d+\.\d{3})\] (.*)$/.exec(l))
    .filter((m) => m && kinds.some((k) => m[2].startsWith(k)))
    .map((m) => ({ time: Number(m[1]), text: m[2] }));
}

// The value of `fn(...args)` in the page, evaluated as no user gesture: Puppeteer's own evaluate
// runs as one, and so activates the page, which lets it play sound before any touch.
const sessions = new WeakMap();
export async function evaluateQuietly(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true, userGesture: false,
  });
  if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

// Waits until the game's clock (published by the page in trace mode) reaches `seconds`. Asked
// from here: a page busy drawing starves polling inside it.
export async function clockReaches(page, seconds, ms = 120000) {
  const end = Date.now() + ms;
  for (;;) {
    const clock = await evaluateQuietly(page, () => globalThis.quillabyPage?.clock ?? 0);
    if (clock >= seconds) return clock;
    if (Date.now() > end) throw new Error(`the game's clock stayed at ${clock} s, short of ${seconds} s`);
    await new Promise((done) => setTimeout(done, 10));
  }
}

// The page's point (CSS pixels) of a design point (origin bottom-left) on the canvas.
export async function canvasPoint(page, x, y) {
  const box = await evaluateQuietly(page, () => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x / DESIGN.width) * box.width, y: box.top + (1 - y / DESIGN.height) * box.height };
}

// A real touch (the DevTools protocol's touch input) at a design point.
export async function touch(page, session, x, y) {
  const point = await canvasPoint(page, x, y);
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await evaluateQuietly(page, () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The taps of a shipped script, { time, x, y }, in order.
export function scriptTaps(text) {
  return text.split('\n')
    .map((l) => /^at\s+([\d.]+)\s+tap\s+(-?[\d.]+)\s+(-?[\d.]+)/.exec(l.trim()))
    .filter(Boolean)
    .map((m) => ({ time: Number(m[1]), x: Number(m[2]), y: Number(m[3]) }));
}
