// A return visit: the page has shown the maker's logo while the game loaded, and the player has
// been here before (the first start stored a name), so the game's own logo is brief and the
// start screen comes sooner than on the first visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { animationFrames, launchBrowser, openPhonePage, phoneViewport, tapToPlay, waitForPage, waitForStoredFiles } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

// The page's animation frames counted, and the frame of the tap on the layer and of the start
// screen's music; with ?fixed-step the game steps one 1/60 s frame on each.
function countFrames() {
  window.pageFrames = { now: 0, tap: undefined, menu: undefined };
  const count = () => {
    ++window.pageFrames.now;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
  addEventListener('click', () => { window.pageFrames.tap ??= window.pageFrames.now; }, true);
  const info = console.info.bind(console);
  console.info = (text, ...rest) => {
    if (String(text).startsWith('[info] Music: bgm_menu')) window.pageFrames.menu ??= window.pageFrames.now;
    info(text, ...rest);
  };
}

test('a return visit plays the logo briefly', async (t) => {
  const server = await serveFolder(process.env.COOKING_WEB_DIR);
  const browser = await launchBrowser();
  try {
    const { page, lines, evaluate } = await openPhonePage(browser, phoneViewport(180, 320, 1.5));
    await page.evaluateOnNewDocument(countFrames);
    // Frames from the tap on the layer to the start screen.
    const toStartScreen = async () => {
      await tapToPlay(page, evaluate);
      const { tap, menu } = await waitForPage(evaluate, '() => window.pageFrames.menu !== undefined && window.pageFrames');
      return menu - tap;
    };

    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=3&fixed-step`);
    const firstVisit = await toStartScreen();
    // A tap on the start screen, below the name's card, plays on with the default name, stored
    // for the next visit; taps until the screen takes one.
    const nameStored = waitForStoredFiles(evaluate, "(files) => /\"PLAYER_NAME_KEY\"/.test(files['/data/prefs.json']?.text ?? '')");
    let stored = false;
    nameStored.then(() => { stored = true; }, () => { stored = true; });
    while (!stored) {
      await page.touchscreen.tap(90, 260);
      await animationFrames(evaluate, 10);
    }
    await nameStored;

    await page.reload();
    const returnVisit = await toStartScreen();
    t.diagnostic(`frames from the tap to the start screen: first visit ${firstVisit}, return visit ${returnVisit}`);
    // The logo's 1.2 s shortened to under half of it.
    assert.ok(returnVisit <= firstVisit - 40, `frames to the start screen: first visit ${firstVisit}, return visit ${returnVisit}`);
    assert.ok(!lines.some((line) => line.startsWith('page error')), lines.join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
});
