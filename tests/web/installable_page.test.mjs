// The page installs as an app: its manifest parses, asks for a fullscreen portrait app in the
// game's colours and names icons that exist at their sizes; its service worker keeps the game's
// files, so a second visit with the network cut off still reaches the start screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPhonePage, phoneViewport, tapToPlay, waitForPage } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from './static_server.mjs';

test('the page installs and plays offline', async (t) => {
  const server = await serveFolder(process.env.COOKING_WEB_DIR);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchBrowser();
  try {
    const { page, lines, waitForLine, evaluate } = await openPhonePage(browser, phoneViewport(180, 320, 1.5));
    await page.goto(`${base}?seed=3`);

    await t.test('the manifest parses and names existing icons', async () => {
      const href = await evaluate("document.querySelector('link[rel=manifest]').href");
      const manifest = JSON.parse(await (await fetch(href)).text());
      assert.equal(manifest.display, 'fullscreen');
      assert.equal(manifest.orientation, 'portrait');
      assert.match(manifest.theme_color, /^#[0-9A-Fa-f]{6}$/);
      assert.ok(manifest.name && manifest.start_url);
      assert.ok(manifest.icons.length >= 2);
      for (const icon of manifest.icons) {
        const response = await fetch(new URL(icon.src, href));
        assert.equal(response.status, 200, icon.src);
        assert.equal(response.headers.get('content-type'), icon.type);
        const image = decodePng(Buffer.from(await response.arrayBuffer()));
        assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
        // Full-bleed: the corner is the cream backdrop, not transparent.
        const [r, g, b, a = 255] = image.pixel(0, 0);
        assert.deepEqual([r, g, b, a], [0xFF, 0xF4, 0xE0, 255], icon.src);
      }
    });

    await t.test('a second visit without the network reaches the start screen', async () => {
      // The worker has kept every file once it is active.
      await waitForPage(evaluate, 'async () => (await navigator.serviceWorker.ready).active !== null');
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      lines.length = 0;
      await page.reload();
      await tapToPlay(page, evaluate);
      await waitForLine((line) => line.startsWith('[info] Music: bgm_menu'));
      assert.equal(await evaluate('navigator.onLine'), false);
      assert.ok(!lines.some((line) => line.startsWith('page error')), lines.join('\n'));
    });
  } finally {
    await browser.close();
    server.close();
  }
});
