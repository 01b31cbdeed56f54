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

// A page the size of a phone's screen, whose console lines are kept in `lines`.
export async function openPhonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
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
  return { page, lines, waitForLine };
}
