// The web build's figures, measured in Debian's Chromium (headless, software WebGL) on this
// machine: the site's size, page load to the first drawn frame with a cold cache (median of 9),
// frame times through the first-minute script (every screen) on a phone-sized page and on a
// page at the design size, and the same frame times of the bare SDL page (web/bench/bare/, no
// game) drawing as many sprites as the game draws. Prints one line per figure, with the machine's
// load average, and for the game the frames over 33 ms in each part of the visit (a scene change's
// transition, or the scene on screen); asserts nothing.
//   node bench/web-bench.mjs [--runs N] [--sprites N] [--frames-only] [--page phone|design]
// (after scripts/web.sh --build-only). --runs: frame-time runs per page (the median run is
// reported, 3 by default); --sprites: the bare page's count; --frames-only: no size or load;
// --page: one page size only.
import { readdirSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { eventLines, launch, repository, serve, site, trace } from '../test/support/browser.mjs';

const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '3' },
    // The game's quads a frame on its busiest screen, the spa's play area (the title draws 9,
    // level selection 20, the makeup 22, the dress-up 27).
    sprites: { type: 'string', default: '40' },
    'frames-only': { type: 'boolean', default: false },
    // One page size only: phone or design.
    page: { type: 'string' },
  },
});
const runs = Math.max(1, Number(options.runs));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const design = { width: 768, height: 1024, deviceScaleFactor: 1 };
const bareSite = join(repository, 'build/web/bench-bare');
const BARE_SECONDS = 30;

function bytesUnder(folder) {
  return readdirSync(folder).reduce((sum, name) => {
    const path = join(folder, name);
    const s = statSync(path);
    return sum + (s.isDirectory() ? bytesUnder(path) : s.size);
  }, 0);
}

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');

// A page of its own (an empty cache) that records every animation frame's time and the game's
// clock as the frame found it (the clock of the last frame the game drew, in trace mode).
async function framedPage(browser, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    globalThis.quillabyFrames = [];
    globalThis.quillabyClocks = [];
    const tick = (now) => {
      globalThis.quillabyFrames.push(now);
      globalThis.quillabyClocks.push(globalThis.quillabyPage?.clock ?? -1);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  return { context, page };
}

// The frame times (ms) of the frames after `from` (ms after the page's start); with `clocks`, each
// time's frame's game clock in `clocks.of`.
async function frameTimes(page, from) {
  const { stamps, clocks } = await page.evaluate(() => ({ stamps: globalThis.quillabyFrames, clocks: globalThis.quillabyClocks }));
  const first = stamps.findIndex((s, i) => i > 0 && s > from);
  const times = stamps.slice(first).map((s, i, all) => (i ? s - all[i - 1] : 0)).slice(1);
  // A frame's time ends at the next stamp, which holds the clock of the frame the game drew in it.
  times.clocks = clocks.slice(first + 1);
  return times;
}

// The part of the visit each game clock lies in: a transition's seconds after a scene change
// that plays one ("transition PageTurnBackward"), else the scene on screen ("scene TitleScene").
function partsOf(lines) {
  const changes = eventLines(lines, ['scene:']).map(({ time, text }) => {
    const [, scene, kind, seconds] = text.split(' ');
    return { time, scene, kind, seconds: Number(seconds ?? 0) };
  });
  return (clock) => {
    const last = changes.findLast((c) => c.time <= clock + 1e-6);
    if (!last) return 'before the first scene';
    return clock < last.time + last.seconds ? `transition ${last.kind}` : `scene ${last.scene}`;
  };
}

// The game through the first minute (past the download); `frames.parts` names each frame's part.
async function gameFrames(browser, server, viewport) {
  const { context, page } = await framedPage(browser, viewport);
  const lines = trace(page);
  await page.goto(server.url + '?script=first-minute.txt&seed=7');
  await lines.waitFor(/runner: the script has ended/, 300000);
  const start = await page.evaluate(() => globalThis.quillabyPage.firstFrameAt);
  const frames = await frameTimes(page, start);
  const partOf = partsOf(lines.lines);
  frames.parts = frames.clocks.map(partOf);
  await context.close();
  return frames;
}

// Frames over 33 ms of each part, as "part over/frames".
function slowFramesByPart(frames) {
  const parts = new Map();
  frames.forEach((f, i) => {
    const counted = parts.get(frames.parts[i]) ?? { over: 0, all: 0 };
    counted.all += 1;
    counted.over += f > 33 ? 1 : 0;
    parts.set(frames.parts[i], counted);
  });
  return [...parts].map(([part, { over, all }]) => `${part} ${over}/${all}`).join(', ');
}

// The bare page for BARE_SECONDS after its first frame.
async function bareFrames(browser, server, viewport, sprites) {
  const { context, page } = await framedPage(browser, viewport);
  const lines = trace(page);
  await page.goto(`${server.url}?sprites=${sprites}`);
  await lines.waitFor(/^bare: \d+ sprites/, 60000);
  await page.waitForFunction(() => globalThis.bareFirstFrameAt !== undefined, { timeout: 60000 });
  const start = await page.evaluate(() => globalThis.bareFirstFrameAt);
  await page.waitForFunction((s) => performance.now() > s, { timeout: 120000, polling: 500 }, start + BARE_SECONDS * 1000);
  const frames = await frameTimes(page, start);
  await context.close();
  return frames;
}

// The median run of `measure` by its 99th percentile, as one line.
async function report(name, measure) {
  const measured = [];
  for (let run = 0; run < runs; ++run) {
    const frames = await measure();
    measured.push({ frames, median: quantile(frames, 0.5), p99: quantile(frames, 0.99) });
  }
  measured.sort((a, b) => a.p99 - b.p99);
  const { frames, median, p99 } = measured[Math.floor(measured.length / 2)];
  console.log(`frame time, ${name}: median ${median.toFixed(1)} ms, 99th percentile ${p99.toFixed(1)} ms, ` +
    `longest ${Math.max(...frames).toFixed(1)} ms, ${frames.length} frames; ` +
    `over 33 ms: ${frames.filter((f) => f > 33).length} (99th percentiles of the ${runs} runs: ` +
    `${measured.map((m) => m.p99.toFixed(1)).join(' ')}); load average ${load()}`);
  if (frames.parts) console.log(`  over 33 ms by part: ${slowFramesByPart(frames)}`);
}

const browser = await launch();
const server = await serve();
const bare = await serve(bareSite);
try {
  console.log(`load average at the start: ${load()}`);
  if (!options['frames-only']) console.log(`site: ${(bytesUnder(site) / 1e6).toFixed(2)} MB`);

  const pages = [['phone', 'phone 390x844 @3', phone], ['design', 'design 768x1024 @1', design]];
  for (const [, name, viewport] of pages.filter(([key]) => !options.page || key === options.page)) {
    if (!options['frames-only']) {
      const loads = [];
      for (let run = 0; run < 9; ++run) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(viewport);
        await page.goto(server.url);
        await page.waitForFunction(() => globalThis.quillabyPage?.firstFrameAt !== undefined, { timeout: 60000 });
        loads.push(await page.evaluate(() => globalThis.quillabyPage.firstFrameAt));
        await context.close();
      }
      console.log(`load to first frame, ${name}: median ${quantile(loads, 0.5).toFixed(0)} ms (${loads.map((l) => l.toFixed(0)).join(' ')})`);
    }
    await report(`first minute, ${name}`, () => gameFrames(browser, server, viewport));
    await report(`bare SDL page, ${options.sprites} sprites, ${BARE_SECONDS} s, ${name}`,
      () => bareFrames(browser, bare, viewport, options.sprites));
  }
} finally {
  await browser.close();
  await server.close();
  await bare.close();
}
