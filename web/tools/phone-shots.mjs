// Screenshots of the game played with a finger on a phone: Debian's Chromium (headless) with a
// 390 x 844 viewport at a device pixel ratio of 3 and touch emulation plays the shipped scripts'
// taps, presses, moves and drags as real touches (the DevTools protocol's touch input), each when
// the game's clock reaches its time, and saves PNG screenshots of the page (1170 x 2532 pixels).
//   node tools/phone-shots.mjs OUTPUT_FOLDER     (after scripts/web.sh --build-only)
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { canvasPoint, clockReaches, launch, repository, serve, trace } from '../test/support/browser.mjs';

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// What each visit plays (a shipped script, up to `until` seconds) and the shots it takes on the
// way: [seconds, file, what the page must show first].
const visits = [
  { script: 'dress-up.txt', until: 42.4, shots: [
    [10.6, 'phone-title.png'],
    [13.6, 'phone-levels.png'],
    [40.0, 'phone-dressup.png'],
    [42.4, 'phone-dressup-photo.png', '#photo:not([hidden])'],
  ] },
  { script: 'spa-treatment.txt', until: 31.0, shots: [[31.0, 'phone-spa.png']] },
  { script: 'makeup.txt', until: 32.6, shots: [[32.6, 'phone-makeup.png']] },
];

// The finger's part of a script: { time, kind: down | move | up, x, y }, drags made into a down,
// a move a frame and an up, in time order.
function touches(text) {
  const events = [];
  for (const line of text.split('\n')) {
    const w = line.trim().split(/\s+/);
    if (w[0] !== 'at') continue;
    const [time, kind, ...rest] = [Number(w[1]), w[2], ...w.slice(3).map(Number)];
    if (kind === 'tap') {
      events.push({ time, kind: 'down', x: rest[0], y: rest[1] }, { time: time + 1 / 60, kind: 'up', x: rest[0], y: rest[1] });
    } else if (kind === 'down' || kind === 'move' || kind === 'up') {
      events.push({ time, kind, x: rest[0], y: rest[1] });
    } else if (kind === 'drag') {
      const [x1, y1, x2, y2, seconds] = rest;
      const frames = Math.round(seconds * 60);
      events.push({ time, kind: 'down', x: x1, y: y1 });
      for (let f = 1; f <= frames; ++f) {
        events.push({ time: time + f / 60, kind: 'move', x: x1 + ((x2 - x1) * f) / frames, y: y1 + ((y2 - y1) * f) / frames });
      }
      events.push({ time: time + seconds + 1 / 60, kind: 'up', x: x2, y: y2 });
    }
  }
  return events.sort((a, b) => a.time - b.time);
}

async function play(browser, server, folder, visit) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  trace(page);
  const session = await page.createCDPSession();
  await page.goto(server.url + '?trace&seed=1');
  const fingers = touches(readFileSync(join(repository, 'desktop/scripts', visit.script), 'utf8'))
    .filter((e) => e.time < visit.until);
  const shots = [...visit.shots];
  for (const event of [...fingers, { time: visit.until, kind: 'end' }]) {
    while (shots.length && shots[0][0] <= event.time) {
      const [time, file, awaited] = shots.shift();
      await clockReaches(page, time);
      if (awaited) await page.waitForSelector(awaited, { timeout: 10000 });
      writeFileSync(join(folder, file), await page.screenshot({ type: 'png' }));
      console.log(`${file}: ${visit.script} at ${time} s`);
    }
    if (event.kind === 'end') break;
    await clockReaches(page, event.time);
    const point = await canvasPoint(page, event.x, event.y);
    const type = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' }[event.kind];
    await session.send('Input.dispatchTouchEvent', { type, touchPoints: event.kind === 'up' ? [] : [point] });
  }
  await context.close();
}

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node tools/phone-shots.mjs OUTPUT_FOLDER');
  process.exit(2);
}
mkdirSync(folder, { recursive: true });
const browser = await launch();
const server = await serve();
try {
  for (const visit of visits) await play(browser, server, folder, visit);
} finally {
  await browser.close();
  await server.close();
}
