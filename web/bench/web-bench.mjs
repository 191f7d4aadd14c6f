// The web build's figures, measured in Debian's Chromium (headless, software WebGL) on this
// machine: the site's size, page load to the first drawn frame with a cold cache (median of 9),
// and frame times through the first-minute script (every screen) on a phone-sized page and on a
// page at the design size. Prints one line per figure; asserts nothing.
//   node bench/web-bench.mjs            (after scripts/web.sh --build-only)
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { launch, serve, site, trace } from '../test/support/browser.mjs';

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const design = { width: 768, height: 1024, deviceScaleFactor: 1 };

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

const browser = await launch();
const server = await serve();
try {
  console.log(`site: ${(bytesUnder(site) / 1e6).toFixed(2)} MB`);

  for (const [name, viewport] of [['phone 390x844 @3', phone], ['design 768x1024 @1', design]]) {
    const loads = [];
    for (let run = 0; run < 9; ++run) {
      // A context of its own has an empty cache.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      await page.goto(server.url);
      await page.waitForFunction(() => globalThis.quillabyPage?.firstFrameAt !== undefined, { timeout: 60000 });
      loads.push(await page.evaluate(() => globalThis.quillabyPage.firstFrameAt));
      await context.close();
    }
    console.log(`load to first frame, ${name}: median ${quantile(loads, 0.5).toFixed(0)} ms (${loads.map((l) => l.toFixed(0)).join(' ')})`);

    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      globalThis.quillabyFrames = [];
      const tick = (now) => {
        globalThis.quillabyFrames.push(now);
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    const lines = trace(page);
    await page.goto(server.url + '?script=first-minute.txt&seed=7');
    await lines.waitFor(/runner: the script has ended/, 150000);
    const stamps = await page.evaluate(() => globalThis.quillabyFrames);
    await context.close();
    const first = stamps.findIndex((s, i) => i > 0 && s > 2000);  // past the download
    const frames = stamps.slice(first).map((s, i, all) => (i ? s - all[i - 1] : 0)).slice(1);
    console.log(`frame time, first minute, ${name}: median ${quantile(frames, 0.5).toFixed(1)} ms, ` +
      `99th percentile ${quantile(frames, 0.99).toFixed(1)} ms, longest ${Math.max(...frames).toFixed(1)} ms, ${frames.length} frames`);
  }
} finally {
  await browser.close();
  await server.close();
}
