// After the game's link: writes the page into the browser build's folder with what the build
// knows, the bytes of each downloaded file (the loading bar's scale).
// Usage: node finish_page.mjs PAGE_SOURCE OUT_DIR
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [pageSource, outDir] = process.argv.slice(2);
const kGameFiles = ['cooking-runner.js', 'cooking-runner.wasm', 'cooking-runner.data'];

const sizes = Object.fromEntries(kGameFiles.map((file) => [file, statSync(path.join(outDir, file)).size]));
const page = readFileSync(pageSource, 'utf8').replace('@BUILD_FILE_SIZES@', JSON.stringify(sizes));
writeFileSync(path.join(outDir, 'index.html'), page);
