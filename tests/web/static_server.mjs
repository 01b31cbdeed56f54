// A static file server for a folder on 127.0.0.1, with the types a page of the game needs. A
// file with a brotli (.br) or gzip (.gz) copy beside it is sent as that copy to a browser that
// takes it; every file carries a validator, so a browser's revalidation costs no body.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

// The file's precompressed copy that the request's Accept-Encoding takes, or the file itself.
async function chooseCopy(file, acceptEncoding = '') {
  const accepted = acceptEncoding.split(',').map((part) => part.trim().split(';')[0]);
  for (const [encoding, suffix] of kEncodings) {
    if (!accepted.includes(encoding)) continue;
    try {
      return { file: file + suffix, encoding, info: await stat(file + suffix) };
    } catch {}
  }
  return { file, encoding: null, info: await stat(file) };
}

// Serves `folder` on 127.0.0.1:`port` (0: any free port); resolves to the server once it listens.
// A test may hold requests back: `before(name)` is awaited before each file is served.
export function serveFolder(folder, port = 0, { before } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (before) await before(name);
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const copy = await chooseCopy(file, request.headers['accept-encoding']);
      if (!copy.info.isFile()) throw new Error('not a file');
      const tag = `"${copy.info.size.toString(36)}-${copy.info.mtimeMs.toString(36)}${copy.encoding ? `-${copy.encoding}` : ''}"`;
      const headers = { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache',
        ETag: tag, Vary: 'Accept-Encoding' };
      if (copy.encoding) headers['Content-Encoding'] = copy.encoding;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(copy.file);
      response.writeHead(200, { ...headers, 'Content-Length': body.length });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// As a program: node static_server.mjs FOLDER [PORT]
if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder = '.', port = '8080'] = process.argv.slice(2);
  const server = await serveFolder(folder, Number(port));
  console.log(`Serving ${path.resolve(folder)} at http://127.0.0.1:${server.address().port}/`);
}
