// The web page's random source, its WebAssembly build run under node: its
// raw 32-bit outputs written to standard output without end, reseeded
// before every 32767 of them as the largest roll reseeds it, from a clock
// as coarse as a browser's and with the entropy the page mixes in. For
// tools/fairness, like bench/rng_stream.
//   node web_rng_stream.mjs SITE_DIR [CLOCK_STEP_MS]   (default 1 ms)
import { randomFillSync } from 'node:crypto';
import { readFileSync, writeSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const site = resolve(process.argv[2] || '.');
const step = Number(process.argv[3] || 1);
// emscripten's clock under node reads process.hrtime: here it steps as a
// browser's performance.now() does, in whole steps from the start.
const start = performance.now();
process.hrtime = () => {
    const ms = Math.floor((performance.now() - start) / step) * step;
    return [Math.floor(ms / 1000), Math.round((ms % 1000) * 1e6)];
};
const core = await createRequire(import.meta.url)(join(site, 'core.js'))({ wasmBinary: readFileSync(join(site, 'core.wasm')) });
const entropy = randomFillSync(new Uint32Array(2));
core._tumblex_mix_entropy(entropy[0], entropy[1]);
const now = Date.now();
core._tumblex_mix_entropy(now % 0x100000000, Math.floor(now / 0x100000000));

const block = new Uint32Array(32767);
const bytes = new Uint8Array(block.buffer);
for (;;) {
    core._tumblex_reseed_from_clock();
    for (let i = 0; i < block.length; ++i) block[i] = core._tumblex_next_bits();
    try {
        for (let written = 0; written < bytes.length;) written += writeSync(1, bytes, written);
    } catch (error) {
        if (error.code === 'EPIPE') process.exit(0); // the reader has had enough
        if (error.code !== 'EAGAIN') throw error;
    }
}
