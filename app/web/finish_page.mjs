// After the game's link: the browser build's folder made whole. The page gets the bytes of each
// downloaded file (the loading bar's scale); the manifest and the icons go beside it; the service
// worker gets the list of the files it keeps and the build's version (a digest of them all, so
// any change is a new cache); and every file a player downloads gets brotli and gzip copies that
// a server can send as they are.
// Usage: node finish_page.mjs PAGE_SOURCES ICONS_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [sources, iconsDir, outDir] = process.argv.slice(2);
const kGameFiles = ['cooking-runner.js', 'cooking-runner.wasm', 'cooking-runner.data'];
const kIcons = ['icon-192.png', 'icon-512.png'];
const kCompressed = ['index.html', 'manifest.webmanifest', 'service-worker.js', ...kGameFiles];

const read = (file) => readFileSync(path.join(outDir, file));
const sizes = Object.fromEntries(kGameFiles.map((file) => [file, read(file).length]));
writeFileSync(path.join(outDir, 'index.html'),
  readFileSync(path.join(sources, 'index.html'), 'utf8').replace('@BUILD_FILE_SIZES@', JSON.stringify(sizes)));
copyFileSync(path.join(sources, 'manifest.webmanifest'), path.join(outDir, 'manifest.webmanifest'));
for (const icon of kIcons) copyFileSync(path.join(iconsDir, icon), path.join(outDir, icon));

const kept = ['index.html', 'manifest.webmanifest', ...kIcons, ...kGameFiles];
const digest = createHash('sha256');
for (const file of kept) digest.update(read(file));
writeFileSync(path.join(outDir, 'service-worker.js'), readFileSync(path.join(sources, 'service-worker.js'), 'utf8')
  .replace('@BUILD_VERSION@', digest.digest('hex').slice(0, 16))
  .replace('@BUILD_FILES@', JSON.stringify(['./', ...kept])));

for (const file of kCompressed) {
  const bytes = read(file);
  writeFileSync(path.join(outDir, `${file}.br`), brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
  writeFileSync(path.join(outDir, `${file}.gz`), gzipSync(bytes, { level: 9 }));
}
