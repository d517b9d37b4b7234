// The game's web page in the system's Chromium, headless: a player's first visit through real
// pointer events (the language, the map, the hummus menu, level 1 served to the end), the page
// drawn as the native build draws it, progress kept across a reload, the letterbox at another
// window shape, the pause and silence when the tab is hidden, full screen in and out; the
// loading screen, a failed download tried again, what a first visit fetches (the grill's
// pictures only when the grill opens), one tab playing at a time, an offline start and a new
// version; the progress exported as a download and brought into a new visitor, a foreign file
// refused; a phone: the prompt to turn it, its notch kept clear, level 1 played by touch alone;
// the server's compression and cache headers; and the page's figures.
//
// Run by scripts/web.sh test, which builds the page and the native screenshots first:
//   FK_WEB_PAGE     the page's folder (build-web/page)
//   FK_WEB_NATIVE   the native build's screenshots of the same views (map.png, level.png)
//   FK_WEB_OUT      where the browser's screenshots and figures.json go
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve, findOnPath } from './serve.mjs';

const pageDir = process.env.FK_WEB_PAGE;
const nativeDir = process.env.FK_WEB_NATIVE;
const outDir = process.env.FK_WEB_OUT;
assert.ok(pageDir && nativeDir && outDir, 'FK_WEB_PAGE, FK_WEB_NATIVE and FK_WEB_OUT are needed');
fs.mkdirSync(outDir, { recursive: true });

const kViewWidth = 20 * 16 / 9;  // world units across the 16:9 view, 20 units tall
const kLevel1Script = new URL('../e2e/kitchen_serve_all.fk', import.meta.url);

// A console line's words: spaces separate them, double quotes hold spaces, # starts a comment.
function words(line) {
  const out = [];
  let word = null, quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (quoted) {
      if (c === '\\' && i + 1 < line.length) word += line[++i];
      else if (c === '"') quoted = false;
      else word += c;
    } else if (c === '"') {
      quoted = true;
      word = word ?? '';
    } else if (c === '#' && word === null) {
      break;
    } else if (/\s/.test(c)) {
      if (word !== null) out.push(word);
      word = null;
    } else {
      word = (word ?? '') + c;
    }
  }
  if (word !== null) out.push(word);
  return out;
}

// A console target: an object's name, or "x,y" in world units.
function target(word) {
  const m = /^(-?[\d.]+),(-?[\d.]+)$/.exec(word);
  return m ? [parseFloat(m[1]), parseFloat(m[2])] : word;
}
const figures = {};
let failedShots = 0;  // a screenshot of the page as an expectation failed

// One game page and the helpers that play it.
class Game {
  // `touch`: a CDP session of the page; the game is then played by touch events alone.
  constructor(page, touch = null) {
    this.page = page;
    this.pointer = touch ? touchPointer(touch) : page.mouse;
  }

  async open(url) {
    await this.page.goto(url);
    return this.firstFrame();
  }

  async firstFrame() {
    await this.page.waitForFunction(() => window.Module && Module.fkFirstFrameMs, null, { timeout: 90000 });
    return this.page.evaluate(() => Module.fkFirstFrameMs);
  }

  // Console lines in, what the console printed out (FAIL or error lines when one failed).
  console(lines) { return this.page.evaluate((l) => Module.fkConsole(l), lines); }

  async print(query) {
    const out = await this.console(`print ${query}`);
    const m = /= (.*)\n/.exec(out);
    assert.ok(m, `print ${query}: ${out}`);
    return m[1];
  }

  // A new player's map shows the tutorial's card over it, until it has been tapped through
  // (twice); one who has seen it does not see it again.
  async dismissMapTutorial() {
    for (let i = 0; i < 2; ++i) {
      if ((await this.console('expect obj WorldTut1 exists == true\nexpect obj WorldTut1 active == true')) !== '') return;
      await this.tap('WorldTut1');
      await this.frames(3);
    }
  }

  async expect(query) {
    const out = await this.console(`expect ${query}`);
    assert.equal(out, '', `expect ${query}`);
  }

  // Polls until the console's expectation holds (the page runs in real time).
  async until(query, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      if ((await this.console(`expect ${query}`)) === '') return;
      if (Date.now() > end) {
        const state = await this.console('print scene\nprint timescale');
        await this.screenshot(`failed-${++failedShots}.png`).catch(() => {});
        assert.fail(`still not ${query} after ${seconds} s (${state.trim().replace(/\n/g, ', ')})`);
      }
      await this.frames(5);
    }
  }

  frames(n) {
    return this.page.evaluate((n) => new Promise((done) => {
      const next = () => (--n <= 0 ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }), n);
  }

  // A target (object name, or [x, y] in world units) in page pixels, through the letterbox.
  async at(target) {
    let [x, y] = Array.isArray(target) ? target : [];
    if (!Array.isArray(target)) {
      x = parseFloat(await this.print(`obj "${target}" x`));
      y = parseFloat(await this.print(`obj "${target}" y`));
      assert.ok(Number.isFinite(x) && Number.isFinite(y), `no object ${target}`);
    }
    const r = await this.page.evaluate(() => {
      const b = Module.canvas.getBoundingClientRect();
      return { x: b.x, y: b.y, w: b.width, h: b.height };
    });
    let w = r.w, h = r.w * 9 / 16;
    if (h > r.h) { h = r.h; w = r.h * 16 / 9; }
    return { x: r.x + (r.w - w) / 2 + (x / kViewWidth + 0.5) * w, y: r.y + (r.h - h) / 2 + (0.5 - y / 20) * h };
  }

  // Press and release with frames between, as a finger does.
  async tap(target) {
    const p = await this.at(target);
    this.mouse = p;
    await this.pointer.move(p.x, p.y);
    await this.frames(2);
    await this.pointer.down();
    await this.frames(2);
    await this.pointer.up();
    await this.frames(2);
  }

  async drag(from, to) {
    const a = await this.at(from), b = await this.at(to);
    this.mouse = b;
    await this.pointer.move(a.x, a.y);
    await this.frames(2);
    await this.pointer.down();
    await this.frames(2);
    for (let i = 1; i <= 8; ++i) {
      await this.pointer.move(a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8);
      await this.frames(1);
    }
    await this.frames(6);
    await this.pointer.up();
    await this.frames(6);
  }

  // Waits until the game's clock has run `seconds` more (it runs behind the wall clock when
  // frames come slower than ten a second).
  async waitGame(seconds) {
    await this.page.waitForFunction((until) => Module.fkGameSeconds >= until, 
      (await this.page.evaluate(() => Module.fkGameSeconds)) + seconds, { timeout: 60000, polling: 'raf' });
  }

  // Plays a console script the way a player would: its pointer commands become the browser's
  // mouse events, `wait` waits on the game's clock, `expect` waits (a while) for the state it
  // names, since the page runs in real time. Scene loads and store writes are left out: the
  // player got here through the menus.
  async play(script) {
    let number = 0;
    for (const line of script.split('\n')) {
      ++number;
      const [command, ...args] = words(line);
      const where = `script line ${number}: ${line}`;
      switch (command) {
        case undefined: case 'pref': case 'load': case 'print': case 'screenshot': case 'log':
          break;
        case 'press':
          await this.pointerTo(args[0]);
          await this.pointer.down();
          await this.frames(1);
          break;
        case 'move':
          await this.pointerTo(args[0], 8);
          break;
        case 'release':
          await this.pointer.up();
          await this.frames(1);
          break;
        case 'tap': case 'click':
          await this.tap(target(args[0]));
          break;
        case 'drag':
          await this.drag(target(args[0]), target(args[1]));
          break;
        case 'wait':
          await this.waitGame(parseFloat(args[0]));
          break;
        case 'frames':
          await this.frames(parseInt(args[0], 10));
          break;
        case 'expect':
          await this.until(args.map((w) => (/[\s"]/.test(w) ? JSON.stringify(w) : w)).join(' '), 15)
            .catch((e) => assert.fail(`${where}: ${e.message}`));
          break;
        default:
          assert.fail(`${where}: not a command a player can give`);
      }
    }
  }

  // Moves the mouse to a target, in `steps` moves a frame apart.
  async pointerTo(name, steps = 1) {
    const to = await this.at(target(name));
    const from = this.mouse || to;
    for (let i = 1; i <= steps; ++i) {
      await this.pointer.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
      await this.frames(1);
    }
    this.mouse = to;
  }

  async screenshot(name) {
    const file = path.join(outDir, name);
    await this.page.screenshot({ path: file });
    return file;
  }
}

// A finger through the DevTools protocol: moves while up only remember the place; a press is a
// touchstart there, moves while down are touchmoves, a release is a touchend. No mouse event.
function touchPointer(cdp) {
  let at = { x: 0, y: 0 }, down = false;
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    async move(x, y) {
      at = { x, y };
      if (down) await send('touchMove', [{ x, y }]);
    },
    async down() {
      down = true;
      await send('touchStart', [at]);
    },
    async up() {
      down = false;
      await send('touchEnd', []);
    },
  };
}

// How far two screenshots of the same view are apart: the mean difference of the colour
// channels (0..255) and the share of pixels whose largest channel differs by more than 64.
async function difference(browser, fileA, fileB) {
  const page = await browser.newPage();
  const url = (f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
  const d = await page.evaluate(async ([a, b]) => {
    const load = (src) => new Promise((ok, fail) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = fail;
      img.src = src;
    });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = 1920;
      c.height = 1080;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0, 1920, 1080);
      return g.getImageData(0, 0, 1920, 1080).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, far = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const diff = Math.abs(pa[i + c] - pb[i + c]);
        sum += diff;
        most = Math.max(most, diff);
      }
      if (most > 64) ++far;
    }
    const n = pa.length / 4;
    return { mean: sum / (n * 3), farShare: far / n, sizes: [ia.width, ia.height, ib.width, ib.height] };
  }, [url(fileA), url(fileB)]);
  await page.close();
  return d;
}

// The page's files as staged: what each weighs, as it is and compressed as the server sends it.
const files = JSON.parse(fs.readFileSync(path.join(pageDir, 'files.json'), 'utf8'));
function downloadSizes() {
  const sizes = {};
  const add = (what, name) => {
    const bytes = fs.readFileSync(path.join(pageDir, name));
    sizes[what] = { raw: bytes.length, brotli: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } }).length };
  };
  add('html', 'index.html');
  add('wasm', files.wasm.name);
  add('js', files.js.name);
  for (const [pack, p] of Object.entries(files.packs)) add(`${pack} pack`, p.data.name);
  return sizes;
}

// Bytes the page fetched over the network (as sent, compressed), counted through DevTools.
async function countBytes(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  const counter = { bytes: 0, urls: [] };
  const requests = new Map();  // id -> { url, wallMs, bytes }
  cdp.on('Network.requestWillBeSent', (e) => requests.set(e.requestId, { url: e.request.url, wallMs: e.wallTime * 1000 }));
  cdp.on('Network.loadingFinished', (e) => {
    counter.bytes += e.encodedDataLength;
    const r = requests.get(e.requestId);
    if (r) r.bytes = e.encodedDataLength;
    counter.urls.push(r && r.url);
  });
  // The requests made before the page's first frame, and the bytes they brought.
  counter.beforeFirstFrame = async (page) => {
    const firstFrameAt = await page.evaluate(() => performance.timeOrigin + Module.fkFirstFrameMs);
    const before = [...requests.values()].filter((r) => r.wallMs < firstFrameAt);
    return { urls: before.map((r) => r.url), bytes: before.reduce((sum, r) => sum + (r.bytes || 0), 0) };
  };
  counter.cdp = cdp;
  return counter;
}
const packRequested = (urls, pack) => urls.some((u) => u && new URL(u).pathname.startsWith(`/${pack}.`));
const mb = (bytes) => Math.round(bytes / 1e4) / 100;



const audioState = (page) => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
let soundBeforeTouch;

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

// Polls an async function in the page until it answers true (waitForFunction takes no promises).
async function pollPage(page, fn, arg, seconds) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > end) assert.fail(`still not so after ${seconds} s: ${fn}`);
    await new Promise((ok) => setTimeout(ok, 250));
  }
}

let server, browser;
const errors = [];
// A page of its own context (a new visitor: no saves, no cache) that reports its errors.
async function visitor(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, ...options });
  const page = await context.newPage();
  watch(page);
  return { context, page };
}
function watch(page) {
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  // A picture or sound the game looks for and does not find: a file left out of its pack.
  page.on('console', (m) => { if (/ missing /.test(m.text())) errors.push(m.text()); });
}

before(async () => {
  server = await serve(pageDir);
  browser = await chromium.launch({
    executablePath: findOnPath('chromium'),
    // WebGL without a GPU: ANGLE on SwiftShader.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
});

after(async () => {
  figures.download = downloadSizes();
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(JSON.stringify(figures, null, 2));
  await browser?.close();
  await server?.close();
});

test('the web page', { timeout: 900000 }, async (t) => {
  const { page } = await visitor({ locale: 'ar' });
  const game = new Game(page);
  const url = `${server.url}/`;
  const fetched = await countBytes(page);

  try {
    await t.test('first visit: the language, the map, the hummus menu and level 1, by pointer', async () => {
      figures.firstMapFrameMs = await game.open(url);
      const first = await fetched.beforeFirstFrame(page);
      figures.firstMapFrameBytes = first.bytes;
      // The map's files only: the restaurants' pictures come after the first frame.
      assert.ok(!packRequested(first.urls, 'grill') && !packRequested(first.urls, 'hummus'),
        `fetched before the first frame: ${first.urls.join(' ')}`);
      soundBeforeTouch = await audioState(page);
      await game.expect('scene == WorldMap');
      await game.expect('obj settingsPanel active == true');
      await game.tap('SetArabicLanguage');
      await game.expect('pref Language == Arabic');
      await game.tap('CloseLangWin');
      await game.expect('obj settingsPanel active == false');
      await game.frames(30);
      const map = await game.screenshot('map.png');
      const dm = await difference(browser, map, path.join(nativeDir, 'map.png'));
      figures.mapDifference = dm;
      assert.ok(dm.mean < 8 && dm.farShare < 0.03, `the map differs from the native drawing: ${JSON.stringify(dm)}`);
      await game.dismissMapTutorial();

      await game.tap('FalafelRest');
      await game.expect('obj FalafelWindow active == true');
      await game.tap('GoToRest');
      await game.until('scene == HummusMenu', 5);
      await game.tap('Level1');
      await game.until('scene == HummusRestLevel1', 5);
      await game.frames(10);
      const level = await game.screenshot('level.png');
      const dl = await difference(browser, level, path.join(nativeDir, 'level.png'));
      figures.levelDifference = dl;
      assert.ok(dl.mean < 8 && dl.farShare < 0.03, `level 1 differs from the native drawing: ${JSON.stringify(dl)}`);
    });

    await t.test('level 1 served to the end: the kitchen script played by pointer', async () => {
      await game.play(fs.readFileSync(kLevel1Script, 'utf8'));
      await game.screenshot('level-finished.png');
    });

    await t.test('a reload keeps the progress; the letterbox fits a tall window', async () => {
      await page.waitForFunction(() => Module.fkSavesSettled(), null, { timeout: 10000 });
      await page.setViewportSize({ width: 900, height: 1200 });
      await game.frames(3);
      await page.reload();
      await page.waitForFunction(() => window.Module && Module.fkFirstFrameMs, null, { timeout: 60000 });
      await game.expect('scene == WorldMap');
      await game.expect('pref Language == Arabic');
      await game.expect('obj settingsPanel active == false');  // no first-visit panel again
      await game.expect('pref HummusRestLevelLastUnlocked == 2');
      await game.expect('pref HummusRestLevel1_score == 3');
      await game.frames(10);
      await game.screenshot('map-tall.png');
      // The bars above and below the view are outside the game; presses inside still land.
      await game.dismissMapTutorial();
      await game.tap('FalafelRest');
      await game.expect('obj FalafelWindow active == true');
      await game.tap('GoToRest');
      await game.until('scene == HummusMenu', 5);
      await game.expect('obj Level2 interactable == true');
      await game.screenshot('menu-tall.png');
    });

    await t.test('full screen: the settings row enters and leaves it; leaving it otherwise sticks', async () => {
      await page.setViewportSize({ width: 1920, height: 1080 });
      await game.tap('GoToMap');
      await game.until('scene == WorldMap', 5);
      const full = () => page.evaluate(() => !!document.fullscreenElement);
      await game.tap('openSettings');
      await game.expect('obj SettingsMenu active == true');
      await game.tap('FullscreenToggle');
      await game.frames(5);
      assert.equal(await full(), true, 'the row did not enter full screen on its tap');
      await game.expect('pref WindowFullscreen == 1');
      await game.tap('FullscreenToggle');
      await game.frames(5);
      assert.equal(await full(), false, 'the row did not leave full screen');
      await game.expect('pref WindowFullscreen == 0');
      // In again, then out the browser's way (Esc, its own control): the setting follows, and
      // the next taps leave it so.
      await game.tap('FullscreenToggle');
      await game.frames(5);
      assert.equal(await full(), true);
      await page.evaluate(() => document.exitFullscreen());
      await game.frames(5);
      await game.expect('pref WindowFullscreen == 0');
      await game.tap('SoundToggle');
      await game.tap('SoundToggle');
      await game.frames(5);
      assert.equal(await full(), false, 'a tap after Esc went back to full screen');
      // A reload with the setting left on opens as it was, and its first tap stays there too.
      await game.tap('FullscreenToggle');
      await game.frames(5);
      await page.waitForFunction(() => Module.fkSavesSettled(), null, { timeout: 10000 });
      await page.reload();
      await game.firstFrame();
      await game.tap('FalafelRest');
      await game.frames(5);
      assert.equal(await full(), false, 'the page went full screen by itself after a reload');
      await game.expect('pref WindowFullscreen == 0');
      await game.tap('GoToRest');
      await game.until('scene == HummusMenu', 5);
    });

    await t.test('a hidden tab is silent at once, its level paused; its sound comes back with it', async () => {
      await game.tap('Level2');
      await game.until('scene == HummusRestLevel2', 5);
      await game.expect('timescale == 1');
      assert.equal(await audioState(page), 'running');
      const setHidden = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await setHidden(true);
      assert.equal(await audioState(page), 'suspended', 'the hidden tab still plays');
      await game.frames(3);
      await game.expect('timescale == 0');
      await game.expect('obj Panel active == true');
      await setHidden(false);
      await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
      await game.expect('obj Panel active == true');  // paused until the player resumes
    });

    // Headless Chromium lets pages play without a gesture whatever its autoplay setting, so
    // only the after is checked; the before goes into the figures.
    await t.test('sound plays once the page has been touched', async () => {
      figures.soundBeforeFirstTouch = soundBeforeTouch;
      assert.equal(await audioState(page), 'running');
    });

    await t.test('figures: the busy level\'s frame time, as it is and at 4x CPU slowdown', async () => {
      // Four customers seated, every place full, the fryer and the pots working.
      await game.console([
        'pref set int RegSlots 3', 'pref set int HamamSlots 3', 'pref set int ContPortions 3',
        'pref set int FalafelPlace 3', 'pref set int TeaCups 3', 'pref set int HummusRestLevelLastUnlocked 20',
        'load HummusRestLevel13',  // (level 12 stops for its hint card)
      ].join('\n'));
      await game.until('obj Customer4 CustomerHummusRest.isSeated == true', 40);
      for (const pile of ['AllBread', 'AllBreadHamam', 'HummusContainer'])
        for (let i = 0; i < 3; ++i) await game.console(`tap ${pile}`);
      await game.console('tap FalafelFryer\ntap TeaPot1\ntap TeaPot2\ntap TeaPot3');
      await game.frames(60);
      const measure = async () => {
        await page.evaluate(() => { Module.fkFrames.length = 0; });
        const t0 = await page.evaluate(() => performance.now());
        await game.frames(240);
        const t1 = await page.evaluate(() => performance.now());
        const frames = await page.evaluate(() => Module.fkFrames.slice());
        return {
          frames: frames.length,
          medianFrameMs: median(frames),
          p95FrameMs: percentile(frames, 0.95),
          animationFrameIntervalMs: (t1 - t0) / 240,
        };
      };
      figures.busyLevel = await measure();
      await game.screenshot('busy.png');
      await fetched.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      figures.busyLevelAt4xSlowdown = await measure();
      await fetched.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    });

    await t.test('the grill\'s pictures come when the grill is first opened', async () => {
      assert.ok(!packRequested(fetched.urls, 'grill'), 'the grill pack was fetched unasked');
      await game.console('pref set int MashawiRestLevelLastUnlocked 1\nload GrillMenu');
      await game.until('scene == GrillMenu', 30);
      assert.ok(packRequested(fetched.urls, 'grill'));
      await game.console('load MashawiRestLevel1');
      await game.until('scene == MashawiRestLevel1', 5);
      await game.frames(10);
      await game.screenshot('grill-level.png');
    });

    assert.deepEqual(errors, [], 'the page reported errors');
  } finally {
    await page.context().close();
  }
});

// Time and bytes to the first frame of a new visitor, as the page is and under a network or
// CPU held back; the loading screen meanwhile, in the browser's language.
test('the first visit: the loading screen and the figures', { timeout: 300000 }, async (t) => {
  const firstVisit = async (locale, hold) => {
    const { context, page } = await visitor({ locale });
    const fetched = await countBytes(page);
    if (hold.network)
      await fetched.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
        downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
    if (hold.cpu) await fetched.cdp.send('Emulation.setCPUThrottlingRate', { rate: hold.cpu });
    const game = new Game(page);
    await page.goto(`${server.url}/`, { waitUntil: 'commit' });
    const seen = [];
    let shownAt = null;
    for (;;) {
      const look = await page.evaluate(() => {
        const box = document.getElementById('loading');
        return { shown: !!box && !box.hidden, text: box ? box.innerText.replace(/\s+/g, ' ') : '',
                 lang: document.documentElement.lang, now: performance.now(), done: !!(window.Module && Module.fkFirstFrameMs) };
      }).catch(() => null);
      if (look && look.shown && shownAt === null) shownAt = look.now;
      if (look && look.shown) seen.push(look.text);
      if (look && look.done) break;
      await new Promise((ok) => setTimeout(ok, 100));
    }
    const ms = await game.firstFrame();
    const figure = { firstFrameMs: Math.round(ms), loadingScreenShownMs: shownAt && Math.round(shownAt),
                     megabytes: mb((await fetched.beforeFirstFrame(page)).bytes) };
    await context.close();
    return { figure, seen };
  };

  await t.test('cold, on the loopback, in Arabic', async () => {
    const { figure, seen } = await firstVisit('ar', {});
    figures.firstVisitLoopback = figure;
    assert.ok(seen.some((s) => s.includes('فلافل وكباب') && s.includes('جارٍ التحميل')), seen.join(' | '));
  });

  await t.test('at 20 Mbit/s with 40 ms latency, in English: a bar with its percentage', async () => {
    const { figure, seen } = await firstVisit('en-GB', { network: true });
    figures.firstVisitAt20Mbit = figure;
    const shares = seen.map((s) => /Loading… (\d+)%/.exec(s)).filter(Boolean).map((m) => +m[1]);
    assert.ok(shares.length >= 3 && shares.some((p) => p > 0 && p < 100), seen.join(' | '));
    assert.deepEqual(shares, [...shares].sort((a, b) => a - b), 'the percentage went back');
  });

  await t.test('at 4x CPU slowdown', async () => {
    figures.firstVisitAt4xSlowdown = (await firstVisit('en', { cpu: 4 })).figure;
  });
  assert.deepEqual(errors, [], 'the page reported errors');
});

test('a failed download says so and is tried again', { timeout: 120000 }, async () => {
  const { context, page } = await visitor({ locale: 'en' });
  let refused = 0;
  await page.route(/\/start\.[0-9a-f]+\.data$/, (route) => (refused++ < 2 ? route.abort('connectionreset') : route.continue()));
  page.on('console', () => {});
  const game = new Game(page);
  await page.goto(`${server.url}/`);
  await page.waitForFunction(() => document.getElementById('loadingNote').textContent.includes('The download failed'),
    null, { timeout: 20000 });
  await game.firstFrame();
  assert.equal(refused, 3);
  assert.equal(await page.evaluate(() => window.fkLoad.failures), 2);
  await game.expect('scene == WorldMap');
  await context.close();
});

test('the progress as a file: a download, brought into a new visitor; a foreign file refused', { timeout: 240000 }, async () => {
  const newPlayer = async (game) => {
    await game.open(`${server.url}/`);
    await game.tap('SetEnglishLanguage');
    await game.tap('CloseLangWin');
    await game.dismissMapTutorial();
  };
  const a = await visitor({ locale: 'en', acceptDownloads: true });
  const from = new Game(a.page);
  await newPlayer(from);
  await from.console('pref set int TotalGameMoney 4505\npref set float UserLevel 6\n' +
                     'pref set int HummusRestLevelLastUnlocked 9\nframes 2');
  await from.tap('openSettings');
  const downloading = a.page.waitForEvent('download', { timeout: 15000 });
  await from.tap('ExportProgress');
  const download = await downloading;
  assert.match(download.suggestedFilename(), /^falafel-kebab-progress-\d{4}-\d\d-\d\d\.fksave$/);
  const file = path.join(outDir, download.suggestedFilename());
  await download.saveAs(file);
  assert.ok(fs.readFileSync(file).subarray(0, 8).equals(Buffer.from('\x89FKSAVE\n', 'latin1')));
  assert.match(await from.print('obj SaveNoticeTold text'), /downloaded/);
  await a.context.close();

  const b = await visitor({ locale: 'en' });
  const to = new Game(b.page);
  await newPlayer(to);
  await to.expect('pref TotalGameMoney == 0');
  await to.tap('openSettings');
  const bringIn = async (files) => {
    const choosing = b.page.waitForEvent('filechooser', { timeout: 15000 });
    await to.tap('ImportProgress');
    await (await choosing).setFiles(files);
  };
  await bringIn({ name: 'picture.png', mimeType: 'image/png', buffer: fs.readFileSync(path.join(nativeDir, 'map.png')) });
  await to.until('obj SaveNoticeTold active == true', 10);
  assert.match(await to.print('obj SaveNoticeTold text'), /not saved progress from this game/);
  await to.expect('pref TotalGameMoney == 0');
  await to.expect('pref HummusRestLevelLastUnlocked == 0');
  await to.tap('SaveNoticeOk');

  // The chooser closed with no file: nothing is stuck, the next tap opens it again.
  await bringIn([]);
  await b.page.waitForTimeout(300);
  await to.expect('obj ImportQuestion active == false');
  // A sound file asks first; "cancel" changes nothing, "confirm" brings it in.
  await bringIn(file);
  await to.until('obj ImportQuestion active == true', 10);
  assert.match(await to.print('obj ImportQuestionWords text'), /Replace your progress with this file's/);
  await to.tap('CancelImport');
  await to.expect('obj ImportQuestion active == false');
  await to.expect('pref TotalGameMoney == 0');
  await bringIn(file);
  await to.until('obj ImportQuestion active == true', 10);
  await to.tap('ConfirmImport');
  await to.until('pref TotalGameMoney == 4505', 10);
  await to.expect('pref UserLevel == 6');
  await to.expect('pref HummusRestLevelLastUnlocked == 9');
  await to.until('scene == WorldMap', 5);
  assert.match(await to.print('obj SaveNoticeTold text'), /brought in/);
  await to.screenshot('progress-imported.png');
  // Kept by the browser: a reload starts with it.
  await b.page.waitForFunction(() => Module.fkSavesSettled(), null, { timeout: 10000 });
  await b.page.reload();
  await to.firstFrame();
  await to.expect('pref TotalGameMoney == 4505');
  await to.expect('pref HummusRestLevelLastUnlocked == 9');
  await b.context.close();
});

// With Web Locks, and in a browser without them, where the tabs ask each other by messages.
for (const locks of [true, false]) {
  const how = locks ? 'a Web Lock' : 'messages between the tabs (no Web Locks)';
  test(`one tab plays: a second one waits, saving nothing, until the first closes; by ${how}`, { timeout: 120000 }, async () => {
    const { context, page } = await visitor({ locale: 'en' });
    if (!locks) {
      await context.addInitScript(() => {
        Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined, configurable: true });
      });
    }
    const first = new Game(page);
    await first.open(`${server.url}/`);
    assert.equal(await page.evaluate(() => !!navigator.locks), locks);
    await first.tap('SetEnglishLanguage');
    await first.expect('pref Language == English');
    const second = await context.newPage();
    watch(second);
    await second.goto(`${server.url}/`);
    await second.waitForFunction(() => !document.getElementById('otherTab').hidden, null, { timeout: 10000 });
    assert.match(await second.innerText('#otherTab'), /open in another tab/);
    await second.waitForTimeout(2500);  // more than a waiting tab's questions apart
    // No game in it: nothing read, nothing written.
    assert.equal(await second.evaluate(() => !!(Module.calledRun || Module.fkFirstFrameMs)), false);
    await page.waitForFunction(() => Module.fkSavesSettled(), null, { timeout: 10000 });
    await page.close();
    const game = new Game(second);
    await game.firstFrame();
    await game.expect('pref Language == English');  // the first tab's progress, read afresh
    assert.equal(await second.evaluate(() => document.getElementById('otherTab').hidden), true);
    await context.close();
  });
}

test('offline after a first visit, the grill too; a new version replaces the old copy', { timeout: 180000 }, async () => {
  const { context, page } = await visitor({ locale: 'en' });
  const game = new Game(page);
  await game.open(`${server.url}/`);
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.orientation, 'landscape');
  assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));
  // The offline copy is there once the worker has taken over and its copies are written.
  const firstFiles = ['./', files.wasm.name, files.js.name, files.packs.start.data.name, files.packs.hummus.data.name];
  await pollPage(page, async (names) => {
    const r = await navigator.serviceWorker.getRegistration();
    if (!(r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller)) return false;
    for (const n of names) if (!(await caches.match(n))) return false;
    return true;
  }, firstFiles, 60);
  // Then the packs no first start needs (the grill's), so that they open offline too.
  await pollPage(page, async (names) => {
    for (const n of names) if (!(await caches.match(n))) return false;
    return true;
  }, [files.packs.grill.data.name, files.packs.grill.loader.name], 60);
  // Offline: no server at all.
  const port = parseInt(new URL(server.url).port, 10);
  await server.close();
  try {
    await page.reload();
    await game.firstFrame();
    await game.expect('scene == WorldMap');
    await game.tap('SetEnglishLanguage');
    await game.expect('pref Language == English');
    await game.tap('CloseLangWin');
    await game.expect('obj settingsPanel active == false');
    await game.dismissMapTutorial();
    await game.tap('FalafelRest');
    await game.expect('obj FalafelWindow active == true');
    await game.tap('GoToRest');
    await game.until('scene == HummusMenu', 20);  // the restaurant fetched after the first visit's first frame
    await game.console('pref set int MashawiRestLevelLastUnlocked 1\nload GrillMenu');
    await game.until('scene == GrillMenu', 20);  // never opened online: copied by the worker
  } finally {
    server = await serve(pageDir, { port });
  }

  // A new version (here: the same files under a new version of the worker).
  const next = fs.mkdtempSync(path.join(outDir, 'next-'));
  for (const f of fs.readdirSync(pageDir)) fs.copyFileSync(path.join(pageDir, f), path.join(next, f));
  fs.writeFileSync(path.join(next, 'sw.js'), fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8')
    .replace(/const kVersion = '([0-9a-f]+)'/, "const kVersion = 'next$1'"));
  server.setRoot(next);
  try {
    await page.reload();
    await game.firstFrame();
    await pollPage(page, async () => {
      const keys = await caches.keys();
      return keys.length === 1 && keys[0].startsWith('falafel-kebab-next');
    }, null, 60);
    await game.expect('pref Language == English');  // the progress is not the copy's: it stays
  } finally {
    server.setRoot(pageDir);
    await context.close();
    fs.rmSync(next, { recursive: true, force: true });
  }
  assert.deepEqual(errors, [], 'the page reported errors');
});

test('a phone: turned upright it asks to be turned; across, level 1 is played by touch alone', { timeout: 600000 }, async (t) => {
  // A new visitor on a phone: 844x390 CSS pixels, three device pixels each, touch only.
  const { context, page } = await visitor({
    locale: 'ar', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  const cdp = await context.newCDPSession(page);
  const touch = new Game(page, cdp);
  const url = `${server.url}/`;
  try {
    await t.test('upright: the prompt to turn the phone, in its language; across: the game', async () => {
      await page.setViewportSize({ width: 390, height: 844 });
      await page.goto(url);
      await touch.firstFrame();
      const turn = () => page.evaluate(() => {
        const box = document.getElementById('turn');
        return getComputedStyle(box).display !== 'none' ? box.innerText.trim() : '';
      });
      assert.equal(await turn(), 'أدر هاتفك للعب');
      await touch.screenshot('phone-upright.png');
      await page.setViewportSize({ width: 844, height: 390 });
      await touch.frames(3);
      assert.equal(await turn(), '');
    });

    await t.test('a notch: the game keeps its view clear of the safe area', async () => {
      // A 16:9 phone whose notch takes 60 CSS pixels of its left edge.
      await page.setViewportSize({ width: 740, height: 416 });
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 60, top: 0, right: 0, bottom: 0 } });
      await touch.frames(5);
      const shot = await touch.screenshot('phone-notch.png');
      const columns = await page.evaluate(async (png) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + png;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        // The brightest pixel down a column, at device pixels (three a CSS pixel).
        const brightest = (x) => {
          const d = g.getImageData(x * 3, 0, 1, img.height).data;
          let most = 0;
          for (let i = 0; i < d.length; i += 4) most = Math.max(most, d[i], d[i + 1], d[i + 2]);
          return most;
        };
        return { notch: brightest(30), game: brightest(100) };
      }, fs.readFileSync(shot).toString('base64'));
      assert.ok(columns.notch < 16 && columns.game > 64, `under the notch: ${JSON.stringify(columns)}`);
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
      await page.setViewportSize({ width: 844, height: 390 });
      await touch.frames(5);
    });

    await t.test('the language, the map, the hummus menu and level 1 served to the end, by touch', async () => {
      // One touch is one press: the page makes no mouse events of its own from a touch (they
      // would reach the game as a second press).
      await page.evaluate(() => {
        window.fkMousePresses = 0;
        window.addEventListener('mousedown', () => ++window.fkMousePresses, true);
      });
      await touch.expect('obj settingsPanel active == true');
      await touch.tap('SetEnglishLanguage');
      await touch.expect('pref Language == English');
      await touch.tap('CloseLangWin');
      await touch.expect('obj settingsPanel active == false');
      await touch.dismissMapTutorial();
      await touch.tap('FalafelRest');
      await touch.expect('obj FalafelWindow active == true');
      await touch.screenshot('phone-map.png');
      await touch.tap('GoToRest');
      await touch.until('scene == HummusMenu', 20);
      await touch.tap('Level1');
      await touch.until('scene == HummusRestLevel1', 5);
      await touch.play(fs.readFileSync(kLevel1Script, 'utf8'));
      await touch.screenshot('phone-level-finished.png');
      assert.equal(await page.evaluate(() => window.fkMousePresses), 0);
    });
    assert.deepEqual(errors, [], 'the page reported errors');
  } finally {
    await context.close();
  }
});

test('the server: files compressed, cached by name, from a folder named as the command line names it', async () => {
  const relative = path.relative(process.cwd(), pageDir);
  const s = await serve(relative);
  try {
    const get = (name, encoding) => fetch(`${s.url}/${name}`, { headers: { 'Accept-Encoding': encoding } });
    const page = await get('', 'br');
    assert.equal(page.status, 200);
    assert.equal(page.headers.get('cache-control'), 'no-cache');  // a new version is seen at once
    const wasm = await get(files.wasm.name, 'gzip, br');
    assert.equal(wasm.status, 200);
    assert.equal(wasm.headers.get('content-encoding'), 'br');
    assert.match(wasm.headers.get('cache-control'), /immutable/);
    assert.equal((await wasm.arrayBuffer()).byteLength, files.wasm.bytes);  // fetch undoes the brotli
    const plain = await get(files.js.name, 'identity');
    assert.equal(plain.headers.get('content-encoding'), null);
    // Nothing from outside the folder.
    for (const outside of ['../package.json', '%2e%2e/package.json', '..%2fpackage.json'])
      assert.notEqual((await get(outside, 'br')).status, 200, outside);
  } finally {
    await s.close();
  }
});
