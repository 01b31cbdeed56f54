// The browser build measured in headless Chromium (SwiftShader's WebGL 2 on the processor),
// beside the desktop build's offscreen frame in the same run: what a player downloads, raw and
// gzip-compressed; the time from the page's load to its first drawn frame; and the frame time
// of a level's frame drawn at 1080 x 1920, waited for until the picture is finished, as
// render_bench's BM_DrawnLevelFrame does natively with Mesa's llvmpipe.
// Usage: node bench/web_page_bench.mjs [WEB_DIR] [RENDER_BENCH]  (default build-web, build/bin/render_bench)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPhonePage, phoneViewport } from '../tests/web/browser.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';

const [webDir = 'build-web', renderBench = 'build/bin/render_bench'] = process.argv.slice(2);
const kLoads = 5;
const kMeasuredFrames = 300;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// Before the page's own scripts: the time each animation frame takes, until the picture it
// drew is finished (a one-pixel read waits for the GPU), and the end of the first frame that drew.
function timeFrames() {
  window.frameTimes = [];
  window.firstDrawnFrame = null;
  let gl = null;
  let drew = false;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...options) {
    const context = getContext.call(this, type, ...options);
    if (type === 'webgl2' && context && !gl) {
      gl = context;
      for (const name of ['drawArrays', 'drawElements', 'drawElementsInstanced', 'drawArraysInstanced']) {
        const draw = context[name].bind(context);
        context[name] = (...args) => {
          drew = true;
          return draw(...args);
        };
      }
    }
    return context;
  };
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    const start = performance.now();
    drew = false;
    callback(time);
    if (!drew) return;
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    const end = performance.now();
    window.firstDrawnFrame ??= end;
    if (window.measuring) window.frameTimes.push(end - start);
  });
}

function downloadSizes() {
  const files = ['index.html', 'cooking-runner.js', 'cooking-runner.wasm', 'cooking-runner.data'];
  let raw = 0;
  let compressed = 0;
  for (const file of files) {
    const bytes = readFileSync(path.join(webDir, file));
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, compressed };
}

async function firstFrameTimes(browser, url) {
  const times = [];
  for (let load = 0; load < kLoads; ++load) {
    const context = await browser.createBrowserContext();
    const { page, waitForLine } = await openPhonePage(context, phoneViewport(390, 844, 2));
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(timeFrames);
    await page.goto(url);
    await waitForLine((line) => line.startsWith('[info] Music: bgm_menu'));
    times.push(await page.evaluate(() => window.firstDrawnFrame));
    await page.close();
    await context.close();
  }
  return times;
}

async function levelFrameTime(browser, url) {
  const { page, waitForLine } = await openPhonePage(browser, { width: 1080, height: 1920, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(url);
  await waitForLine((line) => line.startsWith('[info] Music: bgm_kitchen'), 120000);
  await page.evaluate(() => { window.measuring = true; });
  await page.waitForFunction((count) => window.frameTimes.length >= count, { timeout: 600000 }, kMeasuredFrames);
  const times = await page.evaluate(() => window.frameTimes);
  await page.close();
  return median(times);
}

function nativeFrameTime() {
  // It keeps its last frame as a PNG in its working folder.
  const output = execFileSync(path.resolve(renderBench), ['--benchmark_filter=BM_DrawnLevelFrame', '--benchmark_format=json'],
    { cwd: tmpdir(), encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return JSON.parse(output).benchmarks[0].median_ms;
}

const sizes = downloadSizes();
console.log(`download: ${megabytes(sizes.raw)}, ${megabytes(sizes.compressed)} with gzip -9`);
const server = await serveFolder(webDir);
const browser = await launchBrowser();
try {
  const base = `http://127.0.0.1:${server.address().port}/`;
  const first = await firstFrameTimes(browser, `${base}?seed=1`);
  console.log(`page load to the first drawn frame: median ${median(first).toFixed(0)} ms of ${kLoads} loads (${first.map((t) => t.toFixed(0)).join(', ')})`);
  const web = await levelFrameTime(browser, `${base}?autoplay=perfect&seed=1&fixed-step`);
  console.log(`a level frame at 1080 x 1920: median ${web.toFixed(1)} ms in the browser (SwiftShader WebGL 2), ` +
    `${nativeFrameTime().toFixed(1)} ms native (llvmpipe GLES 3, render_bench)`);
} finally {
  await browser.close();
  server.close();
}
