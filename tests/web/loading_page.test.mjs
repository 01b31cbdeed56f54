// The page's first seconds on a slow link: the loading layer (the cream backdrop, the logo and
// the progress bar) is painted by the page itself before any of the game's big files, its
// bar advances as their bytes arrive, then it offers "Tap to play" and the game holds until the
// tap.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { animationFrames, launchBrowser, openPhonePage, phoneViewport, waitForPage } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from './static_server.mjs';

// About 4 s for the game's files: time for the bar to be seen at many points.
const slowLink = { offline: false, latency: 20, downloadThroughput: 1.5e6, uploadThroughput: 1.5e6 };

test('the loading layer shows at once and follows the download', async (t) => {
  // The game's big files wait until the test has seen the layer.
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const server = await serveFolder(process.env.COOKING_WEB_DIR,
    0, { before: (name) => (/\.(wasm|data)$/.test(name) ? released : undefined) });
  const browser = await launchBrowser();
  try {
    const { page, lines, evaluate } = await openPhonePage(browser, phoneViewport(180, 320, 1.5));
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', slowLink);
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=3`, { waitUntil: 'domcontentloaded' });
    const percent = () => evaluate("Number(document.getElementById('progress').getAttribute('aria-valuenow'))");

    await t.test('painted before the game has arrived: cream, the logo, an empty bar', async () => {
      await waitForPage(evaluate, "() => performance.getEntriesByName('first-contentful-paint').length > 0");
      assert.equal(await percent(), 0);
      const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
      const [r, g, b] = shot.pixel(10, 10);
      assert.ok(Math.abs(r - 0xff) < 4 && Math.abs(g - 0xf4) < 4 && Math.abs(b - 0xe0) < 4, `the cream backdrop: ${[r, g, b]}`);
      // The logo's white card in the upper middle.
      const logo = await evaluate("(() => { const box = document.getElementById('logo').getBoundingClientRect(); return [box.left, box.top, box.width, box.height]; })()");
      assert.ok(logo[2] > 50 && logo[3] > 50, `the logo has its size: ${logo}`);
      const [lr, lg, lb] = shot.pixel(Math.round((logo[0] + 4) * 1.5), Math.round((logo[1] + logo[3] / 2) * 1.5));
      assert.ok(lr > 250 && lg > 250 && lb > 250, `the logo's card is white: ${[lr, lg, lb]}`);
      release();
    });

    await t.test('the bar advances with the bytes, then offers to play', async () => {
      const seen = [];
      while (!(await evaluate("!document.getElementById('play').hidden"))) {
        seen.push(await percent());
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      for (let i = 1; i < seen.length; ++i) assert.ok(seen[i] >= seen[i - 1], `the bar never goes back: ${seen}`);
      const between = new Set(seen.filter((value) => value > 0 && value < 100));
      assert.ok(between.size >= 3, `the bar stood at several points on the way: ${[...between]}`);
      assert.equal(await percent(), 100);
    });

    await t.test('the game holds under the layer until the tap', async () => {
      await animationFrames(evaluate, 60);
      assert.ok(!lines.some((line) => line.startsWith('[info] Music:')), lines.join('\n'));
      assert.ok(await evaluate("!document.getElementById('loading').hidden"));
    });
  } finally {
    await browser.close();
    server.close();
  }
});
