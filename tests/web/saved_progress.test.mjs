// The page's saved progress lives in the browser's storage: the coins a level pays are there
// after a reload; a damaged saved file is kept aside while the game starts from defaults, as on
// the desktop; a storage that cannot be read is played without and never written over.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPhonePage, waitForStoredFiles } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

const level = '?headless&autoplay=perfect&seed=3&levels=1&report=jsonl';

// In the page: `text` stored as the IDBFS file `path`, as the game's own writes store it.
function storeFile(path, text) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text) }, path);
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
  });
}

test('the coins survive a reload, and a damaged saved file is kept aside', async (t) => {
  const server = await serveFolder(process.env.COOKING_WEB_DIR);
  const browser = await launchBrowser();
  try {
    const { page, lines, waitForLine, evaluate } = await openPhonePage(browser);
    // The level's report line, after a fresh load of the page.
    const playLevel = async (load) => {
      lines.length = 0;
      await load();
      const report = JSON.parse(await waitForLine((line) => line.startsWith('{')));
      assert.equal(await waitForLine((line) => line.startsWith('cooking-runner: exited')), 'cooking-runner: exited with status 0');
      return report;
    };
    const coinsStored = (coins) => `(files) => /"PLAYER_COIN_KEY": ${coins}\\b/.test(files['/data/prefs.json']?.text ?? '')`;

    await t.test('a reload reads back the coins of the level before', async () => {
      assert.equal((await playLevel(() => page.goto(`http://127.0.0.1:${server.address().port}/${level}`))).total, 100);
      await waitForStoredFiles(evaluate, coinsStored(100));
      assert.equal((await playLevel(() => page.reload())).total, 200);
      await waitForStoredFiles(evaluate, coinsStored(200));
    });

    await t.test('a damaged file is kept aside and the game starts from no coins', async () => {
      const damaged = '{"PLAYER_COIN_KEY": 200';
      await page.evaluate(storeFile, '/data/prefs.json', damaged);
      assert.equal((await playLevel(() => page.reload())).total, 100);
      assert.ok(lines.some((line) => line.startsWith('[warning] Preferences file /data/prefs.json is damaged (not valid JSON); kept as /data/prefs.json.damaged-')),
        lines.join('\n'));
      const files = await waitForStoredFiles(evaluate, coinsStored(100));
      const aside = Object.keys(files).filter((path) => path.startsWith('/data/prefs.json.damaged-'));
      assert.equal(aside.length, 1, Object.keys(files).join(', '));
      assert.equal(files[aside[0]].text, damaged);
    });

    await t.test('saved progress that cannot be read is never written over', async () => {
      await page.evaluate(storeFile, '/data/prefs.json', '{"PLAYER_COIN_KEY": 500}');
      // The page's next opening of the game's database fails, as a storage the browser blocks.
      await page.evaluateOnNewDocument(() => {
        if (!sessionStorage.getItem('refuse the data folder once')) return;
        sessionStorage.removeItem('refuse the data folder once');
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (name, ...rest) {
          if (name !== '/data') return open.call(this, name, ...rest);
          IDBFactory.prototype.open = open;
          throw new DOMException('refused for the test', 'SecurityError');
        };
      });
      await page.evaluate(() => sessionStorage.setItem('refuse the data folder once', 'yes'));
      assert.equal((await playLevel(() => page.reload())).total, 100);
      assert.ok(lines.some((line) => line.startsWith("cooking-runner: the saved progress could not be read from the browser's storage")),
        lines.join('\n'));
      assert.equal((await playLevel(() => page.reload())).total, 600);
    });
  } finally {
    await browser.close();
    server.close();
  }
});
