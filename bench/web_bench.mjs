// The page's benchmarks in Debian's Chromium, each visit in a fresh profile:
// what the first visit transfers, compressed as served; the time until the
// first roll can be made, on a local server and under Chromium's network
// throttling (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip); and the
// time from a click on Roll the Dice to its results drawn.
//   node web_bench.mjs --site DIR --driver DIR [--runs N]
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { serve } from '../tests/web/serve.mjs';

const options = { runs: '15' };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!options.site || !options.driver) {
    console.error('usage: node web_bench.mjs --site DIR --driver DIR [--runs N]');
    process.exit(2);
}
const puppeteer = createRequire(join(resolve(options.driver), 'package.json'))('puppeteer-core');
const runs = Number(options.runs);
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--disable-extensions', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const summary = values => `median ${median(values).toFixed(1)}, min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}`;

async function withBrowser(body) {
    const profile = mkdtempSync(join(tmpdir(), 'tumblex-bench-'));
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args });
    try {
        return await body(browser);
    } finally {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    }
}

async function visit(browser, url, languages, throttle) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(list => Object.defineProperty(Navigator.prototype, 'languages', { get: () => list }), languages);
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    if (throttle) {
        await session.send('Network.emulateNetworkConditions', {
            offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
        });
    }
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForSelector('body[data-ready=true]', { timeout: 120000 });
    const ready = await page.evaluate(() => performance.getEntriesByName('tumblex-ready')[0].startTime);
    return { page, ready };
}

// What a first visit transfers, until the service worker has kept the page
// and the user's catalogue: the files as served, and answers of "not modified".
async function transfer(url, server, languages) {
    return withBrowser(async browser => {
        server.served.length = 0;
        const { page } = await visit(browser, url, languages, false);
        await page.waitForFunction(async () => navigator.serviceWorker.controller
            && (document.body.dataset.language === 'en' || await caches.open(document.body.dataset.cache)
                .then(cache => cache.match(`i18n/${document.body.dataset.language}.json`))), { timeout: 30000, polling: 100 });
        return server.served.map(entry => ({ ...entry }));
    });
}

async function firstRoll(url, throttle) {
    const times = [];
    for (let run = 0; run < runs; ++run)
        times.push(await withBrowser(async browser => (await visit(browser, url, ['de-DE'], throttle)).ready));
    return times;
}

// From the click's own time stamp to the results written, and to the frame
// after them, drawn.
async function clickToResults(url, entries) {
    return withBrowser(async browser => {
        const { page } = await visit(browser, url, ['en-US'], false);
        await page.evaluate(values => {
            for (const [id, text] of Object.entries(values)) document.getElementById(id).value = text;
        }, entries);
        const written = [];
        const drawn = [];
        for (let run = 0; run < runs * 4; ++run) {
            const timing = page.evaluate(() => new Promise(done => {
                const button = document.getElementById('cmdRoll');
                button.addEventListener('click', event => {
                    const clicked = event.timeStamp;
                    const observer = new MutationObserver(() => {
                        observer.disconnect();
                        const results = performance.now();
                        requestAnimationFrame(() => setTimeout(() => done({ written: results - clicked, drawn: performance.now() - clicked })));
                    });
                    observer.observe(document.getElementById('ntcResults'), { childList: true });
                }, { once: true });
            }));
            await page.click('#cmdRoll');
            const { written: w, drawn: d } = await timing;
            written.push(w);
            drawn.push(d);
        }
        return { written, drawn };
    });
}

const server = await serve(options.site);
const kb = bytes => (bytes / 1024).toFixed(1);
try {
    for (const languages of [['en-US'], ['de-DE'], ['ar']]) {
        const served = await transfer(server.url, server, languages);
        const sent = served.filter(entry => entry.encoding !== 'not modified');
        const total = sent.reduce((sum, entry) => sum + entry.bytes, 0);
        console.log(`first visit, ${languages[0]}: ${kb(total)} KB of bodies as served in ${sent.length} answers `
            + `(${sent.map(e => `${e.path} ${kb(e.bytes)} ${e.encoding}`).join(', ')}), `
            + `and ${served.length - sent.length} answers "not modified"`);
    }
    console.log(`time to the first roll, local server, ms over ${runs} fresh visits: ${summary(await firstRoll(server.url, false))}`);
    console.log(`time to the first roll, 1.6 Mbit/s and 150 ms round trip, ms over ${runs} fresh visits: ${summary(await firstRoll(server.url, true))}`);
    for (const [what, entries] of [['3 dice of 6', { txtNum: '3', txtSides: '6' }], ['32767 dice of 32767', { txtNum: '32767', txtSides: '32767' }]]) {
        const { written, drawn } = await clickToResults(server.url, entries);
        console.log(`click to results, ${what}, ms over ${written.length} clicks: written ${summary(written)}; drawn ${summary(drawn)}`);
    }
} finally {
    await server.close();
}
