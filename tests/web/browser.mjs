// Headless Chromium for the browser build's tests: the system's chromium found on PATH (or
// COOKING_CHROMIUM), WebGL 2 through SwiftShader, a fresh profile, a phone-shaped page, and the
// page's console lines to wait on.
import puppeteer from 'puppeteer-core';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export function findChromium() {
  if (process.env.COOKING_CHROMIUM) return process.env.COOKING_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH: scripts/install-deps.sh --web installs it');
}

export async function launchBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'cooking-chromium-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root with its sandbox; people run it as themselves.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: false, args, ignoreDefaultArgs: ['--headless'] });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A phone's page: its screen's size in CSS pixels and pixel ratio, with touch.
export function phoneViewport(width, height, deviceScaleFactor) {
  return { width, height, deviceScaleFactor, isMobile: true, hasTouch: true };
}

// A page the size of a phone's screen in `browser` (or a browser context), whose console lines
// are kept in `lines`.
export async function openPhonePage(browser, viewport = phoneViewport(390, 844, 2)) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const waiter of [...waiters]) {
      if (waiter.matches(text)) {
        waiters.splice(waiters.indexOf(waiter), 1);
        waiter.resolve(text);
      }
    }
  });
  page.on('pageerror', (error) => lines.push(`page error: ${error.message}`));
  // Puppeteer's own evaluations count as user gestures (and unlock the page's sound): this one
  // runs an expression in the page as a script of the page would, its promise awaited.
  const cdp = await page.createCDPSession();
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  };
  // Resolves with the first console line (already seen or to come) for which `matches` holds.
  const waitForLine = (matches, timeoutMs = 60000) => {
    const seen = lines.find(matches);
    if (seen !== undefined) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const waiter = { matches, resolve };
      waiters.push(waiter);
      setTimeout(() => {
        if (waiters.includes(waiter)) reject(new Error(`no such console line within ${timeoutMs} ms; the page said:\n${lines.join('\n')}`));
      }, timeoutMs).unref();
    });
  };
  return { page, lines, waitForLine, evaluate };
}

// Resolves once the page has drawn `count` more animation frames (the game's page steps one
// frame on each), through an `evaluate` of openPhonePage.
export function animationFrames(evaluate, count) {
  return evaluate(`new Promise((resolve) => {
    let frames = ${count};
    const next = () => (--frames > 0 ? requestAnimationFrame(next) : resolve());
    requestAnimationFrame(next);
  })`);
}

// Resolves with the first truthy value of the page's function `condition` (its source text,
// maybe async), tried every 50 ms: a hidden page draws no animation frames.
export function waitForPage(evaluate, condition, timeoutMs = 60000) {
  return evaluate(`(async () => {
    const condition = ${condition};
    const until = performance.now() + ${timeoutMs};
    for (;;) {
      const value = await condition();
      if (value) return value;
      if (performance.now() > until) throw new Error(${JSON.stringify(`the page never came to ${condition}`)});
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  })()`);
}

// The files the page keeps in the browser's storage under `folder` (IDBFS: one IndexedDB
// database named after the folder), as { path: { text, time } }, time in milliseconds.
export function storedFiles(evaluate, folder = '/data') {
  return evaluate(`(${readStoredFiles})(${JSON.stringify(folder)})`);
}

// The stored files once `holds(files)` (its source text) is true.
export function waitForStoredFiles(evaluate, holds, folder = '/data') {
  return waitForPage(evaluate, `async () => { const files = await (${readStoredFiles})(${JSON.stringify(folder)}); return (${holds})(files) && files; }`);
}

// In the page: the stored files of the IDBFS database `name`.
function readStoredFiles(name) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(name);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        resolve(files);
        return;
      }
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const entry = cursor.result;
        if (!entry) {
          db.close();
          resolve(files);
          return;
        }
        if (entry.value.contents)
          files[entry.key] = { text: new TextDecoder().decode(entry.value.contents), time: entry.value.timestamp.getTime() };
        entry.continue();
      };
    };
  });
}

// The player's first tap, on the page's "Tap to play" layer once the game has loaded (the game
// holds until then), through an `evaluate` of openPhonePage (puppeteer's own waits would count
// as gestures and unlock the sound before the tap); resolves when the layer has gone. A touch on
// a phone's page, else a click.
export async function tapToPlay(page, evaluate, timeoutMs = 120000) {
  const [x, y] = await waitForPage(evaluate, `() => {
    const play = document.getElementById('play');
    if (play.hidden) return null;
    const box = play.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  }`, timeoutMs);
  if (page.viewport()?.hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
  await waitForPage(evaluate, "() => document.getElementById('loading').hidden", timeoutMs);
}
