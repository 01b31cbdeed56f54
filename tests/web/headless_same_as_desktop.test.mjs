// The browser build's headless run under node plays the same levels as the desktop build:
// the same seed gives the same report lines on both platforms.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { reportLines } from './desktop_run.mjs';

const webScript = path.join(process.env.COOKING_WEB_DIR, 'cooking-runner.js');
const desktopBinary = process.env.COOKING_DESKTOP_BINARY;

const runs = [
  { autoplay: 'perfect', seed: 3 },
  { autoplay: 'miss', seed: 11 },
  { autoplay: 'random', seed: 4294967295 },
];

for (const { autoplay, seed } of runs) {
  test(`--autoplay=${autoplay} --seed ${seed}: three levels, the same report lines`, () => {
    const args = ['--headless', `--autoplay=${autoplay}`, '--seed', String(seed), '--levels', '3', '--report=jsonl'];
    const desktop = reportLines(desktopBinary, args);
    const web = reportLines(process.execPath, [webScript, ...args]);
    assert.equal(desktop.length, 3);
    desktop.forEach((line, i) => assert.equal(JSON.parse(line).level, i + 1));
    assert.deepEqual(web, desktop);
  });
}
