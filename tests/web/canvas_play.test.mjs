// The page plays in its canvas in headless Chromium, driven through the browser's own input
// protocol as a phone's finger: the first tap, on the "Tap to play" layer, unlocks the sound and
// touches nothing of the game; the start screen drawn with WebGL 2 in the letterboxed 9:16
// screen, a tap that starts the level, a slide that takes the chef into a lane of pickups, the
// sound key, the page hidden and shown again, the phone turned sideways (a hint over a paused
// game), a tall phone's extra height filled with the scene, a desktop's wide page letterboxed, and a tap on the finish screen's button that ends
// the level with its report line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { animationFrames, launchBrowser, openPhonePage, phoneViewport, storedFiles, tapToPlay, waitForPage, waitForStoredFiles } from './browser.mjs';
import { reportLines } from './desktop_run.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from './static_server.mjs';

// 180 x 320 CSS pixels at a pixel ratio of 1.5: a 270 x 480 canvas, small for SwiftShader.
const portrait = phoneViewport(180, 320, 1.5);
const sideways = phoneViewport(320, 180, 1.5);
const desktopWide = { width: 320, height: 180, deviceScaleFactor: 1.5 };
const tallPhone = phoneViewport(180, 390, 1.5);
const seed = 3;
// The start screen's Sound button, top left, in CSS pixels of the portrait page.
const soundButton = [32, 18];

// Colours quantised to 32 levels a channel, counted inside a region of a screenshot.
function distinctColours(image, { left = 0, top = 0, right = image.width, bottom = image.height } = {}) {
  const colours = new Set();
  for (let y = top; y < bottom; ++y)
    for (let x = left; x < right; ++x) colours.add(image.pixel(x, y).map((c) => c >> 3).join());
  return colours.size;
}

function isBlack([r, g, b]) {
  return r + g + b === 0;
}

// The mean difference of two equally sized screenshots, per channel (0 to 255).
function meanDifference(a, b) {
  let sum = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      const p = a.pixel(x, y);
      const q = b.pixel(x, y);
      sum += Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]);
    }
  return sum / (a.width * a.height * 3);
}

async function screenshot(page) {
  return decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
}

// Taps at the CSS point every few frames until `done` settles: what a player does when the
// first tap comes before the screen takes taps.
async function tapUntil(page, evaluate, x, y, done) {
  let settled = false;
  done.then(() => { settled = true; }, () => { settled = true; });
  while (!settled) {
    await page.touchscreen.tap(x, y);
    await animationFrames(evaluate, 10);
  }
  return done;
}

test('a finger plays a level on the canvas', async (t) => {
  let start;
  const [desktop] = reportLines(process.env.COOKING_DESKTOP_BINARY,
    ['--headless', '--autoplay=perfect', '--seed', String(seed), '--levels', '1', '--report=jsonl']).map((line) => JSON.parse(line));
  const server = await serveFolder(process.env.COOKING_WEB_DIR);
  const browser = await launchBrowser();
  try {
    const { page, lines, waitForLine, evaluate } = await openPhonePage(browser, portrait);
    // Every Web Audio context the page makes, to see when the browser lets it play, and the
    // sound buffers made in them: the music is decoded into buffer after buffer as it plays.
    await page.evaluateOnNewDocument(() => {
      const Original = window.AudioContext;
      window.audioContexts = [];
      window.soundBuffers = 0;
      window.AudioContext = class extends Original {
        constructor(...options) {
          super(...options);
          window.audioContexts.push(this);
        }
        createBuffer(...options) {
          ++window.soundBuffers;
          return super.createBuffer(...options);
        }
      };
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=${seed}&levels=1&report=jsonl&fixed-step`);
    const soundStates = () => evaluate('window.audioContexts.map((context) => context.state)');
    const canvasSize = () => evaluate('[canvas.width, canvas.height]');

    await t.test('the first tap, on the layer over the Sound button, unlocks the sound and leaves it on', async () => {
      await waitForPage(evaluate, "() => !document.getElementById('play').hidden", 120000);
      const before = await soundStates();
      assert.ok(before.length > 0 && before.every((state) => state === 'suspended'), `no sound before a gesture: ${before}`);
      // The game holds under the layer: nothing of the boot has played yet.
      assert.ok(!lines.some((line) => line.startsWith('[info] Music:')), lines.join('\n'));
      // Where the start screen's Sound button will be: the layer takes the tap, the game never sees it.
      await page.touchscreen.tap(...soundButton);
      await waitForPage(evaluate, "() => document.getElementById('loading').hidden");
      await waitForPage(evaluate, "() => window.audioContexts.every((context) => context.state === 'running')");
    });

    await t.test('the start screen fills the canvas at the pixel ratio, with its music playing', async () => {
      await waitForLine((line) => line.startsWith('[info] Music: bgm_menu'));
      // A second of music is about a dozen buffers, each filled as the one before has played.
      const buffers = await evaluate('window.soundBuffers');
      await waitForPage(evaluate, `() => window.soundBuffers >= ${buffers + 12}`, 30000);
      await animationFrames(evaluate, 60);  // the fade from black is over
      assert.deepEqual(await canvasSize(), [270, 480]);
      start = await screenshot(page);
      assert.deepEqual([start.width, start.height], [270, 480]);
      assert.ok(distinctColours(start) > 40, 'the start screen has its picture, not a flat colour');
      // The warm sky at the top, the track below: no bars on a 9:16 page.
      assert.ok(!isBlack(start.pixel(2, 2)) && !isBlack(start.pixel(267, 477)));
      const [r, g, b] = start.pixel(135, 30);
      assert.ok(r > 200 && r >= g && g >= b, `the sky is warm: ${[r, g, b]}`);
      // The first tap switched nothing: the sound was never stored as off.
      const prefs = (await storedFiles(evaluate))['/data/prefs.json']?.text ?? '';
      assert.ok(!/"SOUND_ON_KEY": 0\b/.test(prefs), prefs);
      assert.ok(!lines.some((line) => line.startsWith('[info] Music: bgm_kitchen')), 'the level has not started');
    });

    await t.test('a tap on the start screen starts the level', async () => {
      await tapUntil(page, evaluate, 90, 160, waitForLine((line) => line.startsWith('[info] Music: bgm_kitchen')));
    });

    await t.test('a slide takes the chef into the left lane', async () => {
      // Held a third of the screen to the left for half a second of game time, the
      // chef turns left and runs aslant; let go, it runs straight on in the lane it reached.
      await page.touchscreen.touchStart(90, 250);
      await page.touchscreen.touchMove(60, 250);
      await page.touchscreen.touchMove(30, 250);
      await animationFrames(evaluate, 30);
      await page.touchscreen.touchEnd();
      await waitForLine((line) => line.startsWith('[info] Pickup:'));
      const running = await screenshot(page);
      assert.ok(distinctColours(running) > 40);
      assert.ok(meanDifference(start, running) > 10, 'the running level is not the start screen');
    });

    await t.test('the M key switches the sound off and on, kept with the progress', async () => {
      for (const on of [0, 1]) {
        await page.keyboard.press('KeyM');
        await waitForStoredFiles(evaluate, `(files) => /"SOUND_ON_KEY": ${on}\\b/.test(files['/data/prefs.json']?.text ?? '')`);
      }
    });

    await t.test('hidden, the page pauses and writes the preferences to the browser storage', async () => {
      const before = (await storedFiles(evaluate))['/data/prefs.json']?.time ?? 0;
      const other = await browser.newPage();
      await other.bringToFront();
      await waitForPage(evaluate, '() => document.hidden');
      await waitForStoredFiles(evaluate, `(files) => (files['/data/prefs.json']?.time ?? 0) > ${before}`);
      await page.bringToFront();
      await waitForPage(evaluate, '() => !document.hidden');
      await other.close();
    });

    await t.test('a phone turned sideways shows the hint over a paused game, upright it goes on', async () => {
      const turnHint = () => evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'");
      assert.equal(await turnHint(), false);
      const before = (await storedFiles(evaluate))['/data/prefs.json']?.time ?? 0;
      await page.setViewport(sideways);
      assert.equal(await turnHint(), true);
      // Paused as the application: the preferences are saved, and the level holds while the page
      // runs on (a pickup comes every 80 to 90 frames).
      await waitForStoredFiles(evaluate, `(files) => (files['/data/prefs.json']?.time ?? 0) > ${before}`);
      const held = lines.length;
      await animationFrames(evaluate, 200);
      assert.deepEqual(lines.slice(held), [], 'the level holds while the phone is sideways');
      await page.setViewport(portrait);
      assert.equal(await turnHint(), false);
      while (!lines.slice(held).some((line) => line.startsWith('[info] Pickup:'))) await animationFrames(evaluate, 10);
    });

    await t.test("a tall phone's extra height shows more of the level above and below the screen", async () => {
      await page.setViewport(tallPhone);
      await animationFrames(evaluate, 3);
      assert.deepEqual(await canvasSize(), [270, 585]);
      const tall = await screenshot(page);
      // The 9:16 screen is 480 high in the middle, from y = 52 to 532: no black bars above or below it.
      for (const y of [1, 30, 560, 583]) for (const x of [2, 135, 267])
        assert.ok(!isBlack(tall.pixel(x, y)), `the scene at ${x}, ${y}: ${tall.pixel(x, y)}`);
      const [r, g, b] = tall.pixel(135, 3);
      assert.ok(r > 200 && r >= g && g >= b, `more of the warm sky above the screen: ${[r, g, b]}`);
      await page.setViewport(portrait);
    });

    await t.test('a tap on the finish screen ends the level with its report line', async () => {
      // The button sits at the bottom centre of the screen.
      const report = await tapUntil(page, evaluate, 90, 320 * 0.876, waitForLine((line) => line.startsWith('{')));
      const level = JSON.parse(report);
      assert.equal(level.level, 1);
      assert.equal(level.recipe, desktop.recipe);
      // One pickup of every door pair: the chef stayed in a lane from the slide on.
      assert.equal(level.carried.length, desktop.carried.length, report);
      assert.equal(await waitForLine((line) => line.startsWith('cooking-runner: exited')), 'cooking-runner: exited with status 0');
      assert.ok(!lines.some((line) => line.startsWith('page error')), lines.join('\n'));
    });

    await t.test("a desktop's wide page letterboxes the screen between black bars", async () => {
      const desktop = await openPhonePage(browser, desktopWide);
      await desktop.page.goto(`http://127.0.0.1:${server.address().port}/?seed=${seed}&fixed-step`);
      await tapToPlay(desktop.page, desktop.evaluate);
      await desktop.waitForLine((line) => line.startsWith('[info] Music: bgm_menu'));
      await animationFrames(desktop.evaluate, 60);
      assert.deepEqual(await desktop.evaluate('[canvas.width, canvas.height]'), [480, 270]);
      const wide = await screenshot(desktop.page);
      // 270 pixels high: the 9:16 screen is 152 wide, from x = 164 to 316.
      for (const x of [0, 100, 160, 320, 400, 479]) for (const y of [0, 135, 269])
        assert.ok(isBlack(wide.pixel(x, y)), `a bar at ${x}, ${y}: ${wide.pixel(x, y)}`);
      assert.ok(!isBlack(wide.pixel(168, 135)) && !isBlack(wide.pixel(312, 135)));
      assert.ok(distinctColours(wide, { left: 164, right: 316 }) > 40);
    });
  } finally {
    await browser.close();
    server.close();
  }
});
