// The browser build in headless Chromium: the page loads the game and its preloaded resources
// from a local server and, asked by its address for a headless run, prints the desktop build's
// report lines on the console for the same seed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPhonePage } from './browser.mjs';
import { reportLines } from './desktop_run.mjs';
import { serveFolder } from './static_server.mjs';

test('?headless&autoplay=perfect&seed=3&levels=3&report=jsonl: the desktop report lines on the console', async () => {
  const desktop = reportLines(process.env.COOKING_DESKTOP_BINARY,
    ['--headless', '--autoplay=perfect', '--seed', '3', '--levels', '3', '--report=jsonl']);
  const server = await serveFolder(process.env.COOKING_WEB_DIR);
  const browser = await launchBrowser();
  try {
    const { page, lines, waitForLine } = await openPhonePage(browser);
    await page.goto(`http://127.0.0.1:${server.address().port}/?headless&autoplay=perfect&seed=3&levels=3&report=jsonl`);
    const exit = await waitForLine((line) => line.startsWith('cooking-runner: exited with status'));
    assert.equal(exit, 'cooking-runner: exited with status 0', lines.join('\n'));
    assert.equal(desktop.length, 3);
    assert.deepEqual(lines.filter((line) => line.startsWith('{')), desktop);
  } finally {
    await browser.close();
    server.close();
  }
});
