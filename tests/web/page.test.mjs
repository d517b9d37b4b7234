// The game's web page in the system's Chromium, headless: a player's first visit through real
// pointer events (the language, the map, the hummus menu, level 1 served to the end), the page
// drawn as the native build draws it, progress kept across a reload, the letterbox at another
// window shape, the pause when the tab is hidden, and the page's figures.
//
// Run by scripts/web.sh test, which builds the page and the native screenshots first:
//   FK_WEB_PAGE     the folder with falafel-kebab.html (build-web)
//   FK_WEB_NATIVE   the native build's screenshots of the same views (map.png, level.png)
//   FK_WEB_OUT      where the browser's screenshots and figures.json go
import { test } from 'node:test';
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

// One game page and the helpers that play it.
class Game {
  constructor(page) { this.page = page; }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.fkFirstFrameMs, null, { timeout: 60000 });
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
    await this.page.mouse.move(p.x, p.y);
    await this.frames(2);
    await this.page.mouse.down();
    await this.frames(2);
    await this.page.mouse.up();
    await this.frames(2);
  }

  async drag(from, to) {
    const a = await this.at(from), b = await this.at(to);
    this.mouse = b;
    await this.page.mouse.move(a.x, a.y);
    await this.frames(2);
    await this.page.mouse.down();
    await this.frames(2);
    for (let i = 1; i <= 8; ++i) {
      await this.page.mouse.move(a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8);
      await this.frames(1);
    }
    await this.frames(6);
    await this.page.mouse.up();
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
          await this.page.mouse.down();
          await this.frames(1);
          break;
        case 'move':
          await this.pointerTo(args[0], 8);
          break;
        case 'release':
          await this.page.mouse.up();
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
      await this.page.mouse.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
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

function downloadSizes() {
  const sizes = {};
  for (const ext of ['wasm', 'data', 'js', 'html']) {
    const bytes = fs.readFileSync(path.join(pageDir, `falafel-kebab.${ext}`));
    sizes[ext] = { raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
  return sizes;
}

const audioState = (page) => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
let soundBeforeTouch;

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

test('the web page', { timeout: 900000 }, async (t) => {
  const server = await serve(pageDir);
  const browser = await chromium.launch({
    executablePath: findOnPath('chromium'),
    // WebGL without a GPU: ANGLE on SwiftShader.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  const game = new Game(page);
  const url = `${server.url}/falafel-kebab.html`;

  try {
    await t.test('first visit: the language, the map, the hummus menu and level 1, by pointer', async () => {
      figures.firstMapFrameMs = await game.open(url);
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
      await game.tap('FalafelRest');
      await game.expect('obj FalafelWindow active == true');
      await game.tap('GoToRest');
      await game.until('scene == HummusMenu', 5);
      await game.expect('obj Level2 interactable == true');
      await game.screenshot('menu-tall.png');
    });

    await t.test('a hidden tab pauses the level', async () => {
      await page.setViewportSize({ width: 1920, height: 1080 });
      await game.frames(3);  // the page's resize reaches the game on the next frames
      await game.tap('Level2');
      await game.until('scene == HummusRestLevel2', 5);
      await game.expect('timescale == 1');
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await game.frames(3);
      await game.expect('timescale == 0');
      await game.expect('obj Panel active == true');
    });

    // Headless Chromium lets pages play without a gesture whatever its autoplay setting, so
    // only the after is checked; the before goes into the figures.
    await t.test('sound plays once the page has been touched', async () => {
      figures.soundBeforeFirstTouch = soundBeforeTouch;
      assert.equal(await audioState(page), 'running');
    });

    await t.test('touch on a phone-sized, high-density screen', async () => {
      // A new context is a new visitor: no saves, the language panel again.
      const phone = await browser.newContext({
        viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
      });
      const touchPage = await phone.newPage();
      touchPage.on('pageerror', (e) => errors.push(e.message));
      const touch = new Game(touchPage);
      touch.tap = async function (target) {
        const p = await this.at(target);
        await this.page.touchscreen.tap(p.x, p.y);
        await this.frames(2);
      };
      await touch.open(url);
      await touch.expect('obj settingsPanel active == true');
      await touch.tap('SetEnglishLanguage');
      await touch.expect('pref Language == English');
      await touch.tap('CloseLangWin');
      await touch.expect('obj settingsPanel active == false');
      await touch.tap('FalafelRest');
      await touch.expect('obj FalafelWindow active == true');
      await touch.screenshot('phone-map.png');
      // One touch is one press: the page makes no mouse events of its own from a touch (they
      // would reach the game as a second press).
      await touchPage.evaluate(() => {
        window.fkMousePresses = 0;
        window.addEventListener('mousedown', () => ++window.fkMousePresses, true);
      });
      await touch.tap('FalafelRestClose');
      await touch.expect('obj FalafelWindow active == false');
      assert.equal(await touchPage.evaluate(() => window.fkMousePresses), 0);
      await phone.close();
    });

    await t.test('figures: the busy level\'s frame time', async () => {
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
      });
      // Four customers seated, every place full, the fryer and the pots working.
      await game.console([
        'pref set int RegSlots 3', 'pref set int HamamSlots 3', 'pref set int ContPortions 3',
        'pref set int FalafelPlace 3', 'pref set int TeaCups 3', 'pref set int HummusRestLevelLastUnlocked 20',
        'load HummusRestLevel12',
      ].join('\n'));
      await game.until('obj Customer4 CustomerHummusRest.isSeated == true', 40);
      for (const pile of ['AllBread', 'AllBreadHamam', 'HummusContainer'])
        for (let i = 0; i < 3; ++i) await game.console(`tap ${pile}`);
      await game.console('tap FalafelFryer\ntap TeaPot1\ntap TeaPot2\ntap TeaPot3');
      await game.frames(60);
      await page.evaluate(() => { Module.fkFrames.length = 0; });
      const t0 = await page.evaluate(() => performance.now());
      await game.frames(300);
      const t1 = await page.evaluate(() => performance.now());
      const frames = await page.evaluate(() => Module.fkFrames.slice());
      figures.busyLevel = {
        frames: frames.length,
        medianFrameMs: median(frames),
        p95FrameMs: percentile(frames, 0.95),
        animationFrameIntervalMs: (t1 - t0) / 300,
      };
      await game.screenshot('busy.png');
    });

    assert.deepEqual(errors, [], 'the page reported errors');
  } finally {
    figures.download = downloadSizes();
    fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log(JSON.stringify(figures, null, 2));
    await browser.close();
    await server.close();
  }
});
