// The game in a real browser: Debian's Chromium, headless, with software WebGL, driven through
// the DevTools protocol. Needs the built site (scripts/web.sh --build-only) and the desktop
// build's `quillaby` (the headless runner the browser's trace is compared with).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  clockReaches, evaluateQuietly, eventLines, launch, repository, scriptTaps, serve, site, touch, trace,
} from './support/browser.mjs';

const runner = process.env.QUILLABY_RUNNER ?? join(repository, 'build/default/desktop/quillaby');
const shippedScript = (name) => readFileSync(join(repository, 'desktop/scripts', name), 'utf8');
const FRAME = 1 / 60;
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The headless runner's trace of a script file: every line it printed. It writes (the photo,
// say) only into a data folder of its own, never the player's.
function headless(scriptFile, seed, extra = []) {
  const data = mkdtempSync(join(tmpdir(), 'quillaby-data-'));
  try {
    const run = spawnSync(runner, ['--headless', '--script', scriptFile, '--seed', String(seed), '--data', data, ...extra], {
      encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' },
    });
    assert.equal(run.status, 0, run.stderr);
    return run.stdout.split('\n');
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// A copy of the site to change for one test; gone after.
function siteCopy() {
  const folder = mkdtempSync(join(tmpdir(), 'quillaby-site-'));
  cpSync(site, folder, { recursive: true });
  return folder;
}

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A page of its own (its own storage), optionally with the page's host replaced before it loads.
async function openPage({ host, viewport } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (viewport) await page.setViewport(viewport);
  if (host !== undefined) await page.evaluateOnNewDocument((h) => { globalThis.quillabyHost = h; }, host);
  const lines = trace(page);
  return { context, page, lines };
}

describe('scripts in the browser', () => {
  test('the first minute gives the headless runner\'s scene, audio and host lines at its times', async (t) => {
    const expected = eventLines(headless(join(repository, 'desktop/scripts/first-minute.txt'), 7));
    // No host methods, as headless has no Java VM: every call is missing in both.
    const { context, page, lines } = await openPage({ host: {} });
    await page.goto(server.url + '?script=first-minute.txt&seed=7');
    // A scripted page plays a frame a 60th of a second: a machine drawing 20 frames a second
    // takes three minutes for the script's one.
    await lines.waitFor(/runner: the script has ended/, 400000);
    const seen = eventLines(lines.lines);
    await context.close();
    assert.deepEqual(seen.map((e) => e.text), expected.map((e) => e.text));
    // The page plays the script in game time, as the runner does: however long the browser's
    // frames take (decodes, screens built, a busy machine), every line keeps its time.
    const late = seen.filter((e, i) => Math.abs(e.time - expected[i].time) > 2 * FRAME + 1e-6);
    t.diagnostic(`${seen.length - late.length} of ${seen.length} lines within two frames`);
    assert.deepEqual(late.map((e) => `${e.text} at ${e.time} s, headless ${expected[seen.indexOf(e)].time} s`), []);
  });
});

describe('a finger on a phone', () => {

  // Plays the taps of a shipped script before `until` as real touches and returns the scene and
  // sound lines up to then, with the headless runner's for the same touches, and the state of the
  // page's sound before the first touch and just after it. A finger lands when it can, later than
  // asked on a busy machine, so the taps are not timed by the script's clock alone: each waits its
  // script's distance after the game got the one before (a look locks input for a second after
  // the finger lifts, and the next tap comes 1.2 s after it), and the runner plays each touch's
  // down and up at the game times the page received them. `late` holds taps (by their script
  // time) to land that many seconds late on purpose, as a loaded machine's finger does.
  async function playByTouch(page, lines, script, until, late = {}) {
    const taps = scriptTaps(shippedScript(script)).filter((t) => t.time < until);
    const session = await page.createCDPSession();
    await page.evaluateOnNewDocument(recordTouchTimes);
    await page.goto(server.url + '?trace&seed=1');
    const sound = [];
    const received = [];
    // The script's tap lifts a frame after it lands; the next touch keeps its distance from then.
    const due = (time, i) => (i === 0 ? time : Math.max(time, received[i - 1].up + time - taps[i - 1].time - FRAME));
    for (const [i, tap] of taps.entries()) {
      await clockReaches(page, due(tap.time, i) + (late[tap.time] ?? 0));
      if (i === 0) sound.push(await soundState(page, 'suspended'));
      await touch(page, session, tap.x, tap.y);
      received.push(await touchReceived(page, i));
      if (i === 0) sound.push(await soundState(page, 'running'));
    }
    const end = due(until, taps.length);
    await clockReaches(page, end);
    const folder = mkdtempSync(join(tmpdir(), 'quillaby-taps-'));
    const asReceived = join(folder, 'taps.txt');
    writeFileSync(asReceived, taps.map((t, i) => `at ${received[i].down} down ${t.x} ${t.y}\nat ${received[i].up} up ${t.x} ${t.y}\n`)
      .join('') + `at ${end} quit\n`);
    const kinds = ['scene:', 'audio: effect'];
    const expected = eventLines(headless(asReceived, 1), kinds);
    rmSync(folder, { recursive: true, force: true });
    // A cheer is drawn at random, and the random source also moves the particles every frame:
    // the page's frames are not the runner's, so which cheer comes may differ.
    const cheer = (e) => e.text.replace(/^audio: effect (pretty|ohwow|Perfect)\.mp3/, 'audio: effect (a cheer)');
    const seen = eventLines(lines.lines, kinds).filter((e) => e.time <= end);
    return { seen: seen.map(cheer), expected: expected.map(cheer), sound };
  }

  // In the page, before the game's own listeners: the game's clock when each touch starts and
  // ends. The game takes the touch at its next frame, in the state of the frame whose clock this
  // is: the runner's touch at that time.
  function recordTouchTimes() {
    globalThis.touchTimes = [];
    for (const kind of ['touchstart', 'touchend']) {
      addEventListener(kind, () => globalThis.touchTimes.push({ kind, clock: globalThis.quillabyPage?.clock ?? 0 }), true);
    }
  }

  // The game times of the `i`th touch's start and end, once the page has seen both.
  async function touchReceived(page, i) {
    const end = Date.now() + 10000;
    for (;;) {
      const times = await evaluateQuietly(page, () => globalThis.touchTimes);
      if (times.length >= 2 * (i + 1)) {
        const [down, up] = times.slice(2 * i, 2 * i + 2);
        assert.deepEqual([down.kind, up.kind], ['touchstart', 'touchend']);
        return { down: down.clock, up: up.clock };
      }
      if (Date.now() > end) throw new Error(`the page saw ${times.length} touch events, not ${2 * (i + 1)}`);
      await new Promise((done) => setTimeout(done, 10));
    }
  }

  // The state of the page's sound once it is `awaited`, or as it is after a few seconds: a
  // resume takes a moment.
  async function soundState(page, awaited) {
    const end = Date.now() + 5000;
    for (;;) {
      const state = await evaluateQuietly(page, () => Module.SDL2?.audioContext?.state);
      if (state === awaited || Date.now() > end) return state;
      await new Promise((done) => setTimeout(done, 20));
    }
  }

  test('the canvas fills the phone\'s width at 3:4 and at the device\'s pixels', async () => {
    const { context, page, lines } = await openPage({ viewport: phone });
    await page.goto(server.url);
    await page.waitForFunction(() => globalThis.quillabyPage?.firstFrameAt !== undefined, { timeout: 60000 });
    const box = await page.$eval('#canvas', (c) => ({ css: c.getBoundingClientRect().toJSON(), width: c.width, height: c.height }));
    await context.close();
    assert.equal(Math.round(box.css.width), 390);
    assert.equal(Math.round(box.css.height), 520);
    assert.equal(Math.round(box.css.top), (844 - 520) / 2);
    assert.deepEqual([box.width, box.height], [390 * 3, 520 * 3]);
    assert.ok(!lines.lines.some((l) => /could not|cannot/.test(l)), lines.lines.join('\n'));
  });

  // The makeup's category tap 0.2 s after the strip's arrow lands half a second late: the arrow
  // of the panel, due 1.2 s after it, would meet the lock it sets.
  for (const [script, until, area, late] of [
    ['spa-treatment.txt', 18, 'spa', {}],
    ['makeup.txt', 33, 'makeup, and its looks applied,', { 24.4: 0.5 }],
  ]) {
    test(`touches open the ${area} as the script does headless`, async () => {
      const { context, page, lines } = await openPage({ viewport: phone });
      const { seen, expected, sound } = await playByTouch(page, lines, script, until, late);
      await context.close();
      assert.deepEqual(seen, expected);
      // The browser holds sound back until the page is activated, which a touch does as it ends:
      // the page resumes the sound then. SDL's own resume (Emscripten's) listens for the touch's
      // start, before the activation, and is refused.
      assert.deepEqual(sound, ['suspended', 'running'], 'the sound starts with the first touch');
    });
  }

  test('touches dress up and take the photo; it is in IndexedDB and still there after a reload', async () => {
    const { context, page, lines } = await openPage({ viewport: phone });
    const { seen, expected } = await playByTouch(page, lines, 'dress-up.txt', 45.5);
    assert.deepEqual(seen, expected);
    await page.waitForSelector('#photo:not([hidden])', { timeout: 10000 });
    const stored = () => page.evaluate(() => new Promise((done, fail) => {
      const open = indexedDB.open('/data');
      open.onerror = () => fail(open.error);
      open.onsuccess = () => {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/Image_Save.png');
        get.onsuccess = () => done(get.result ? Array.from(get.result.contents.slice(0, 8), (b) => b & 255) : null);
        get.onerror = () => fail(get.error);
      };
    }));
    await page.waitForFunction(() => (globalThis.quillabyPage?.stored ?? 0) > 0, { timeout: 10000 });
    const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
    assert.deepEqual(await stored(), png);
    await page.reload();
    await page.waitForFunction(() => globalThis.quillabyPage?.firstFrameAt !== undefined, { timeout: 60000 });
    const kept = await page.evaluate(() => Array.from(Module.quillabyReadFile('/data/Image_Save.png')?.slice(0, 8) ?? []));
    const offered = await page.$eval('#photo', (a) => !a.hidden && a.href.startsWith('blob:'));
    await context.close();
    assert.deepEqual(kept, png);
    assert.ok(offered, 'the photo is offered for download after the reload');
  });
});

describe('the page hidden and shown', () => {
  test('sends the game to the background, nothing moves while hidden, and brings it back', async () => {
    const { context, page, lines } = await openPage();
    await page.goto(server.url + '?trace&seed=1');
    await clockReaches(page, 11);
    // Another tab in front hides this one, as switching apps does on a phone.
    const other = await context.newPage();
    await other.bringToFront();
    await lines.waitFor(/log: the page is hidden: the game goes to the background/, 10000);
    const hiddenAt = await page.evaluate(() => globalThis.quillabyPage.clock);
    await other.evaluate(() => new Promise((done) => {
      let frames = 0;
      const next = () => (++frames === 60 ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }));
    const stillAt = await page.evaluate(() => globalThis.quillabyPage.clock);
    await page.bringToFront();
    await lines.waitFor(/log: the page is shown: the game comes back to the foreground/, 10000);
    await page.waitForFunction((t) => globalThis.quillabyPage.clock > t, { timeout: 10000 }, stillAt);
    const backAt = await page.evaluate(() => globalThis.quillabyPage.clock);
    await context.close();
    assert.equal(stillAt, hiddenAt, 'the clock stood still while the page was hidden');
    assert.ok(backAt - stillAt < 6 * FRAME, `back from the background the game goes on from where it stopped (${backAt - stillAt} s)`);
  });
});

describe('the back key', () => {
  test('the browser\'s back button and Escape reach the game as its back key, and the page stays', async () => {
    const { context, page, lines } = await openPage();
    await page.goto(server.url + '?trace&seed=1');
    // On the loading screen the back key asks the host for its exit dialog.
    await clockReaches(page, 1);
    await page.goBack();
    await lines.waitFor(/host: extiDialog found/, 10000);
    await page.keyboard.press('Escape');
    await clockReaches(page, 3);
    const asked = lines.lines.filter((l) => /host: extiDialog/.test(l)).length;
    const url = page.url();
    await context.close();
    assert.equal(asked, 2);
    assert.equal(url, server.url + '?trace&seed=1');
  });
});

// The mean absolute difference (0 to 1) of the colours of a PNG in the page's data folder and
// another PNG (base64), both 768 x 1024, computed in the page.
function differenceFromShot(page, file, otherPng) {
  return page.evaluate(async (file, other) => {
    const pixels = async (blob) => {
      const image = await createImageBitmap(blob);
      const c = new OffscreenCanvas(768, 1024);
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0, 768, 1024);
      return g.getImageData(0, 0, 768, 1024).data;
    };
    const a = await pixels(new Blob([Module.quillabyReadFile(file)], { type: 'image/png' }));
    const b = await pixels(await (await fetch('data:image/png;base64,' + other)).blob());
    let sum = 0;
    for (let i = 0; i < a.length; i += 4) {
      for (let k = 0; k < 3; ++k) sum += Math.abs(a[i + k] - b[i + k]);
    }
    return sum / (768 * 1024 * 3 * 255);
  }, file, otherPng);
}

describe('drawing', () => {
  test('the spa\'s first frame matches the headless software shot of the same moment', async (t) => {
    // The spa is on screen and still from about 17.6 s; both shots at 18.
    const script = 'at 11.0 tap 448 587\nat 14.0 tap 170 692\nat 18.0 shot spa-first.png\nat 18.1 quit\n';
    const folder = siteCopy();
    const shots = mkdtempSync(join(tmpdir(), 'quillaby-shots-'));
    try {
      writeFileSync(join(folder, 'scripts/spa-first.txt'), script);
      writeFileSync(join(shots, 'spa-first.txt'), script);
      headless(join(shots, 'spa-first.txt'), 1, ['--shots', shots]);
      const headlessPng = readFileSync(join(shots, 'spa-first.png')).toString('base64');
      const copy = await serve(folder);
      // A window the canvas fills at the design size: the two shots compare pixel for pixel.
      const { context, page, lines } = await openPage({ viewport: { width: 768, height: 1024 } });
      await page.goto(copy.url + '?script=spa-first.txt&seed=1');
      await lines.waitFor(/shot: \/data\/spa-first.png$/, 150000);
      const own = await page.evaluate(() => Array.from(Module.quillabyReadFile('/data/spa-first.png')));
      if (process.env.QUILLABY_KEEP_SHOTS) writeFileSync(join(process.env.QUILLABY_KEEP_SHOTS, 'browser-spa.png'), Buffer.from(own));
      if (process.env.QUILLABY_KEEP_SHOTS) cpSync(join(shots, 'spa-first.png'), join(process.env.QUILLABY_KEEP_SHOTS, 'headless-spa.png'));
      const difference = await differenceFromShot(page, '/data/spa-first.png', headlessPng);
      await context.close();
      await copy.close();
      t.diagnostic(`mean absolute difference ${(difference * 100).toFixed(2)} %`);
      assert.ok(difference < 0.02, `mean absolute difference ${(difference * 100).toFixed(2)} %`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
      rmSync(shots, { recursive: true, force: true });
    }
  });

  test('a still scene is not drawn again, and the canvas keeps showing it', async (t) => {
    // The spa stands still from about 17.6 s; the shot at 18 draws and presents a frame.
    const script = 'at 11.0 tap 448 587\nat 14.0 tap 170 692\nat 18.0 shot still.png\nat 60.0 quit\n';
    const folder = siteCopy();
    try {
      writeFileSync(join(folder, 'scripts/still.txt'), script);
      const copy = await serve(folder);
      const { context, page, lines } = await openPage({ viewport: { width: 768, height: 1024 } });
      // Every animation frame: the game's clock, and whether the canvas was drawn on.
      await page.evaluateOnNewDocument(() => {
        globalThis.canvasFrames = [];
        let drew = false;
        const gl = WebGLRenderingContext.prototype;
        for (const name of ['clear', 'drawArrays', 'drawElements']) {
          const call = gl[name];
          gl[name] = function (...args) {
            if (this.getParameter(this.FRAMEBUFFER_BINDING) === null) drew = true;
            return call.apply(this, args);
          };
        }
        const tick = () => {
          globalThis.canvasFrames.push({ clock: globalThis.quillabyPage?.clock ?? 0, drew });
          drew = false;
          requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
      });
      await page.goto(copy.url + '?script=still.txt&seed=1');
      await lines.waitFor(/shot: \/data\/still.png$/, 150000);
      await clockReaches(page, 19.5, 150000);
      const frames = (await page.evaluate(() => globalThis.canvasFrames)).filter((f) => f.clock > 18.05 && f.clock <= 19.5);
      const shown = (await page.screenshot({ clip: { x: 0, y: 0, width: 768, height: 1024 } })).toString('base64');
      const difference = await differenceFromShot(page, '/data/still.png', shown);
      await context.close();
      await copy.close();
      const drawn = frames.filter((f) => f.drew).length;
      t.diagnostic(`${drawn} of ${frames.length} frames drawn; the page against the shot: ${(difference * 100).toFixed(3)} %`);
      assert.ok(frames.length > 30, `${frames.length} frames`);
      // The frame after the shot's is drawn once more: the shot is not counted as shown.
      assert.ok(drawn <= 1, `${drawn} of ${frames.length} frames of a still scene drawn`);
      assert.ok(difference < 0.001, `the page shows the scene as the shot has it: difference ${(difference * 100).toFixed(3)} %`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('the canvas\'s WebGL context', () => {
  // One phone page through two transitions (the title to level selection to the spa), counting
  // the framebuffer checks that reach WebGL itself: each is a wait for the GPU process.
  let opened;
  let checks;
  before(async () => {
    opened = await openPage({ viewport: phone });
    await opened.page.evaluateOnNewDocument(() => {
      const check = WebGLRenderingContext.prototype.checkFramebufferStatus;
      globalThis.gpuFramebufferChecks = 0;
      WebGLRenderingContext.prototype.checkFramebufferStatus = function (target) {
        globalThis.gpuFramebufferChecks += 1;
        return check.call(this, target);
      };
    });
    await opened.page.goto(server.url + '?script=spa-treatment.txt&seed=1');
    await opened.page.waitForFunction(() => globalThis.quillabyPage?.firstFrameAt !== undefined, { timeout: 60000 });
    const atLaunch = await evaluateQuietly(opened.page, () => globalThis.gpuFramebufferChecks);
    await clockReaches(opened.page, 18);
    checks = (await evaluateQuietly(opened.page, () => globalThis.gpuFramebufferChecks)) - atLaunch;
  });
  after(() => opened?.context.close());

  test('the drawing buffer is opaque, one sample a pixel, without depth or stencil', async () => {
    const attributes = await evaluateQuietly(opened.page, () => Module.ctx.getContextAttributes());
    const { alpha, antialias, depth, stencil, preserveDrawingBuffer } = attributes;
    assert.deepEqual({ alpha, antialias, depth, stencil, preserveDrawingBuffer },
      { alpha: false, antialias: false, depth: false, stencil: false, preserveDrawingBuffer: false });
  });

  test('transitions draw their pictures without waiting for the GPU to check their framebuffers', async () => {
    const transitions = eventLines(opened.lines.lines, ['scene:']).filter((e) => !/ immediate$/.test(e.text));
    assert.ok(transitions.length >= 2, transitions.map((e) => e.text).join('\n'));
    // Each picture's framebuffer is found complete before the first frame; every transition frame
    // used to ask again for its pictures (91 waits in these two transitions).
    assert.ok(checks < 10, `${checks} framebuffer checks reached WebGL in ${transitions.length} transitions`);
  });

  test('a framebuffer made incomplete, or complete again, is answered as it is', async () => {
    const statuses = await evaluateQuietly(opened.page, () => {
      const gl = Module.ctx;
      const was = gl.getParameter(gl.FRAMEBUFFER_BINDING);
      const framebuffer = gl.createFramebuffer();
      const texture = gl.createTexture();
      const other = gl.createTexture();
      const image = (t, side) => {
        gl.bindTexture(gl.TEXTURE_2D, t);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, side, side, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      };
      const attach = (t) => gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, t, 0);
      const status = () => gl.checkFramebufferStatus(gl.FRAMEBUFFER);
      image(texture, 4);
      image(other, 8);
      gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
      const seen = [];
      for (const step of [
        () => attach(texture), () => {}, () => image(texture, 0), () => image(texture, 4), () => attach(null),
        () => attach(other), () => attach(texture), () => gl.deleteTexture(texture),
      ]) {
        step();
        seen.push(status());
      }
      gl.bindFramebuffer(gl.FRAMEBUFFER, was);
      gl.deleteFramebuffer(framebuffer);
      gl.deleteTexture(other);
      return seen;
    });
    const [complete, incompleteAttachment, missingAttachment] = [0x8cd5, 0x8cd6, 0x8cd7];
    assert.deepEqual(statuses, [
      complete, complete, incompleteAttachment, complete, missingAttachment, complete, complete, missingAttachment,
    ]);
  });
});

describe('bad input', () => {
  test('an asset package without one image: one log line, and the game goes on', async () => {
    const missing = 'title.png';
    const folder = siteCopy();
    try {
      const assets = join(repository, process.env.QUILLABY_ASSETS ?? 'build/default/assets');
      const packed = spawnSync(join(emscriptenRoot(), 'tools/file_packager'), [
        join(folder, 'quillaby-assets.data'), `--js-output=${join(folder, 'quillaby-assets.js')}`,
        '--preload', `${assets}@/assets`, '--exclude', `*/${missing}`,
      ], { encoding: 'utf8' });
      assert.equal(packed.status, 0, packed.stderr);
      const copy = await serve(folder);
      const { context, page, lines } = await openPage();
      await page.goto(copy.url + '?trace&seed=1');
      await lines.waitFor(/scene: level_screen/, 60000).catch(() => {});
      await clockReaches(page, 12);
      const named = lines.lines.filter((l) => l.includes(missing));
      const scenes = eventLines(lines.lines, ['scene:']).map((e) => e.text);
      await context.close();
      await copy.close();
      assert.equal(named.length, 1, named.join('\n'));
      assert.match(named[0], /log: /);
      assert.ok(scenes.includes('scene: HelloWorld immediate'), scenes.join('\n'));
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

function emscriptenRoot() {
  const found = spawnSync('em-config', ['EMSCRIPTEN_ROOT'], { encoding: 'utf8' });
  return found.status === 0 ? found.stdout.trim() : '/usr/share/emscripten';
}
