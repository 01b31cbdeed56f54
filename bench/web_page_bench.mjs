// The browser build measured in headless Chromium (SwiftShader's WebGL 2 on the processor),
// beside the desktop build's offscreen frame in the same run: the bytes a first visit transfers;
// from the navigation, the loading layer's first paint, the "Tap to play" offer, the first drawn
// frame after a tap at once and the start screen, on loopback and on a link throttled to
// 9 Mbit/s with 170 ms of round trip, each the median of several loads without cache; and the
// frame time of a level's frame drawn at 1080 x 1920 and on a 390 x 844 phone at 3x, waited for
// until the picture is finished, as render_bench's BM_DrawnLevelFrame does natively with
// Mesa's llvmpipe.
// Usage: node bench/web_page_bench.mjs [WEB_DIR] [RENDER_BENCH]  (default build-web, build/bin/render_bench)
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, openPhonePage, phoneViewport, tapToPlay } from '../tests/web/browser.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';

const [webDir = 'build-web', renderBench = 'build/bin/render_bench'] = process.argv.slice(2);
const kLoads = 5;
const kMeasuredFrames = 300;
const kLinks = {
  loopback: null,
  '9 Mbit/s, 170 ms': { offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 },
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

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

// One first visit: a fresh profile's page on the link, tapped as soon as it offers to play.
async function firstVisit(browser, url, link) {
  const context = await browser.createBrowserContext();
  const { page, waitForLine, evaluate } = await openPhonePage(context, phoneViewport(390, 844, 3));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (link) await cdp.send('Network.emulateNetworkConditions', link);
  let transferred = 0;
  cdp.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(url);
  await tapToPlay(page, evaluate, 600000);
  await waitForLine((line) => line.startsWith('[info] Music: bgm_menu'), 600000);
  const times = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
    offered: performance.getEntriesByName('cooking-runner: ready to play')[0]?.startTime ?? NaN,
    frame: window.firstDrawnFrame,
    start: performance.now(),
  }));
  await page.close();
  await context.close();
  return { ...times, transferred };
}

async function firstVisits(browser, url, name, link) {
  const visits = [];
  for (let load = 0; load < kLoads; ++load) visits.push(await firstVisit(browser, url, link));
  const of = (key) => median(visits.map((visit) => visit[key]));
  console.log(`${name}: ${megabytes(of('transferred'))} transferred; loading layer painted ${of('paint').toFixed(0)} ms, ` +
    `"Tap to play" ${seconds(of('offered'))}, first drawn frame ${seconds(of('frame'))}, start screen ${seconds(of('start'))} ` +
    `(medians of ${kLoads} first visits)`);
}

async function levelFrameTime(browser, url, viewport) {
  const { page, waitForLine, evaluate } = await openPhonePage(browser, viewport);
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(url);
  await tapToPlay(page, evaluate);
  await waitForLine((line) => line.startsWith('[info] Music: bgm_kitchen'), 120000);
  const buffer = await page.evaluate(() => [canvas.width, canvas.height]);
  await page.evaluate(() => { window.measuring = true; });
  await page.waitForFunction((count) => window.frameTimes.length >= count, { timeout: 600000 }, kMeasuredFrames);
  const times = await page.evaluate(() => window.frameTimes);
  await page.close();
  return { ms: median(times), buffer };
}

function nativeFrameTime() {
  const output = execFileSync(path.resolve(renderBench), ['--benchmark_filter=BM_DrawnLevelFrame', '--benchmark_format=json'],
    { cwd: tmpdir(), encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return JSON.parse(output).benchmarks[0].median_ms;
}

const server = await serveFolder(webDir);
const browser = await launchBrowser();
try {
  const base = `http://127.0.0.1:${server.address().port}/`;
  for (const [name, link] of Object.entries(kLinks)) await firstVisits(browser, `${base}?seed=1`, name, link);
  const level = `${base}?autoplay=perfect&seed=1&fixed-step`;
  const native = nativeFrameTime();
  for (const [name, viewport] of [['1080 x 1920 at 1x', { width: 1080, height: 1920, deviceScaleFactor: 1 }],
    ['a 390 x 844 phone at 3x', phoneViewport(390, 844, 3)]]) {
    const web = await levelFrameTime(browser, level, viewport);
    console.log(`a level frame, ${name} (drawing buffer ${web.buffer.join(' x ')}): median ${web.ms.toFixed(1)} ms in the browser ` +
      `(SwiftShader WebGL 2), ${native.toFixed(1)} ms native at 1080 x 1920 (llvmpipe GLES 3, render_bench): ${(web.ms / native).toFixed(2)}x`);
  }
} finally {
  await browser.close();
  server.close();
}
