// A static file server for a folder on 127.0.0.1, with the types a page of the game needs.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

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
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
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
