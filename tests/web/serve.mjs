// A static server for the page: each file with its type, compressed as the
// browser accepts (brotli, else gzip), never cached without asking again,
// and asked again by its ETag, as most web servers do.
//   node serve.mjs SITE_DIR [PORT [--fd N]]   serves until stopped, printing the address
//                                             (to file descriptor N alone, for tests)
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { closeSync, writeSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.json': 'application/json; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json; charset=utf-8',
};
const compressible = new Set(['.html', '.js', '.css', '.json', '.wasm', '.webmanifest']);

// Resolves to { url, close(), requests }: requests counts what was served.
export function serve(root, port = 0) {
    const site = resolve(root);
    const served = [];
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = normalize(join(site, path.endsWith('/') ? `${path}index.html` : path));
        if (!file.startsWith(site)) { response.writeHead(403).end(); return; }
        let body;
        try { body = await readFile(file); } catch { response.writeHead(404).end(); return; }
        const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
        const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag };
        if (request.headers['if-none-match'] === tag) {
            served.push({ path, bytes: 0, encoding: 'not modified' });
            response.writeHead(304, headers).end();
            return;
        }
        const accepted = request.headers['accept-encoding'] || '';
        if (compressible.has(extname(file))) {
            headers.Vary = 'Accept-Encoding';
            if (/\bbr\b/.test(accepted)) {
                body = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
                headers['Content-Encoding'] = 'br';
            } else if (/\bgzip\b/.test(accepted)) {
                body = gzipSync(body, { level: 9 });
                headers['Content-Encoding'] = 'gzip';
            }
        }
        headers['Content-Length'] = body.length;
        served.push({ path, bytes: body.length, encoding: headers['Content-Encoding'] || 'identity' });
        response.writeHead(200, headers).end(body);
    });
    return new Promise(done => server.listen(port, '127.0.0.1', () => done({
        url: `http://localhost:${server.address().port}/`,
        served,
        close: () => new Promise(closed => { server.closeAllConnections(); server.close(closed); }),
    })));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    if (process.argv.length < 3) {
        console.error('usage: node serve.mjs SITE_DIR [PORT]');
        process.exit(2);
    }
    const { url } = await serve(process.argv[2], Number(process.argv[3] || 8033));
    if (process.argv[4] === '--fd') {
        const fd = Number(process.argv[5]);
        writeSync(fd, `${url}\n`);
        closeSync(fd);
    } else {
        console.log(`The Tumblex page: ${url} (Ctrl+C stops)`);
    }
}
