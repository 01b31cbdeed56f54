// The page survives losing its WebGL context, as a phone's browser does it when the page goes
// to the background or the GPU resets: taken away mid-level through WEBGL_lose_context, the
// level holds while the page runs on without an error; given back, the canvas draws the level
// again, its pictures decoded anew from their files (the game let their pixels go once the
// first context had them), and the level ends with the desktop's report line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { animationFrames, launchBrowser, openPhonePage, phoneViewport, tapToPlay } from './browser.mjs';
import { reportLines } from './desktop_run.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from './static_server.mjs';

const seed = 3;

// Colours quantised to 32 levels a channel, counted over a screenshot.
function distinctColours(image) {
  const colours = new Set();
  for (let y = 0; y < image.height; ++y)
    for (let x = 0; x < image.width; ++x) colours.add(image.pixel(x, y).map((c) => c >> 3).join());
  return colours.size;
}

// The HUD's coin counter, top right on the 270 x 480 canvas: the coin's picture and the dark
// digit of the count, over the counter's white pill; with no pictures both are missing.
function coinCounter(image) {
  let coin = 0;
  let digit = 0;
  for (let y = 12; y < 34; ++y)
    for (let x = 198; x < 252; ++x) {
      const [r, g, b] = image.pixel(x, y);
      if (x < 220 && r > 200 && g > 140 && b < 110) ++coin;
      if (x >= 228 && r < 110 && g < 110 && b < 130) ++digit;
    }
  return { coin, digit };
}

function assertCoinCounterDrawn(image, when) {
  const { coin, digit } = coinCounter(image);
  assert.ok(coin > 60 && digit > 6, `${when}: the coin counter shows its coin (${coin} px) and its count (${digit} px)`);
}

test('a lost WebGL context comes back and the level goes on', async () => {
  const [desktop] = reportLines(process.env.COOKING_DESKTOP_BINARY,
    ['--headless', '--autoplay=perfect', '--seed', String(seed), '--levels', '1', '--report=jsonl']);
  const server = await serveFolder(process.env.COOKING_WEB_DIR);
  const browser = await launchBrowser();
  try {
    // A 270 x 480 canvas, small for SwiftShader.
    const { page, lines, waitForLine, evaluate } = await openPhonePage(browser, phoneViewport(180, 320, 1.5));
    await page.goto(`http://127.0.0.1:${server.address().port}/?autoplay=perfect&seed=${seed}&levels=1&report=jsonl&fixed-step`);
    await tapToPlay(page, evaluate);
    const screenshot = async () => decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
    // The extension is gone from a lost context: it is kept from before.
    const loseContext = (call) => evaluate(`(window.loseContext ??= canvas.getContext('webgl2').getExtension('WEBGL_lose_context')).${call}()`);

    // A pickup comes every 80 to 90 frames of the level.
    await waitForLine((line) => line.startsWith('[info] Pickup:'));
    assertCoinCounterDrawn(await screenshot(), 'before the context is lost');
    await loseContext('loseContext');
    await waitForLine((line) => line.includes('lost its WebGL context'));
    const lost = lines.length;
    await animationFrames(evaluate, 120);
    assert.deepEqual(lines.slice(lost), [], 'the level holds while the page runs on');

    await loseContext('restoreContext');
    await waitForLine((line) => line.includes('has its WebGL context back'));
    await animationFrames(evaluate, 3);
    const drawn = await screenshot();
    assert.ok(distinctColours(drawn) > 40, 'the level has its picture again, not a flat colour');
    const [r, g, b] = drawn.pixel(135, 30);
    assert.ok(r > 200 && r >= g && g >= b, `the sky is warm: ${[r, g, b]}`);
    assertCoinCounterDrawn(drawn, 'with the context back');
    assert.deepEqual(lines.filter((line) => line.startsWith('[error]')), [], 'every picture is read back');

    assert.equal(await waitForLine((line) => line.startsWith('{')), desktop);
    assert.equal(await waitForLine((line) => line.startsWith('cooking-runner: exited')), 'cooking-runner: exited with status 0');
    assert.ok(!lines.some((line) => line.startsWith('page error')), lines.join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
});
