// The page's tests: the real page, served over HTTP, in Debian's Chromium,
// and its window's, phone's, languages' and offline tests again in Firefox
// ESR where installed, driven by puppeteer-core; and the WebAssembly build's reading
// and dice against the desktop program's.
//   node page_test.mjs --site DIR --driver DIR --vectors PATH --translations DIR [--only NAME]
// Each failure names its test and step and shows what the page logged.
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { serve } from './serve.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const path of ['site', 'driver', 'vectors', 'translations']) if (options[path]) options[path] = resolve(options[path]);
for (const required of ['site', 'driver', 'vectors', 'translations']) {
    if (!options[required]) {
        console.error('usage: node page_test.mjs --site DIR --driver DIR --vectors PATH --translations DIR [--only NAME]');
        process.exit(2);
    }
}
const puppeteer = createRequire(join(options.driver, 'package.json'))('puppeteer-core');
const site = options.site;
const languages = readFileSync(join(options.translations, 'LINGUAS'), 'utf8').split('\n').filter(l => l && !l.startsWith('#'));
const rightToLeft = ['ar', 'he', 'fa'];
const version = readFileSync(new URL('../../VERSION', import.meta.url), 'utf8').trim();

// ---------------------------------------------------------------- helpers
const failures = [];
class StepFailure extends Error {}
function expect(condition, what, detail) {
    if (!condition) throw new StepFailure(`${what}${detail === undefined ? '' : `: ${JSON.stringify(detail)}`}`);
}
function equal(actual, expected, what) {
    expect(JSON.stringify(actual) === JSON.stringify(expected), what, { actual, expected });
}
async function testIn(name, body) {
    if (options.only && !name.includes(options.only)) return;
    const log = [];
    try {
        await body(log);
        console.log(`PASS ${name}`);
    } catch (error) {
        const why = error instanceof StepFailure ? error.message : String(error?.stack || error);
        failures.push(name);
        console.log(`FAIL ${name}: ${why}`);
        if (log.length) console.log(`  the page logged:\n    ${log.join('\n    ')}`);
    }
}

// The catalogues as the translators wrote them, read here on their own.
function unescapeXml(text) {
    return text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');
}
function readCatalogue(language) {
    const texts = {};
    const ts = readFileSync(join(options.translations, `tumblex_${language}.ts`), 'utf8');
    for (const [, context, body] of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
        for (const [, source, translation] of body.matchAll(/<source>([^<]*)<\/source>[\s\S]*?<translation>([^<]*)<\/translation>/g))
            texts[`${context}|${unescapeXml(source)}`] = unescapeXml(translation);
    }
    return texts;
}
const caption = text => text.replace(/&(&?)/g, '$1');
const english = Object.fromEntries(Object.keys(readCatalogue('de')).map(key => [key, key.slice(key.indexOf('|') + 1)]));

// ------------------------------------------------------ native against wasm
// Texts whose reading is hard to get to the last bit: halfway cases,
// subnormals, the edges of the range, long mantissas, other scripts' digits.
const fixedTexts = [
    '', '0', '-0', '3', '2.5', '-2.5', '.5', '5.', '1e3', '1E-3', '1e', '1e+', '+7', ' \t 42', '0x1p3', 'inf', 'nan',
    '0.1', '0.3', '32767.2', '32767.5', '-32768.5', '9007199254740993', '9007199254740992.5', '1.7976931348623157e308',
    '1.7976931348623158e308', '1.7976931348623159e308', '1e309', '-1e309', '2.2250738585072011e-308',
    '2.2250738585072014e-308', '4.9406564584124654e-324', '2.4703282292062327e-324', '2.4703282292062328e-324',
    '1e-320', '1e-400', '-1e-400', '1e999999999999999999999', '1e-999999999999999999999', '0e999999999999', '0.000e-5000',
    `0.${'0'.repeat(400)}1e400`, `1${'0'.repeat(400)}e-400`, `${'9'.repeat(800)}`, `0.${'3'.repeat(800)}`,
    '1e00000000000000000000000000005', '\uFF13\uFF0E\uFF15', '\uFF0D\uFF12', '\u0663\u066B\u0665', '\u06F3', '\u0969',
    '\u22122', '\uFF0B4', '12abc', '1.2.3', '--1', '+-1', '- 1', '1 2', '\u00A01', 'ABC', '\u0663x',
];
// Random decimal texts, the same at every run.
function generatedTexts(count) {
    let state = 0x2545f491;
    const next = limit => { state ^= state << 13; state ^= state >>> 17; state ^= state << 5; return (state >>> 0) % limit; };
    const digits = n => Array.from({ length: n }, () => '0123456789'[next(10)]).join('');
    const texts = [];
    for (let i = 0; i < count; ++i) {
        let text = ['', '-', '+'][next(3)] + digits(next(25));
        if (next(2)) text += `.${digits(next(25))}`;
        if (next(3) === 0) text += `e${['', '-', '+'][next(3)]}${next(400)}`;
        texts.push(text);
    }
    return texts;
}

async function loadCore() {
    const factory = createRequire(import.meta.url)(join(site, 'core.js'));
    return factory({ wasmBinary: readFileSync(join(site, 'core.wasm')) });
}

function native(args, input) {
    const run = spawnSync(options.vectors, args, { input, encoding: 'utf8', maxBuffer: 1 << 28 });
    expect(run.status === 0, `${options.vectors} ${args.join(' ')} ended with ${run.status}`, run.stderr);
    return run.stdout.trim().split('\n');
}

const test = testIn;

async function vectorTests() {
    await test('vectors: every text reads to the same bits in wasm as on the desktop', async () => {
        const core = await loadCore();
        const texts = [...fixedTexts, ...generatedTexts(5000)];
        const hex = texts.map(text => Buffer.from(text, 'utf8').toString('hex'));
        const desktop = native(['numbers'], `${hex.join('\n')}\n`);
        const bits = new DataView(new ArrayBuffer(8));
        texts.forEach((text, i) => {
            const bytes = Buffer.from(text, 'utf8');
            core.HEAPU8.set(bytes, core._tumblex_input(bytes.length));
            bits.setFloat64(0, core._tumblex_read_number());
            const wasm = bits.getBigUint64(0).toString(16).padStart(16, '0');
            expect(wasm === desktop[i], `text ${JSON.stringify(text.length > 60 ? `${text.slice(0, 60)}…` : text)}`, { wasm, desktop: desktop[i] });
        });
    });
    await test('vectors: the same seed gives the same faces in wasm as on the desktop', async () => {
        const core = await loadCore();
        for (const seed of [0n, 1n, 42n, 1n << 53n, (1n << 64n) - 1n]) {
            for (const sides of [0, 1, 6, 20, 32767]) {
                const desktop = native(['faces', seed.toString(), String(sides), '2000']);
                core._tumblex_seed(Number(seed & 0xffffffffn), Number(seed >> 32n));
                const wasm = desktop.map(() => String(core._tumblex_next_face(sides)));
                equal(wasm, desktop, `seed ${seed}, ${sides} sides`);
            }
        }
    });
}

// ------------------------------------------------------------- the browser
const chromiumArguments = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--disable-default-apps', '--disable-extensions', '--no-default-browser-check',
    '--disable-features=Translate,OptimizationHints,MediaRouter',
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

async function launchChromium() {
    const profile = mkdtempSync(join(tmpdir(), 'tumblex-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args: chromiumArguments,
        protocolTimeout: 60000,
    });
    browser.profile = profile;
    return browser;
}
async function closeBrowser(browser) {
    await browser.close();
    if (browser.profile) rmSync(browser.profile, { recursive: true, force: true });
}

// A fresh page that reports the browser's languages as given, loaded and ready.
async function openPage(context, url, log, { languages = ['en-US'], viewport = { width: 1000, height: 700 } } = {}) {
    const page = await context.newPage();
    page.on('console', message => log.push(`console ${message.type()}: ${message.text()}`));
    page.on('pageerror', error => log.push(`error: ${error.message}`));
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(list => {
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
        Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
    }, languages);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
    return page;
}

const focused = page => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
const value = (page, id) => page.$eval(`#${id}`, element => element.value ?? element.textContent);
const state = page => page.evaluate(() => Object.fromEntries(
    ['txtNum', 'txtSides', 'txtDieMod', 'txtRollMod', 'lblTotal', 'lblHalf', 'lblQuarter', 'ntcResults']
        .map(id => [id, document.getElementById(id).value ?? document.getElementById(id).textContent])));
async function fill(page, entries) {
    await page.evaluate(values => {
        for (const [id, text] of Object.entries(values)) document.getElementById(id).value = text;
    }, entries);
}
// Rolls by Enter in the last entry, then waits for the box or the results'
// announcement, which is made afresh at each roll, the same results too.
async function rollByEnter(page, entries) {
    await fill(page, entries);
    await page.focus('#txtRollMod');
    await page.evaluate(() => {
        window.rollSeen?.disconnect();
        window.rollAnnounced = false;
        window.rollSeen = new MutationObserver(() => { window.rollAnnounced = true; });
        window.rollSeen.observe(document.getElementById('ntcResults'), { childList: true, characterData: true, subtree: true });
    });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('msgCritical').open || window.rollAnnounced, { timeout: 10000 });
}
const floorDiv = (a, b) => Math.floor(a / b);

async function axTree(page) {
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.filter(node => !node.ignored).map(node => ({
        role: node.role?.value, name: node.name?.value,
        properties: Object.fromEntries((node.properties || []).map(p => [p.name, p.value?.value])),
        description: node.description?.value,
    }));
}
const findNode = (nodes, role, name) => nodes.find(node => node.role === role && (name === undefined || node.name === name));

// The accessibility tree is read through Chromium's DevTools protocol;
// Firefox, driven through WebDriver BiDi, runs the same tests without it.
// There the phone's viewport is its size and taps are touch actions, with
// no mobile emulation beyond them.
async function windowTests(browser, url, engine) {
    const chromium = engine === 'chromium';
    const test = (name, body) => testIn(`${engine}: ${name}`, body);
    await test('window: captions, tool tips, the first focus, and in Chromium the accessibility tree', async log => {
        const page = await openPage(browser, url, log);
        equal(await focused(page), 'txtNum', 'the focus at start');
        const shown = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('label')].map(l => [l.htmlFor, l.textContent])));
        equal(shown, { txtNum: 'Number of Dice', txtSides: 'Number of Sides', txtDieMod: 'Die Modification', txtRollMod: 'Total Modification' }, 'each entry\'s label');
        const tips = await page.evaluate(() => Object.fromEntries(
            ['txtNum', 'txtSides', 'txtDieMod', 'txtRollMod', 'cmdRoll', 'lblTotal', 'lblHalf', 'lblQuarter'].map(id => [id, document.getElementById(id).title])));
        equal(tips, { txtNum: 'Number of Dice', txtSides: '', txtDieMod: 'Die Modification', txtRollMod: 'Total Modification',
            cmdRoll: 'Roll the Dice', lblTotal: 'Total', lblHalf: 'Half the Total', lblQuarter: '1/4 the Total' }, 'tool tips');
        const nodes = chromium ? await axTree(page) : [];
        if (chromium) for (const name of ['Number of Dice', 'Number of Sides', 'Die Modification', 'Total Modification'])
            expect(findNode(nodes, 'textbox', name), `a text box named ${name}`, nodes.filter(n => n.role === 'textbox'));
        if (chromium) {
            expect(findNode(nodes, 'button', 'Roll the Dice'), 'the button Roll the Dice');
            const file = findNode(nodes, 'button', 'File');
            expect(file && file.properties.hasPopup === 'menu' && file.properties.expanded === false, 'the File menu button, collapsed', file);
            const live = nodes.find(node => node.properties.live === 'polite' && node.properties.atomic === true);
            expect(live, 'a polite, atomic live region', nodes.filter(node => node.properties.live));
        }
        await page.close();
    });

    await test('window: Enter rolls, entries written back, results and their one announcement', async log => {
        const page = await openPage(browser, url, log);
        const rows = [
            // entries typed, entries written back, total range or exact total
            [['3', '6', '', ''], ['3', '6', '0', '0'], [3, 18]],
            [['2.5', '6', '', ''], ['2', '6', '0', '0'], [2, 12]],
            [['3.5', '6', '0', '0'], ['4', '6', '0', '0'], [4, 24]],
            [['0.4', '6', '', '10'], ['0', '6', '0', '10'], [10, 10]],
            [['3', '0.5', '', ''], ['3', '0', '0', '0'], [3, 3]],
            [['1', '1', '-6', ''], ['1', '1', '-6', '0'], [-5, -5]],
            [['3', '6', '-1', ''], ['3', '6', '-1', '0'], [0, 15]],
            [['\uFF13', '\u0666', 'abc', ' '], ['3', '6', '0', '0'], [3, 18]],
            [['32767', '32767', '32767', '32767'], ['32767', '32767', '32767', '32767'], [32767 * 32768 + 32767, 32767 * 65534 + 32767]],
        ];
        for (const [typed, written, [low, high]] of rows) {
            await rollByEnter(page, { txtNum: typed[0], txtSides: typed[1], txtDieMod: typed[2], txtRollMod: typed[3] });
            const now = await state(page);
            equal([now.txtNum, now.txtSides, now.txtDieMod, now.txtRollMod], written, `entries after ${JSON.stringify(typed)}`);
            const total = Number(now.lblTotal);
            expect(Number.isInteger(total) && total >= low && total <= high, `total of ${JSON.stringify(typed)} in ${low}..${high}`, now.lblTotal);
            equal([now.lblHalf, now.lblQuarter], [String(floorDiv(total, 2)), String(floorDiv(total, 4))], `half and quarter of ${total}`);
            equal(now.ntcResults, `Total ${total}, half ${floorDiv(total, 2)}, quarter ${floorDiv(total, 4)}`, 'the announcement');
            equal(await focused(page), 'txtRollMod', 'the focus stays where it was');
        }
        // The same results twice are announced twice: the region's text is new each time.
        await page.evaluate(() => {
            window.announcements = 0;
            new MutationObserver(() => { ++window.announcements; })
                .observe(document.getElementById('ntcResults'), { childList: true, characterData: true, subtree: true });
        });
        await rollByEnter(page, { txtNum: '1', txtSides: '1', txtDieMod: '', txtRollMod: '' });
        await page.click('#cmdRoll');
        await page.waitForFunction(() => window.announcements >= 2, { timeout: 10000 });
        await page.evaluate(() => new Promise(requestAnimationFrame));
        equal(await page.evaluate(() => window.announcements), 2, 'one change of the region per roll');
        if (chromium) {
            const nodes = await axTree(page);
            expect(nodes.some(node => node.name === 'Total 1, half 0, quarter 0'), 'the announcement in the accessibility tree');
        }
        await page.close();
    });

    await test('window: each refusal, its box, one OK, the emptied entry focused and nothing else changed', async log => {
        const page = await openPage(browser, url, log);
        await rollByEnter(page, { txtNum: '2', txtSides: '6', txtDieMod: '1', txtRollMod: '1' });
        const rows = [
            [{ txtNum: '', txtSides: '' }, 'txtNum', 'Enter the number of dice to roll.'],
            [{ txtNum: '-3', txtSides: 'x' }, 'txtNum', 'Enter the number of dice to roll.'],
            [{ txtNum: 'abc' }, 'txtNum', 'Enter the number of dice to roll.'],
            [{ txtNum: '32767.2' }, 'txtNum', 'The number of dice must not exceed 32767.'],
            [{ txtNum: '5', txtSides: '' }, 'txtSides', 'Enter the number of sides on the dice.'],
            [{ txtNum: '5', txtSides: '1e9' }, 'txtSides', 'The number of sides on the dice must not exceed 32767.'],
            [{ txtNum: '5', txtSides: '6', txtDieMod: '32767.5' }, 'txtDieMod', 'The die modification must be between -32768 and 32767.'],
            [{ txtNum: '5', txtSides: '6', txtDieMod: '', txtRollMod: '-40000' }, 'txtRollMod', 'The total modification must be between -32768 and 32767.'],
        ];
        for (const [index, [entries, refused, message]] of rows.entries()) {
            const typed = { txtNum: '2', txtSides: '6', txtDieMod: '1', txtRollMod: '1', ...entries };
            const before = { ...(await state(page)), ...typed };
            await rollByEnter(page, typed);
            const box = await page.evaluate(() => {
                const dialog = document.getElementById('msgCritical');
                return { open: dialog.open, modal: dialog.matches(':modal'), role: dialog.getAttribute('role'),
                    title: document.getElementById('msgCriticalTitle').textContent, text: document.getElementById('msgCriticalText').textContent,
                    buttons: [...dialog.querySelectorAll('button')].map(b => b.textContent), focus: document.activeElement.id };
            });
            equal(box, { open: true, modal: true, role: 'alertdialog', title: 'The Tumblex', text: message, buttons: ['OK'], focus: 'msgCriticalOK' }, `the box for ${JSON.stringify(entries)}`);
            if (index === 0 && chromium) {
                const nodes = await axTree(page);
                const alert = findNode(nodes, 'alertdialog', 'The Tumblex');
                expect(alert && alert.description === message, 'the alert dialog in the accessibility tree, described by its message', alert);
                // Modal: a click on the roller does nothing.
                await page.mouse.click(5, 5);
                expect(await page.$eval('#msgCritical', d => d.open), 'the box stays open on a click outside it');
            }
            if (index === 1) {
                // As in the window's box, OK keeps the focus: a click on the
                // message (or a screen reader's caret put there) leaves
                // Enter to OK.
                const text = await page.$eval('#msgCriticalText', t => { const r = t.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
                await page.mouse.click(text.x, text.y);
                await page.waitForFunction(() => document.activeElement.id === 'msgCriticalOK', { timeout: 10000 })
                    .catch(() => expect(false, 'OK keeps the focus after a click on the message'));
            }
            const waiting = await state(page);
            equal(waiting[refused], typed[refused], 'the entry is emptied only once the box is dismissed');
            // The box is dismissed by OK, by Enter on it, or by Escape.
            if (index % 3 === 0) await page.click('#msgCriticalOK');
            else await page.keyboard.press(index % 3 === 1 ? 'Enter' : 'Escape');
            await page.waitForFunction(() => !document.getElementById('msgCritical').open, { timeout: 10000 });
            await page.waitForFunction(id => document.activeElement.id === id, { timeout: 10000 }, refused);
            const after = await state(page);
            equal(after, { ...before, [refused]: '' }, `after dismissing the box for ${JSON.stringify(entries)}`);
        }
        await page.close();
    });

    await test('window: Tab and Shift+Tab in the window\'s order; Space on the button rolls', async log => {
        const page = await openPage(browser, url, log);
        const order = ['txtNum', 'txtSides', 'txtDieMod', 'txtRollMod', 'cmdRoll'];
        for (const next of order.slice(1)) {
            await page.keyboard.press('Tab');
            equal(await focused(page), next, 'Tab');
        }
        for (const previous of order.slice(0, -1).reverse()) {
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
            equal(await focused(page), previous, 'Shift+Tab');
        }
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        equal(await focused(page), 'mnuFile', 'Shift+Tab from the first entry reaches the File button above it');
        await fill(page, { txtNum: '2', txtSides: '1' });
        await page.focus('#cmdRoll');
        await page.keyboard.press(' ');
        await page.waitForFunction(() => document.getElementById('lblTotal').textContent === '2', { timeout: 10000 });
        await page.close();
    });

    await test('window: the File menu by keyboard and pointer; About beside the roller, once, closed by Escape and its button', async log => {
        const page = await openPage(browser, url, log);
        const menu = () => page.evaluate(() => ({ expanded: document.getElementById('mnuFile').getAttribute('aria-expanded'),
            hidden: document.getElementById('mnuFileItems').hidden, focus: document.activeElement.id,
            about: document.getElementById('frmAbout').open }));
        await page.focus('#mnuFile');
        for (const key of ['Enter', ' ', 'ArrowDown', 'ArrowUp']) {
            await page.keyboard.press(key);
            equal(await menu(), { expanded: 'true', hidden: false, focus: 'mnuFileAbout', about: false }, `${JSON.stringify(key)} on File opens the menu`);
            await page.keyboard.press('Escape');
            equal(await menu(), { expanded: 'false', hidden: true, focus: 'mnuFile', about: false }, 'Escape closes it back to File');
        }
        const nodes = chromium ? await axTree(page) : [];
        await page.keyboard.press('Enter');
        if (chromium) {
            const open = await axTree(page);
            expect(findNode(open, 'menu') && findNode(open, 'menuitem', 'About'), 'a menu with the item About', open.filter(n => /menu/.test(n.role)));
            expect(!findNode(nodes, 'menuitem'), 'no menu item while closed');
        }
        await page.keyboard.press('ArrowDown');
        equal(await focused(page), 'mnuFileAbout', 'Down wraps round the one item');
        await page.keyboard.press('Enter');
        equal(await menu(), { expanded: 'false', hidden: true, focus: 'frmAboutClose', about: true }, 'Enter on About opens About');
        const about = await page.evaluate(() => ({
            role: document.getElementById('frmAbout').getAttribute('role') ?? 'dialog',
            modal: document.getElementById('frmAbout').matches(':modal'),
            texts: ['frmAboutTitle', 'Label1', 'Label2', 'Label3', 'Label4'].map(id => document.getElementById(id).textContent),
            close: document.getElementById('frmAboutClose').getAttribute('aria-label'),
        }));
        equal(about, { role: 'dialog', modal: false, texts: ['About The Tumblex', `The Tumblex v${version}`, 'By the Tumblex team',
            'tumblex@example.org', 'https://tumblex.example.org/'], close: 'Close' }, 'the About window');
        const boxes = await page.evaluate(() => [document.getElementById('roller'), document.getElementById('frmAbout')]
            .map(element => element.getBoundingClientRect().toJSON()));
        expect(boxes[1].left >= boxes[0].right || boxes[1].top >= boxes[0].bottom, 'About stands beside the roller, not over it', boxes);
        // The roller stays in use beside it.
        await page.click('#txtNum');
        await rollByEnter(page, { txtNum: '2', txtSides: '1', txtDieMod: '', txtRollMod: '' });
        equal(await value(page, 'lblTotal'), '2', 'a roll beside About');
        // Opened again, by Alt+F and the item's access key: still one.
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyF');
        await page.keyboard.up('Alt');
        equal((await menu()).hidden, false, 'Alt+F opens the menu');
        await page.keyboard.press('Escape');
        for (const key of ['Alt', 'Shift']) await page.keyboard.down(key);
        await page.keyboard.press('KeyF');
        for (const key of ['Shift', 'Alt']) await page.keyboard.up(key);
        equal((await menu()).hidden, false, 'Alt+Shift+F opens the menu');
        await page.keyboard.press('KeyA');
        equal(await page.$$eval('dialog[open]', dialogs => dialogs.length), 1, 'one About window');
        equal(await focused(page), 'frmAboutClose', 'About again has the focus');
        await page.keyboard.press('Escape');
        equal(await menu(), { expanded: 'false', hidden: true, focus: 'mnuFile', about: false }, 'Escape closes About');
        // By pointer: File, then About, then the close button; a click elsewhere closes the menu.
        await page.click('#mnuFile');
        equal((await menu()).hidden, false, 'a click on File opens the menu');
        await page.mouse.click(900, 650);
        equal((await menu()).hidden, true, 'a click elsewhere closes it');
        await page.click('#mnuFile');
        await page.click('#mnuFileAbout');
        equal((await menu()).about, true, 'a click on About opens About');
        await page.click('#frmAboutClose');
        equal((await menu()).about, false, 'its close button closes it');
        await page.close();
    });

    await test('phone: 360 pixels wide, by touch: no sideways scroll, targets of 24 pixels at least, taps roll', async log => {
        const context = await browser.createBrowserContext();
        const page = await openPage(context, url, log, { viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true } });
        const measure = () => page.evaluate(() => ({
            width: innerWidth, scrollWidth: document.scrollingElement.scrollWidth,
            targets: [...document.querySelectorAll('input, button, [role=menuitem]')].filter(e => e.offsetParent)
                .map(e => { const r = e.getBoundingClientRect(); return { id: e.id, width: r.width, height: r.height }; }),
        }));
        let sizes = await measure();
        equal(sizes.width, 360, 'the page 360 pixels wide');
        expect(sizes.scrollWidth <= 360, 'no sideways scroll', sizes.scrollWidth);
        for (const target of sizes.targets) expect(target.width >= 24 && target.height >= 24, `${target.id} is at least 24 x 24`, target);
        equal(await page.$$eval('input', inputs => inputs.map(i => [i.type, i.inputMode])), Array(4).fill(['text', 'text']), 'the full keyboard, minus included');
        await page.tap('#txtNum');
        equal(await focused(page), 'txtNum', 'a tap focuses an entry');
        await page.keyboard.type('2');
        await page.tap('#txtSides');
        await page.keyboard.type('1');
        await page.tap('#cmdRoll');
        await page.waitForFunction(() => document.getElementById('lblTotal').textContent === '2', { timeout: 10000 });
        await page.tap('#mnuFile');
        await page.tap('#mnuFileAbout');
        equal(await page.$eval('#frmAbout', d => d.open), true, 'taps open About');
        sizes = await measure();
        expect(sizes.scrollWidth <= 360, 'no sideways scroll with About open', sizes.scrollWidth);
        await page.tap('#frmAboutClose');
        equal(await page.$eval('#frmAbout', d => d.open), false, 'a tap closes About');
        await context.close();
    });
}

async function languageTests(browser, url, engine) {
    const test = (name, body) => testIn(`${engine}: ${name}`, body);
    await test('languages: the browser\'s languages with the program\'s fallbacks', async log => {
        const rows = [
            [['de-AT'], 'de'], [['pt'], 'pt_PT'], [['pt-BR'], 'pt_BR'], [['pt-AO'], 'pt_PT'], [['zh-HK'], 'zh_TW'],
            [['zh-MO'], 'zh_TW'], [['zh-Hant'], 'zh_TW'], [['zh-SG'], 'zh_CN'], [['zh'], 'zh_CN'], [['zh-TW'], 'zh_TW'],
            [['en-GB', 'de'], 'en'], [['xx', 'fr-CA'], 'fr'], [['ga'], 'en'], [['sv-FI'], 'sv'], [['fa-IR'], 'fa'],
        ];
        const context = await browser.createBrowserContext();
        for (const [wanted, language] of rows) {
            const page = await openPage(context, url, log, { languages: wanted });
            equal(await page.evaluate(() => document.body.dataset.language), language, `the catalogue for ${wanted}`);
            await page.close();
        }
        await context.close();
    });

    await test('languages: every text of the page in all languages, the refusal, the announcement, and the mirror in ar, he, fa', async log => {
        const context = await browser.createBrowserContext();
        for (const language of ['en', ...languages]) {
            const catalogue = language === 'en' ? english : readCatalogue(language);
            const built = JSON.parse(readFileSync(join(site, 'i18n', `${language}.json`), 'utf8'));
            const page = await openPage(context, url, log, { languages: [language.replace('_', '-')] });
            const shown = await page.evaluate(() => ({
                texts: [...document.querySelectorAll('[data-text]')].map(e => [e.dataset.text, e.textContent]),
                titles: [...document.querySelectorAll('[data-title]')].map(e => [e.dataset.title, e.title]),
                labels: [...document.querySelectorAll('[data-label]')].map(e => [e.dataset.label, e.getAttribute('aria-label')]),
                dir: document.documentElement.dir, lang: document.documentElement.lang,
            }));
            const want = key => (key === 'QPlatformTheme|OK' ? built.texts[key] : catalogue[key]);
            for (const [key, text] of shown.texts) {
                expect(want(key), `${language}: a translation of ${key}`);
                equal(text, caption(want(key)).replace('%1', version), `${language}: the text of ${key}`);
            }
            for (const [key, text] of [...shown.titles, ...shown.labels]) equal(text, want(key), `${language}: the tool tip or name ${key}`);
            if (language !== 'en') expect(built.texts['QPlatformTheme|OK'], `${language}: Qt's OK`);
            // Alt and the File menu's access key of the language open it.
            const letter = (catalogue['frmTumblex|&File'].match(/&([A-Za-z])/) || [])[1];
            if (letter) {
                await page.keyboard.down('Alt');
                await page.keyboard.press(`Key${letter.toUpperCase()}`);
                await page.keyboard.up('Alt');
                equal(await page.$eval('#mnuFileItems', menu => menu.hidden), false, `${language}: Alt+${letter} opens the File menu`);
                await page.keyboard.press('Escape');
                await page.focus('#txtNum');
            }
            equal(shown.dir, rightToLeft.includes(language) ? 'rtl' : 'ltr', `${language}: the direction`);
            await rollByEnter(page, { txtNum: '', txtSides: '', txtDieMod: '', txtRollMod: '' });
            equal(await value(page, 'msgCriticalText'), catalogue['modErrorCheck|Enter the number of dice to roll.'], `${language}: the refusal`);
            await page.keyboard.press('Enter');
            await page.waitForFunction(() => !document.getElementById('msgCritical').open && document.activeElement.id === 'txtNum', { timeout: 10000 });
            await rollByEnter(page, { txtNum: '1', txtSides: '1', txtDieMod: '-8', txtRollMod: '' });
            equal(await value(page, 'ntcResults'), catalogue['frmTumblex|Total %1, half %2, quarter %3'].replace('%1', '-7').replace('%2', '-4').replace('%3', '-2'), `${language}: the announcement`);
            const layout = await page.evaluate(() => {
                const client = document.getElementById('frmTumblex').getBoundingClientRect();
                const place = id => {
                    const r = document.getElementById(id).getBoundingClientRect();
                    return { left: (r.left - client.left) / client.width, right: (client.right - r.right) / client.width };
                };
                const style = id => getComputedStyle(document.getElementById(id));
                return { txtNum: place('txtNum'), lblTotal: place('lblTotal'), menu: place('mnuFile'),
                    entryDirection: style('txtNum').direction, entryAlign: style('txtNum').textAlign, resultDirection: style('lblTotal').direction };
            });
            const near = (a, b) => Math.abs(a - b) < 0.01;
            if (rightToLeft.includes(language)) {
                // Mirrored: the entries' right edge as far from the right as they stand from the left in the window.
                expect(near(layout.txtNum.right, 120 / 3375) && near(layout.lblTotal.right, 1800 / 3375), `${language}: the controls mirrored`, layout);
                expect(layout.menu.right < layout.menu.left, `${language}: File at the right`, layout.menu);
                equal([layout.entryDirection, layout.entryAlign, layout.resultDirection], ['ltr', 'right', 'ltr'], `${language}: numbers left to right, starting at the right`);
            } else {
                expect(near(layout.txtNum.left, 120 / 3375) && near(layout.lblTotal.left, 1800 / 3375), `${language}: the controls in place`, layout);
            }
            await page.close();
        }
        await context.close();
    });
}

// ------------------------------------------------------- offline, install
async function offlineTests(browser, engine) {
    const chromium = engine === 'chromium';
    const test = (name, body) => testIn(`${engine}: ${name}`, body);
    const installs = chromium ? ' Chromium can install it;' : '';
    await test(`offline: after one visit the page loads and rolls with no server;${installs} a new release replaces the cache`, async log => {
        const copy = mkdtempSync(join(tmpdir(), 'tumblex-site-'));
        cpSync(site, copy, { recursive: true });
        // The default context: Chromium installs no app from an incognito one.
        const context = browser.defaultBrowserContext();
        let server = await serve(copy);
        try {
            const page = await openPage(context, server.url, log, { languages: ['de-DE'] });
            await page.waitForFunction(async () => {
                const cache = await caches.open(document.body.dataset.cache);
                return navigator.serviceWorker.controller && await cache.match('i18n/de.json') && await cache.match('core.wasm');
            }, { timeout: 30000, polling: 200 });
            if (chromium) {
                const session = await page.createCDPSession();
                const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
                equal(installabilityErrors, [], 'Chromium\'s installability errors');
                const manifest = await session.send('Page.getAppManifest');
                equal(manifest.errors, [], 'the manifest\'s errors');
                await session.detach();
            }
            const port = new URL(server.url).port;
            await server.close();
            await page.reload({ waitUntil: 'load' });
            await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
            equal(await page.$eval('#cmdRoll', b => b.textContent), 'Würfeln', 'the page in German, offline');
            await rollByEnter(page, { txtNum: '2', txtSides: '1', txtDieMod: '', txtRollMod: '' });
            equal(await value(page, 'lblTotal'), '2', 'a roll offline');
            // A new release: another cache name, found at the next visit.
            const oldName = await page.evaluate(() => document.body.dataset.cache);
            const newName = `${oldName}-next`;
            for (const file of ['index.html', 'sw.js'])
                writeFileSync(join(copy, file), readFileSync(join(copy, file), 'utf8').replaceAll(oldName, newName));
            server = await serve(copy, Number(port));
            await page.reload({ waitUntil: 'load' });
            await page.waitForFunction(async name => document.body.dataset.cache === name
                && JSON.stringify(await caches.keys()) === JSON.stringify([name]), { timeout: 30000, polling: 200 }, newName);
            await page.close();
        } finally {
            await server.close();
            rmSync(copy, { recursive: true, force: true });
        }
    });
}

// --------------------------------------------------------------- Firefox
async function firefoxTests(url) {
    const firefox = '/usr/bin/firefox-esr';
    if (!existsSync(firefox)) {
        console.log('SKIP firefox: no /usr/bin/firefox-esr');
        return;
    }
    let browser;
    const profile = mkdtempSync(join(tmpdir(), 'tumblex-firefox-'));
    try {
        browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true, userDataDir: profile,
            extraPrefsFirefox: { 'intl.accept_languages': 'en-US' }, protocolTimeout: 60000 });
    } catch (error) {
        failures.push('firefox');
        console.log(`FAIL firefox: WebDriver BiDi did not start Firefox ESR: ${error.message}`);
        rmSync(profile, { recursive: true, force: true });
        return;
    }
    try {
        await windowTests(browser, url, 'firefox');
        await languageTests(browser, url, 'firefox');
        await offlineTests(browser, 'firefox');
    } finally {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    }
}

// ------------------------------------------------------------------- run
const built = readdirSync(join(site, 'i18n')).length;
expect(built === languages.length + 1, 'a catalogue for each language and English', built);
await vectorTests();
const server = await serve(site);
const browser = await launchChromium();
try {
    await windowTests(browser, server.url, 'chromium');
    await languageTests(browser, server.url, 'chromium');
    await offlineTests(browser, 'chromium');
} finally {
    await closeBrowser(browser);
}
await firefoxTests(server.url);
await server.close();
if (failures.length) {
    console.log(`${failures.length} failed: ${failures.join('; ')}`);
    process.exit(1);
}
console.log('all passed');
