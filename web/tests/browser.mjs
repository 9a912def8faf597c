// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the system's Chromium through playwright-core, the page opened
// from disk with the seed of its generator chosen, and the board read as a pupil meets it.

import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import path from "node:path";

// A test's checks: each printed "ok" or "FAIL" as it is made; endChecks ends the test with a
// failure when any failed.
const failures = [];
export function check(what, ok, detail = "") {
  console.log((ok ? "ok   " : "FAIL ") + what + (ok || !detail ? "" : ": " + detail));
  if (!ok) failures.push(what);
}
export function endChecks() {
  if (failures.length) {
    console.error(`FAILED: ${failures.length} check(s): ${failures.join("; ")}`);
    process.exit(1);
  }
}

// playwright-core from the folder npm installed it into (the test's first argument).
export async function loadPlaywright(modules) {
  return (await import(pathToFileURL(path.join(modules, "playwright-core", "index.mjs")).href)).default;
}

// A browser of the system: the path in the environment variable `variable`, or the first of
// `names` on PATH.
function systemBrowser(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const name of names) {
    try {
      const found = execFileSync("sh", ["-c", 'command -v "$0"', name], { encoding: "utf8" }).trim();
      if (found && existsSync(found)) return found;
    } catch {
      // not this one
    }
  }
  throw new Error(`no ${names[0]} found on PATH (set ${variable} to its path)`);
}

// The Chromium of the system: $CHROMIUM, or the first chromium on PATH.
export const chromiumPath = () => systemBrowser("CHROMIUM", ["chromium", "chromium-browser"]);

// Firefox ESR of the system: $FIREFOX, or firefox-esr or firefox on PATH. Playwright speaks to
// it in WebDriver BiDi, which Firefox carries itself: no driver to download.
export const firefoxPath = () => systemBrowser("FIREFOX", ["firefox-esr", "firefox"]);

export async function launchFirefox(playwright, options = {}) {
  return playwright.firefox.launch({ ...options, channel: "moz-firefox", executablePath: firefoxPath(), headless: true });
}

// This machine's network is closed: Chromium's own connections (updates, sync) are off.
export const ChromiumArgs = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
export async function launch(playwright, extraArgs = [], options = {}) {
  return playwright.chromium.launch({ ...options, executablePath: chromiumPath(), args: [...ChromiumArgs, ...extraArgs] });
}

// The controls of the window description (window/form1.ui), read by the tests themselves, not
// by the page's build: name -> { kind (its class), rect [x, y, width, height], accessibleName,
// text }, in the description's order.
const FormFile = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "..", "window", "form1.ui");
const forms = new Map();
export function formControls(file = FormFile) {
  if (forms.has(file)) return forms.get(file);
  const controls = new Map();
  for (const chunk of readFileSync(file, "utf8").split("<widget ").slice(2)) {
    const property = (p) => {
      const m = new RegExp(`<property name="${p}">\\s*<string>([^<]*)</string>`).exec(chunk);
      return m ? m[1] : "";
    };
    const rect = /<property name="geometry">\s*<rect>\s*<x>(\d+)<\/x>\s*<y>(\d+)<\/y>\s*<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/.exec(chunk);
    controls.set(/name="(\w+)"/.exec(chunk)[1], {
      kind: /class="([\w:]+)"/.exec(chunk)[1],
      rect: rect ? rect.slice(1).map(Number) : null,
      accessibleName: property("accessibleName"),
      text: property("text"),
    });
  }
  forms.set(file, controls);
  return controls;
}

// A control of the board found as a screen reader finds it: by its role and its accessible name
// in the window description, as a playwright selector: control("Button2") is the button named
// "Valider la ligne". The error box's OK is "erreur-ok". Reading a control's state stays by its
// id (readBoard).
const Roles = { "algebrino::platform::TButton": "button", "algebrino::TAnswerEdit": "textbox", "algebrino::platform::TComboBox": "combobox" };
export function control(name) {
  if (name === "erreur-ok") return 'role=button[name="OK"s]';
  const found = formControls().get(name);
  if (!found || !Roles[found.kind]) throw new Error(`no control ${name} that a pupil presses or types into`);
  return `role=${Roles[found.kind]}[name=${JSON.stringify(found.accessibleName || found.text)}s]`;
}

// The board at the form's own size: one CSS pixel for one pixel of the form.
export const FormSize = { width: 982, height: 593 };

// Where the page's opening is measured and tested: the desktop's size, and a phone upright
// (412 x 915, its device pixels, touch, a mobile viewport).
export const OpeningScreens = {
  desktop: { viewport: FormSize },
  phone: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
};

// Each shown control of the board's [left, top, width, height], as the page lays it out now: run
// in the page.
export function boardPlaces() {
  const places = {};
  for (const e of document.querySelectorAll("#board .control")) {
    if (e.hidden) continue;
    const r = e.getBoundingClientRect();
    places[e.id] = [r.left, r.top, r.width, r.height];
  }
  return places;
}

// The board as the page first paints it, before the board's script arranges it (the page's style
// alone, and what the opening's script gives it: the scale, or the page said narrow), against the
// board as the script has arranged it: each shown control's place and size in both (boardPlaces),
// those more than a pixel and a half apart, and whether the first frame is the board kept (a
// board shown, nothing moved). The first frame's read with the script's own places and sizes
// taken off again: the page is left so.
export async function firstFrameAgainstArranged(page) {
  const arranged = await page.evaluate(boardPlaces);
  await page.evaluate(() => {
    document.documentElement.classList.remove("arranged");
    for (const e of [document.getElementById("board"), ...document.querySelectorAll("#board *")]) e.removeAttribute("style");
  });
  const first = await page.evaluate(boardPlaces);
  const moved = placesMoved(arranged, first);
  return { first, arranged, moved, kept: Object.keys(arranged).length > 0 && moved.length === 0 };
}

// The controls of `places` (boardPlaces) that `other` does not have within a pixel and a half:
// [name, its place in places, in other].
export function placesMoved(places, other) {
  return Object.keys(places)
    .filter((name) => !other[name] || other[name].some((v, i) => Math.abs(v - places[name][i]) > 1.5))
    .map((name) => [name, places[name], other[name]]);
}

// Every text the page's live regions receive, in order, as a screen reader is told of it: run in
// the page, before its scripts or after.
export function watchAnnouncements() {
  window.__announced = [];
  new MutationObserver((changes) => {
    for (const change of changes) {
      const region = change.target.nodeType === Node.ELEMENT_NODE ? change.target : change.target.parentElement;
      // A text said again may carry a zero-width space, so that a screen reader takes it as new.
      if (region && region.closest("[aria-live]") && region.textContent)
        window.__announced.push(region.textContent.replace(/\u200b$/, ""));
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// The exercise a statement shows, read as a pupil reads it: "3(2x-5)+4(x+7)". The fields of the
// products it does not show are left out.
export function exerciseOf(statement) {
  const exercise = {};
  const products = [...statement.matchAll(/([+-]?\d+)\(([^()]*)\)/g)];
  products.forEach((product, i) => {
    const n = i + 1;
    const terms = /^([+-]?[^+-]+)([+-][^+-]+)$/.exec(product[2]);
    const value = (term) => {
      const t = term.replace("x", "");
      return t === "" || t === "+" ? 1 : t === "-" ? -1 : Number(t);
    };
    exercise["Factor" + n] = Number(product[1]);
    exercise["First" + n] = value(terms[1]);
    exercise["Second" + n] = value(terms[2]);
    exercise["XFirst" + n] = terms[1].includes("x");
  });
  return exercise;
}

// The page's generator seeded with `value`, run in the page before its scripts: every call of
// crypto.getRandomValues for one 32-bit number gives it.
export function seededRandom(value) {
  const original = crypto.getRandomValues.bind(crypto);
  crypto.getRandomValues = (array) => {
    if (array instanceof Uint32Array && array.length === 1) {
      array[0] = value;
      return array;
    }
    return original(array);
  };
}

// A new page on the file, its generator seeded with `seed`: every call of
// crypto.getRandomValues gives it. `settings` is the viewport, or the context's options (a
// viewport, touch, a device's pixels, colours).
export async function openPage(browser, file, seed, settings = FormSize) {
  const options = settings.width !== undefined ? { viewport: settings } : { viewport: FormSize, ...settings };
  const context = await browser.newContext({ locale: "fr-FR", ...options });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push("page error: " + error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push("console: " + message.text());
  });
  if (seed !== undefined) await page.addInitScript(seededRandom, seed);
  await page.addInitScript(watchAnnouncements);
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 15000 });
  return { context, page, problems };
}

// The symbol labels of rows 1 to 4 in the order of the window's table (Symbols[1..18]).
export const SymbolLabels = [3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 4, 15, 16, 17, 18, 19, 5, 20].map((n) => "Label" + n);

// The board as the page shows it, read from what is drawn (computed styles, positions).
export async function readBoard(page) {
  return page.evaluate((symbols) => {
    const q = (id) => document.getElementById(id);
    const shown = (e) => !e.hidden && getComputedStyle(e).display !== "none";
    const boxes = [];
    for (let i = 1; i <= 14; ++i) {
      const e = q("Edit" + i);
      boxes.push({
        text: e.value,
        visible: shown(e),
        readOnly: e.readOnly,
        background: getComputedStyle(e).backgroundColor,
        invalid: e.getAttribute("aria-invalid"),
        description: e.getAttribute("aria-description"),
      });
    }
    const valider = q("Button2");
    const board = q("board").getBoundingClientRect();
    const scale = board.width / 982;
    const dialog = q("erreur");
    // The row "Valider" stands by, as the form's top of that row: in the form's arrangement its
    // own top; in the narrow one, the row of the last boxes drawn above it.
    const RowTops = [160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 208, 208, 256, 304];
    let validerTop = null;
    if (shown(valider)) {
      const top = valider.getBoundingClientRect().top;
      if (!document.documentElement.classList.contains("narrow")) validerTop = Math.round((top - board.top) / scale);
      else
        for (let i = 0; i < 14; ++i) {
          const box = q("Edit" + (i + 1));
          if (shown(box) && box.getBoundingClientRect().bottom <= top) validerTop = Math.max(validerTop ?? 0, RowTops[i]);
        }
    }
    return {
      statement: q("consigne").textContent,
      boxes,
      symbols: symbols.map((name) => shown(q(name))),
      valider: shown(valider),
      validerTop,
      picture: shown(q("Image1")),
      ok: shown(q("Button3")),
      advice: q("conseil").textContent,
      focus: document.activeElement ? document.activeElement.id : "",
      announced: window.__announced.slice(),
      level: q("ComboBox1").value,
      errorOpen: dialog.open,
      errorMessage: q("erreur-message").textContent,
    };
  }, SymbolLabels);
}

// What a screen reader is to say for a text: each minus as U+2212, a hyphen between two words
// kept (the lone unknown x is no word).
export function spoken(text) {
  return text.replace(/-/g, (match, offset) => {
    const before = /(\p{L}+)$/u.exec(text.slice(0, offset));
    const after = /^(\p{L}+)/u.exec(text.slice(offset + 1));
    const word = (m) => m && m[1].toLowerCase() !== "x";
    return word(before) && word(after) ? "-" : "\u2212";
  });
}

// A level-4 exercise played to `state`, as a pupil meets it: "open" (nothing done), "statement"
// (its statement drawn), or "every row open, the owl shown" (rows 1 to 3 right, `rows` the right
// answers from rightRows, then a wrong reduced sum); with taps where `tap`, else clicks.
export async function playTo(page, rows, state, tap) {
  const press = (id) => (tap ? page.tap(control(id)) : page.click(control(id)));
  if (state === "open") return;
  await page.fill(control("ComboBox1"), "4");
  await press("Button1");
  if (state === "statement") return;
  for (let row = 0; row < 3; ++row) {
    for (const [box, text] of Object.entries(rows[row])) await page.fill(control("Edit" + box), text);
    await press("Button2");
  }
  await page.fill(control("Edit14"), "0");
  await press("Button2");
  await page.waitForFunction(() => !document.getElementById("Image1").hidden);
}

// The right answers of the first exercise a seed gives at a level, row by row, from the
// reference model (the oracle program); or of `exercise` (exerciseOf), where it is given.
export function rightRows(oraclePath, seed, level, exercise = undefined) {
  const drawn = exercise === undefined ? { do: "new" } : { do: "new", exercise };
  let input = [{ seed }, { do: "level", text: level }, drawn].map((a) => JSON.stringify(a)).join("\n") + "\n";
  const rows = [];
  for (let row = 0; row < 4; ++row) {
    const boards = spawnSync(oraclePath, { input, encoding: "utf8" })
      .stdout.trim()
      .split("\n")
      .map((line) => JSON.parse(line));
    const right = boards[boards.length - 1].right;
    if (Object.keys(right).length === 0) break;
    rows.push(right);
    for (const [box, text] of Object.entries(right)) input += JSON.stringify({ do: "type", box: Number(box), text }) + "\n";
    input += JSON.stringify({ do: "valider" }) + "\n";
  }
  return rows;
}

// Waits until the page's live regions have received `text` as their announcement number
// `count` or later; returns whether they did.
export async function announcedSince(page, count, text, timeout = 3000) {
  try {
    await page.waitForFunction(({ count, text }) => window.__announced.slice(count).includes(text), { count, text }, { timeout });
    return true;
  } catch {
    return false;
  }
}

// Waits until the control `id` has the focus; returns whether it came.
export async function focusedOn(page, id, timeout = 2000) {
  try {
    await page.waitForFunction((id) => document.activeElement && document.activeElement.id === id, id, { timeout });
    return true;
  } catch {
    return false;
  }
}

// axe-core's audit of the page against WCAG 2.2, levels A and AA (target-size among them), its
// findings printed in French; returns whether it found nothing.
const AxeTags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"];
export async function axeAudit(modules, page, state) {
  const axeSource = readFileSync(path.join(modules, "axe-core", "axe.min.js"), "utf8");
  const french = JSON.parse(readFileSync(path.join(modules, "axe-core", "locales", "fr.json"), "utf8"));
  // Run from the test's side of the page: the page's own policy lets no script in.
  await page.evaluate(axeSource);
  const results = await page.evaluate(
    async ({ locale, tags }) => {
      window.axe.configure({ locale });
      const r = await window.axe.run(document, { runOnly: { type: "tag", values: tags } });
      return {
        violations: r.violations.map((v) => ({
          id: v.id,
          help: v.help,
          nodes: v.nodes.map((n) => n.target.join(" ") + " : " + n.failureSummary),
        })),
        passes: r.passes.length,
      };
    },
    { locale: french, tags: AxeTags },
  );
  for (const v of results.violations) console.log(`FAIL ${state}: ${v.id} — ${v.help}\n    ${v.nodes.join("\n    ")}`);
  console.log(`${results.violations.length ? "FAIL" : "ok  "} ${state}: ${results.violations.length} violation(s), ${results.passes} rule(s) passed`);
  return results.violations.length === 0;
}

// The pixels of a PNG (a screenshot), decoded by the browser in a page of its own:
// { width, height, data } with four bytes a pixel.
export async function pixelsOf(browser, png) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const result = await page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext("2d");
    g.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height, data: Array.from(g.getImageData(0, 0, bitmap.width, bitmap.height).data) };
  }, png.toString("base64"));
  await context.close();
  return result;
}

// WCAG's contrast ratio of two colours [r, g, b] (0-255).
export function contrast(a, b) {
  const luminance = ([r, g, bl]) => {
    const channel = (v) => {
      const c = v / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(bl);
  };
  const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}
