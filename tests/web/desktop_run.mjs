// The desktop build's headless run, for the browser build's tests to compare with.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

// The report lines of a run of `command` with `args` on a fresh data folder.
export function reportLines(command, args) {
  const dataDir = mkdtempSync(path.join(tmpdir(), 'cooking-web-'));
  try {
    const stdout = execFileSync(command, [...args, '--data-dir', dataDir], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    return stdout.split('\n').filter((line) => line.length > 0);
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
}
