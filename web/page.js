'use strict';
// The page's side of the main window: it shows the controls and hands each
// roll to the program's own C++ (core.cpp), then does what that asks of the
// window, in order: texts written back, the refusal, the focus, the results.
(() => {
const entries = ['txtNum', 'txtSides', 'txtDieMod', 'txtRollMod'];
const controls = [...entries, 'lblTotal', 'lblHalf', 'lblQuarter'];
const step = { setEntryText: 0, focusEntry: 1, setResultCaption: 2, showCriticalMessage: 3 };
const byId = id => document.getElementById(id);
const body = document.body;
let texts = {};
let core = null;

// The language's text for "context|source"; English is the source itself.
const tr = key => texts[key] ?? key.slice(key.indexOf('|') + 1);
// A menu's caption without its access-key mark, and the key it marks.
const caption = text => text.replace(/&(&?)/g, '$1');
const accessKey = text => (text.match(/&([^&])/) || [])[1] || '';

// The catalogue for the first of the browser's languages that the program
// has, with the desktop program's fallbacks: a region falls back to its
// language (de-AT reads de), Portuguese of any country but Brazil reads
// Portugal's, Chinese reads its script's (zh-HK, zh-MO and zh-Hant read
// zh_TW; zh-SG and zh read zh_CN). English first means English.
function catalogueLanguage(wanted, available) {
    for (const tag of wanted) {
        const parts = tag.replace(/_/g, '-').split('-');
        const language = parts[0].toLowerCase();
        const rest = parts.slice(1).map(part => part.toUpperCase());
        if (language === 'en') return 'en';
        let candidates = rest.length ? [`${language}_${rest[rest.length - 1]}`, language] : [language];
        if (language === 'pt') candidates = [rest.includes('BR') ? 'pt_BR' : 'pt_PT'];
        if (language === 'zh') {
            const traditional = rest.includes('HANT') || (!rest.includes('HANS') && ['TW', 'HK', 'MO'].some(r => rest.includes(r)));
            candidates = [traditional ? 'zh_TW' : 'zh_CN'];
        }
        const found = candidates.find(candidate => available.includes(candidate));
        if (found) return found;
    }
    return 'en';
}

function applyTexts(language, catalogue) {
    texts = catalogue.texts;
    document.documentElement.lang = catalogue.lang;
    document.documentElement.dir = catalogue.dir;
    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = caption(tr(element.dataset.text)).replace('%1', body.dataset.version);
    for (const element of document.querySelectorAll('[data-title]'))
        element.title = tr(element.dataset.title);
    for (const element of document.querySelectorAll('[data-label]'))
        element.setAttribute('aria-label', tr(element.dataset.label));
    byId('mnuFile').dataset.key = accessKey(tr('frmTumblex|&File'));
    byId('mnuFileAbout').dataset.key = accessKey(tr('frmTumblex|&About'));
    body.dataset.language = language;
}

async function loadTexts() {
    const language = catalogueLanguage(navigator.languages || [navigator.language], body.dataset.languages.split(' '));
    const catalogue = language === 'en'
        ? { lang: 'en', dir: 'ltr', texts: {} }
        : await (await fetch(`i18n/${language}.json`)).json();
    applyTexts(language, catalogue);
    return language;
}

// Texts pass to and from the C++ in UTF-8, through its memory.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
function passText(text) {
    const bytes = encoder.encode(text);
    core.HEAPU8.set(bytes, core._tumblex_input(bytes.length));
}
function stepText(index) {
    const start = core._tumblex_step_text(index);
    return decoder.decode(core.HEAPU8.subarray(start, start + core._tumblex_step_length(index)));
}

// The browser's clock counts from the page's start in coarse steps; two
// visits could read it alike, so each visit's reseeds also mix 64 bits of
// the browser's own random source and the time of day.
function mixEntropy() {
    const random = new Uint32Array(2);
    crypto.getRandomValues(random);
    core._tumblex_mix_entropy(random[0], random[1]);
    const now = Date.now();
    core._tumblex_mix_entropy(now % 0x100000000, Math.floor(now / 0x100000000));
}

let rolling = false;
function cmdRoll_Click() {
    if (rolling) return;
    entries.forEach((entry, index) => {
        passText(byId(entry).value);
        core._tumblex_set_entry(index);
    });
    const steps = [];
    for (let i = 0, count = core._tumblex_roll(); i < count; ++i)
        steps.push({ kind: core._tumblex_step_kind(i), control: controls[core._tumblex_step_control(i)], text: stepText(i) });
    rolling = true;
    play(steps, 0, false);
}

// Does the roll's steps from `from` on. The refusal's box is modal: the
// steps after it wait until it is dismissed.
function play(steps, from, resultsChanged) {
    for (let i = from; i < steps.length; ++i) {
        const { kind, control, text } = steps[i];
        if (kind === step.setEntryText) byId(control).value = text;
        else if (kind === step.focusEntry) byId(control).focus();
        else if (kind === step.setResultCaption) { byId(control).textContent = text; resultsChanged = true; }
        else if (kind === step.showCriticalMessage) {
            showCriticalMessage(text, () => play(steps, i + 1, resultsChanged));
            return;
        }
    }
    rolling = false;
    if (resultsChanged) announceResults();
}

// Dismissed by OK or Escape; what follows runs at once, before any other
// event, as after the window's modal box.
let dismissed = null;
function showCriticalMessage(message, then) {
    byId('msgCriticalText').textContent = tr(`modErrorCheck|${message}`);
    dismissed = then;
    byId('msgCritical').showModal();
    byId('msgCriticalOK').focus();
}
function dismissCriticalMessage(event) {
    event.preventDefault();
    const then = dismissed;
    dismissed = null;
    byId('msgCritical').close();
    then?.();
}
byId('msgCriticalOK').addEventListener('click', dismissCriticalMessage);
byId('msgCritical').addEventListener('cancel', dismissCriticalMessage);
// OK is the box's one control and keeps the focus while it is open, as in
// the window's box: a click on the message, or a screen reader putting its
// caret there, would leave Enter with nothing to press.
byId('msgCriticalOK').addEventListener('blur', () => queueMicrotask(() => {
    if (byId('msgCritical').open && document.activeElement !== byId('msgCriticalOK')) byId('msgCriticalOK').focus();
}));

// Read once by screen readers, without moving the focus: a fresh text in
// the live region at each roll, the same results included.
function announceResults() {
    const values = { 1: byId('lblTotal').textContent, 2: byId('lblHalf').textContent, 3: byId('lblQuarter').textContent };
    const notice = byId('ntcResults');
    notice.replaceChildren(document.createTextNode(tr('frmTumblex|Total %1, half %2, quarter %3').replace(/%([123])/g, (_, n) => values[n])));
}

// The File menu, as a menu button: Enter, Space or Down opens it on its
// first item, Up on its last; Escape closes it back to the button.
const menuButton = byId('mnuFile');
const menu = byId('mnuFileItems');
const items = () => [...menu.querySelectorAll('[role=menuitem]')];
function openMenu(focusLast) {
    menu.hidden = false;
    menuButton.setAttribute('aria-expanded', 'true');
    const all = items();
    all[focusLast ? all.length - 1 : 0].focus();
}
function closeMenu(focusButton) {
    if (menu.hidden) return;
    menu.hidden = true;
    menuButton.setAttribute('aria-expanded', 'false');
    if (focusButton) menuButton.focus();
}
const actions = { mnuFileAbout: mnuFileAbout_Click };
function activate(item) {
    closeMenu(false);
    actions[item.id]();
}
menuButton.addEventListener('click', () => (menu.hidden ? openMenu(false) : closeMenu(true)));
menuButton.addEventListener('keydown', event => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        openMenu(event.key === 'ArrowUp');
    }
});
menu.addEventListener('click', event => {
    const item = event.target.closest('[role=menuitem]');
    if (item) activate(item);
});
menu.addEventListener('keydown', event => {
    const all = items();
    const at = all.indexOf(document.activeElement);
    const move = to => { event.preventDefault(); all[(to + all.length) % all.length].focus(); };
    if (event.key === 'ArrowDown') move(at + 1);
    else if (event.key === 'ArrowUp') move(at - 1);
    else if (event.key === 'Home') move(0);
    else if (event.key === 'End') move(all.length - 1);
    else if (event.key === 'Escape') { event.preventDefault(); closeMenu(true); }
    else if (event.key === 'Tab') closeMenu(false);
    else if (event.key === 'Enter' || event.key === ' ') { event.preventDefault(); activate(all[at]); }
    else if (event.key.length === 1) {
        const item = all.find(candidate => candidate.dataset.key.toLowerCase() === event.key.toLowerCase());
        if (item) { event.preventDefault(); activate(item); }
    }
});
menu.addEventListener('focusout', event => {
    if (!menu.contains(event.relatedTarget) && event.relatedTarget !== menuButton) closeMenu(false);
});
document.addEventListener('pointerdown', event => {
    if (!menu.contains(event.target) && !menuButton.contains(event.target)) closeMenu(false);
});
// Alt and the menu's access key open it where the browser leaves that key
// to the page; Alt+Shift and the key too, which no browser keeps.
document.addEventListener('keydown', event => {
    const key = menuButton.dataset.key;
    if (event.altKey && !event.ctrlKey && !event.metaKey && key &&
        (event.key.toLowerCase() === key.toLowerCase() || event.code === `Key${key.toUpperCase()}`)) {
        event.preventDefault();
        openMenu(false);
    }
});

// About stands beside the roller, which stays in use; one at a time.
const about = byId('frmAbout');
function mnuFileAbout_Click() {
    if (!about.open) about.show();
    byId('frmAboutClose').focus();
}
function closeAbout() {
    about.close();
    menuButton.focus();
}
byId('frmAboutClose').addEventListener('click', closeAbout);
about.addEventListener('keydown', event => {
    if (event.key === 'Escape') { event.preventDefault(); closeAbout(); }
});

byId('frmTumblex').addEventListener('submit', event => {
    event.preventDefault();
    cmdRoll_Click();
});

function offline() {
    if (!('serviceWorker' in navigator)) return;
    const updating = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', () => { if (updating) location.reload(); });
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

Promise.all([loadTexts(), TumblexCore()]).then(async ([language, module]) => {
    core = module;
    mixEntropy();
    byId('roller').hidden = false;
    byId('txtNum').focus();
    body.dataset.ready = 'true';
    performance.mark('tumblex-ready');
    offline();
    // The user's catalogue, fetched before the worker was there, kept with the page.
    if (language !== 'en' && 'caches' in window)
        await navigator.serviceWorker?.ready.then(() => caches.open(body.dataset.cache)).then(cache => cache.add(`i18n/${language}.json`)).catch(() => {});
});
})();
