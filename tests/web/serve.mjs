// The page's HTTP server (the browser does not load WebAssembly from file:// pages), for the
// tests and for `scripts/web.sh serve`:
//   node tests/web/serve.mjs FOLDER [PORT]
// Files are sent compressed (brotli or gzip, as the browser accepts; compressed once and kept);
// files whose names carry their content's hash are cached by the browser for a year, the rest
// (the page, its manifest and offline copy) are checked with the server on every load.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const kHashed = /\.[0-9a-f]{12}\.[a-z]+$/;
const kCompressed = new Set(['.png']);  // already compressed: sent as they are

function compress(entry, encoding) {
  if (!entry[encoding]) {
    entry[encoding] = encoding === 'br'
      ? zlib.brotliCompressSync(entry.raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: entry.raw.length } })
      : zlib.gzipSync(entry.raw, { level: 9 });
  }
  return entry[encoding];
}

export async function serve(root, options = {}) {
  const packed = new Map();  // file -> { mtime, raw, br, gzip }
  const entryOf = (file, st) => {
    let entry = packed.get(file);
    if (!entry || entry.mtime !== st.mtimeMs) packed.set(file, entry = { mtime: st.mtimeMs, raw: fs.readFileSync(file) });
    return entry;
  };
  // Compressed before the first request, as a server with precompressed files would answer.
  const setRoot = (folder) => {
    root = path.resolve(folder);
    packed.clear();
    for (const name of fs.readdirSync(root)) {
      const file = path.join(path.resolve(root), name);
      const st = fs.statSync(file);
      if (st.isFile() && !kCompressed.has(path.extname(file))) compress(entryOf(file, st), 'br');
    }
  };
  setRoot(root);
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(path.resolve(root) + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      const ext = path.extname(file);
      const headers = {
        'Content-Type': kTypes[ext] || 'application/octet-stream',
        'Cache-Control': kHashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'Vary': 'Accept-Encoding',
      };
      if (name.endsWith('/sw.js')) headers['Service-Worker-Allowed'] = '/';
      const accepts = String(req.headers['accept-encoding'] || '');
      const encoding = kCompressed.has(ext) ? null : /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : null;
      const entry = entryOf(file, st);
      let body = entry.raw;
      if (encoding && compress(entry, encoding).length < entry.raw.length) {
        body = entry[encoding];
        headers['Content-Encoding'] = encoding;
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    });
  });
  await new Promise((ok) => server.listen(options.port || 0, '127.0.0.1', ok));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    setRoot,  // serves another folder from now on (a new version of the page)
    close: () => new Promise((ok) => { server.closeAllConnections?.(); server.close(ok); }),
  };
}

export function findOnPath(program) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, program);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  const s = await serve(root || '.', { port: parseInt(port || '8080', 10) });
  console.log(`serving ${root} on ${s.url}/`);
}
