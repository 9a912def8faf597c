// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's sheets page in Chromium, against the desktop program:
// - for a table of options, the page's pages printed to PDF by Chromium (A4) hold, page by
//   page, the same words as `algebrino-fiches --pdf` for the same options, both read back with
//   pdftotext: the same statements, key rows, headers and footers, and the same page count; the
//   same options give the same text twice; the fonts are embedded (pdffonts); on Letter every
//   exercise stands whole on one page;
// - the longest title the page takes is the longest the desktop program takes;
// - bad values are refused with the desktop program's own sentences (its standard error), next
//   to their field and to a screen reader, and nothing is printed;
// - a teacher at the keyboard only: Tab through the fields, access keys, typing, Space, Enter;
// - axe-core finds nothing in any state; the page makes no request, keeps nothing, and weighs
//   500 KB at most; without JavaScript or WebAssembly it says so, in French.
// "webkit" after the arguments: WebKit (Debian's WebKitWebDriver and MiniBrowser, on a display)
// shows the same statements in its preview.
//
//   node sheets_test.mjs NODE_MODULES PAGE ALGEBRINO_FICHES OUTPUT_DIR [webkit]

import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, statSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { axeAudit, check, contrast, endChecks, launch, loadPlaywright } from "./browser.mjs";
import { launchWebKit } from "./webdriver.mjs";

const [modules, pageFile, fiches, outputDir, engine = "chromium"] = process.argv.slice(2);
rmSync(outputDir, { recursive: true, force: true });
mkdirSync(outputDir, { recursive: true });
const runtime = path.join(outputDir, "runtime");
mkdirSync(runtime, { mode: 0o700 });
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: "offscreen", XDG_RUNTIME_DIR: runtime, LANG: "fr_FR.UTF-8" };

// The desktop program's run for some options: its status and what it said.
function desktop(args) {
  return spawnSync(fiches, args, { env: desktopEnv, encoding: "utf8" });
}
function desktopArgs(o) {
  const args = ["--niveau", String(o.level), "--nombre", String(o.exercises), "--versions", String(o.versions), "--numero", String(o.number)];
  if (o.key) args.push("--corrige");
  if (o.twoSided) args.push("--recto-verso");
  if (o.title !== undefined) args.push("--titre", o.title);
  return args;
}
// A PDF's text, page by page, each page's words.
function pagesOf(pdf) {
  const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8", maxBuffer: 1 << 28 });
  return text
    .split("\f")
    .slice(0, -1)
    .map((page) => page.split(/\s+/).filter(Boolean));
}

// The fields, set as a teacher sets them: found by their labels.
async function setFields(page, o) {
  await page.getByLabel("Niveau").selectOption(String(o.level));
  await page.getByLabel("Nombre d'exercices").fill(String(o.exercises));
  await page.getByLabel("Versions (une par élève)").fill(String(o.versions));
  await page.getByLabel("Avec le corrigé, sur des pages à part").setChecked(o.key);
  await page.getByLabel("Recto verso").setChecked(o.twoSided ?? false);
  await page.getByLabel("Titre").fill(o.title ?? "Développer et réduire");
  await page.getByLabel("Numéro de la fiche").fill(String(o.number));
  await drawn(page);
}
const drawn = (page) => page.waitForSelector("body[data-drawing=done]", { state: "attached", timeout: 60000 });

async function openSheets(browser, options = {}) {
  const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1400, height: 900 }, ...options });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push("page error: " + error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push("console: " + message.text());
  });
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  // The browser's printing, counted rather than opened.
  await page.addInitScript(() => {
    window.__printed = 0;
    window.print = () => (window.__printed += 1);
  });
  await page.goto(pathToFileURL(pageFile).href);
  await page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 15000 });
  return { context, page, problems, requests };
}

if (engine === "webkit") {
  // WebKit: the statements of a sheet in its preview are the desktop program's.
  const o = { level: 3, exercises: 12, versions: 2, key: true, number: 4217 };
  const pdf = path.join(outputDir, "desktop-webkit.pdf");
  desktop([...desktopArgs(o), "--pdf", pdf]);
  const statements = pagesOf(pdf)
    .flat()
    .filter((word) => /^-?\d*\(.*\)$/.test(word) && /x/.test(word));
  const webkit = await launchWebKit({ width: 1300, height: 900 });
  const page = webkit.page;
  try {
    await page.goto(pageFile);
    await page.waitForFunction(() => document.body.dataset.ready === "true", null, { timeout: 15000 });
    await page.evaluate((o) => {
      const set = (id, value) => {
        const e = document.getElementById(id);
        if (e.type === "checkbox") e.checked = value;
        else e.value = String(value);
        e.dispatchEvent(new Event(e.tagName === "SELECT" || e.type === "checkbox" ? "change" : "input", { bubbles: true }));
      };
      set("niveau", o.level);
      set("nombre", o.exercises);
      set("versions", o.versions);
      set("corrige", o.key);
      set("numero", o.number);
    }, o);
    await page.waitForFunction(() => document.body.dataset.drawing === "done", null, { timeout: 30000 });
    const shown = await page.evaluate(() => [...document.querySelectorAll(".consigne")].map((e) => e.textContent));
    check(`WebKit's preview shows the desktop's ${statements.length} statements, in order`, JSON.stringify(shown) === JSON.stringify(statements), `${shown.slice(0, 3)} / ${statements.slice(0, 3)}`);
    await page.screenshot({ path: path.join(outputDir, "sheets-webkit.png") });
  } finally {
    await webkit.close();
  }
  endChecks();
  process.exit(0);
}

check("the page weighs 500 KB at most", statSync(pageFile).size <= 500 * 1024, `${statSync(pageFile).size} bytes`);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
try {
  const { context, page, problems, requests } = await openSheets(browser);
  check("axe-core: nothing wrong as the page opens", await axeAudit(modules, page, "à l'ouverture"));

  // The same sheets as the desktop program's, for a table of options.
  const highest = (versions) => 999999 - (versions - 1);
  const Cases = [
    { level: 1, exercises: 1, versions: 1, key: false, number: 1 },
    { level: 2, exercises: 12, versions: 3, key: true, number: 4217, title: "Contrôle %1 %2" },
    { level: 3, exercises: 40, versions: 1, key: true, number: highest(1) },
    { level: 4, exercises: 12, versions: 3, key: true, number: highest(3) },
    { level: 4, exercises: 40, versions: 1, key: false, number: 4217 },
    // Printed on both sides: a blank page after each sheet or key of an odd number of pages.
    { level: 4, exercises: 10, versions: 2, key: true, number: 300, twoSided: true },
    { level: 2, exercises: 12, versions: 3, key: true, number: 4217, title: "Contrôle %1 %2", twoSided: true },
    { level: 1, exercises: 1, versions: 1, key: false, number: 1, twoSided: true },
  ];
  for (const [i, o] of Cases.entries()) {
    const name = `level ${o.level}, ${o.exercises} exercise(s), ${o.versions} version(s)${o.key ? " with the key" : ""}, sheet ${o.number}${o.title ? `, title « ${o.title} »` : ""}${o.twoSided ? ", on both sides" : ""}`;
    const desktopPdf = path.join(outputDir, `desktop-${i}.pdf`);
    const run = desktop([...desktopArgs(o), "--pdf", desktopPdf]);
    if (run.status !== 0) {
      check(name + ": the desktop program makes it", false, run.stderr);
      continue;
    }
    await setFields(page, o);
    const pagePdf = path.join(outputDir, `page-${i}.pdf`);
    await page.pdf({ path: pagePdf, format: "A4" });
    const expected = pagesOf(desktopPdf);
    const got = pagesOf(pagePdf);
    const differing = expected.map((words, n) => n).filter((n) => JSON.stringify([...expected[n]].sort()) !== JSON.stringify([...(got[n] ?? [])].sort()));
    check(
      `${name}: ${expected.length} page(s), each with the desktop's words`,
      got.length === expected.length && differing.length === 0,
      `${got.length} pages for ${expected.length}; page ${differing[0] + 1}: ${JSON.stringify(got[differing[0]]?.slice(0, 40))} for ${JSON.stringify(expected[differing[0]]?.slice(0, 40))}`,
    );
    const line = await page.textContent("#pages");
    const keyPages = got.filter((words) => words.includes("Corrigé")).length;
    const blankPages = got.filter((words) => words.length === 0).length;
    const count = (n) => (n === 1 ? "1 page" : `${n} pages`);
    const blanks = blankPages ? `${keyPages ? " et " : ", dont "}${count(blankPages)} ${blankPages === 1 ? "blanche" : "blanches"}` : "";
    check(`${name}: the preview says its page count`, line === `Aperçu : ${count(got.length)}${keyPages ? `, dont ${count(keyPages)} de corrigé` : ""}${blanks}.`, line);
    if (o.twoSided) {
      // Each sheet and each key begins on a front (an odd page), a blank page only right before one.
      const starts = got.map((words, n) => (/(^| )[Pp]age 1 sur /.test(words.join(" ")) ? n + 1 : 0)).filter(Boolean);
      const blanks = got.map((words, n) => (words.length === 0 ? n + 1 : 0)).filter(Boolean);
      check(
        `${name}: each sheet and key on a front, a blank page only before one, the preview showing each blank`,
        starts.length === o.versions * (o.key ? 2 : 1) && starts.every((n) => n % 2 === 1) && blanks.every((n) => starts.includes(n + 1)) &&
          (await page.locator(".feuille.blanche").count()) === blanks.length,
        JSON.stringify({ starts, blanks }),
      );
    }
    if (i === 3) {
      const fonts = execFileSync("pdffonts", [pagePdf], { encoding: "utf8" }).split("\n").slice(2).filter(Boolean);
      check("its fonts are embedded: Liberation Serif, upright, italic and bold", fonts.length === 3 && fonts.every((f) => / yes +yes +yes /.test(f) && /LiberationSerif/.test(f)), fonts.join("\n"));
      const again = path.join(outputDir, `page-${i}-again.pdf`);
      await page.getByLabel("Nombre d'exercices").fill("13");
      await drawn(page);
      await setFields(page, o);
      await page.pdf({ path: again, format: "A4" });
      check("the same options give the same text again", JSON.stringify(pagesOf(again)) === JSON.stringify(got));
      // On Letter, shorter than A4: each exercise whole on one page, none left out.
      const letter = path.join(outputDir, `page-${i}-letter.pdf`);
      await page.pdf({ path: letter, format: "Letter" });
      const letterPages = pagesOf(letter);
      const rowsOf = (words) => words.filter((w) => w === "=").length;
      const whole = letterPages.every((words) => rowsOf(words) === 4 * words.filter((w) => w === "Exercice").length);
      const exercises = letterPages.flat().filter((w) => w === "Exercice").length;
      check("on Letter, every exercise whole on its page, all of them there", whole && exercises === 2 * o.versions * o.exercises, `${exercises} exercises`);
      check("on Letter, as many sheets of paper as pages planned: none spills onto another", letterPages.length === got.length, `${letterPages.length} sheets for ${got.length} pages`);
    }
  }

  // The longest title: the page takes what the desktop program takes, and refuses one more letter.
  {
    await setFields(page, Cases[0]);
    const title = page.getByLabel("Titre");
    await title.fill("");
    await title.pressSequentially("W".repeat(40));
    const taken = await title.inputValue();
    const refusal = await page.textContent("#titre-erreur");
    check("a title too long is not taken, and the page says the window's sentence", refusal === "Le titre ne peut pas être plus long : il doit tenir sur la ligne de titre." && taken.length < 40, `${taken.length} letters taken; « ${refusal} »`);
    check("and says it to a screen reader", await page.waitForFunction(() => document.getElementById("etat").textContent.startsWith("Le titre ne peut pas")).then(() => true, () => false));
    const fits = (t) => desktop(["--nombre", "1", "--titre", t, "--pdf", path.join(outputDir, "title.pdf")]).status === 0;
    check(`the longest title it takes (${taken.length} W) is the desktop program's longest`, fits(taken) && !fits(taken + "W"));
  }

  // Bad values: the desktop program's sentences, next to the field and said; nothing printed.
  {
    const Bad = [
      { field: "Nombre d'exercices", id: "nombre", value: "0", args: ["--nombre", "0"] },
      { field: "Nombre d'exercices", id: "nombre", value: "41", args: ["--nombre", "41"] },
      { field: "Versions (une par élève)", id: "versions", value: "0", args: ["--versions", "0"] },
      { field: "Versions (une par élève)", id: "versions", value: "41", args: ["--versions", "41"] },
      { field: "Numéro de la fiche", id: "numero", value: "0", args: ["--numero", "0"] },
      { field: "Numéro de la fiche", id: "numero", value: "1000000", args: ["--numero", "1000000"] },
      { field: "Numéro de la fiche", id: "numero", value: "999999", versions: "3", args: ["--versions", "3", "--numero", "999999"] },
    ];
    for (const bad of Bad) {
      await setFields(page, Cases[0]);
      if (bad.versions) await page.getByLabel("Versions (une par élève)").fill(bad.versions);
      await page.getByLabel(bad.field).fill(bad.value);
      await drawn(page);
      const said = /^algebrino-fiches : (.*)$/m.exec(desktop([...bad.args, "--pdf", path.join(outputDir, "bad.pdf")]).stderr)?.[1] ?? "(nothing)";
      const expected = said.charAt(0).toUpperCase() + said.slice(1);
      const shown = await page.textContent(`#${bad.id}-erreur`);
      const invalid = await page.getByLabel(bad.field).getAttribute("aria-invalid");
      const announced = await page.waitForFunction((text) => document.getElementById("etat").textContent === text, expected, { timeout: 2000 }).then(() => true, () => false);
      const before = await page.evaluate(() => window.__printed);
      await page.getByRole("button", { name: "Imprimer…" }).click();
      const printed = (await page.evaluate(() => window.__printed)) - before;
      const pages = await page.locator(".feuille").count();
      const preview = await page.textContent("#pages");
      check(
        `${bad.args.join(" ")}: « ${expected} », said, nothing printed, the preview line says why`,
        shown === expected && invalid === "true" && announced && printed === 0 && pages === 0 && preview === "Aperçu : aucune page tant qu'une valeur est refusée.",
        `« ${shown} », invalid ${invalid}, said ${announced}, printed ${printed}, ${pages} pages, « ${preview} »`,
      );
      if (bad === Bad[1]) check("axe-core: nothing wrong with a value refused", await axeAudit(modules, page, "une valeur refusée"));
    }
  }

  // At the keyboard only.
  {
    await page.reload();
    await page.waitForSelector("body[data-ready=true]", { state: "attached" });
    await page.evaluate(() => document.activeElement?.blur());
    const order = [];
    for (let i = 0; i < 9; ++i) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    check("Tab goes through the fields in order", JSON.stringify(order) === JSON.stringify(["niveau", "nombre", "versions", "corrige", "recto-verso", "titre", "numero", "nouveau-numero", "imprimer"]), order.join(", "));
    // Alt and a letter as the browser receives them from the keyboard (the key and its text),
    // which is what its access keys answer to.
    const cdp = await context.newCDPSession(page);
    async function altKey(letter) {
      const key = { modifiers: 1, key: letter, code: "Key" + letter.toUpperCase(), windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
      await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...key, text: letter, unmodifiedText: letter });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
    }
    const reached = [];
    for (const [letter, id] of [["n", "niveau"], ["x", "nombre"], ["v", "versions"], ["c", "corrige"], ["r", "recto-verso"], ["t", "titre"], ["f", "numero"], ["m", "nouveau-numero"], ["i", "imprimer"]]) {
      const before = { number: await page.inputValue("#numero"), printed: await page.evaluate(() => window.__printed) };
      await altKey(letter);
      await page.waitForTimeout(50);
      const focused = (await page.evaluate(() => document.activeElement.id)) === id;
      // A button's key presses it too.
      const pressed = id === "nouveau-numero" ? (await page.inputValue("#numero")) !== before.number : id === "imprimer" ? (await page.evaluate(() => window.__printed)) === before.printed + 1 : true;
      reached.push(focused && pressed ? id : `${id}: not reached`);
    }
    await page.getByLabel("Avec le corrigé, sur des pages à part").setChecked(false); // its key ticked it
    await page.getByLabel("Recto verso").setChecked(false); // and this one
    check("each access key (Alt and the underlined letter) reaches its field, and presses its button", reached.every((r) => !r.includes(":")), reached.join(", "));
    await page.focus("#nombre");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("3");
    await page.focus("#corrige");
    await page.keyboard.press("Space");
    const number = await page.inputValue("#numero");
    await page.focus("#nouveau-numero");
    await page.keyboard.press("Space");
    await drawn(page);
    const renumbered = await page.inputValue("#numero");
    check("typed, ticked with Space, a new number with Space: the pages follow", (await page.textContent("#pages")) === "Aperçu : 2 pages, dont 1 page de corrigé." && renumbered !== number && /^\d+$/.test(renumbered), await page.textContent("#pages"));
    const before = await page.evaluate(() => window.__printed);
    await page.focus("#imprimer");
    await page.keyboard.press("Enter");
    check("Enter on « Imprimer… » prints", (await page.evaluate(() => window.__printed)) === before + 1);
    check("axe-core: nothing wrong with the key's pages", await axeAudit(modules, page, "avec le corrigé"));
    await page.screenshot({ path: path.join(outputDir, "sheets.png") });
  }

  const own = pathToFileURL(pageFile).href;
  check("the page makes no request", requests.every((url) => url === own || url.startsWith("data:")), requests.filter((url) => url !== own).join(", "));
  const kept = await context.storageState({ indexedDB: true });
  check("and keeps nothing", kept.cookies.length === 0 && kept.origins.length === 0, JSON.stringify(kept));
  check("no page error, no console message", problems.length === 0, problems.slice(0, 5).join("; "));
  await context.close();

  // On a phone held upright, a tablet, a window zoomed to 200 % and in forced colours: every
  // field and button within the screen's width (the pages scroll in their own frame), none
  // smaller than a finger's target, axe-core content; a title composed by an input method.
  for (const [name, options] of [
    ["a phone upright", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
    ["a tablet upright", { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ["a window zoomed to 200 %", { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }],
    ["forced colours", { forcedColors: "active", colorScheme: "dark" }],
  ]) {
    const { context, page, problems } = await openSheets(browser, options);
    const reach = await page.evaluate(() => {
      const width = document.documentElement.clientWidth;
      const controls = [...document.querySelectorAll("#reglages input, #reglages select, #reglages button")].map((e) => {
        const r = e.getBoundingClientRect();
        return { id: e.id, left: r.left, right: r.right, width: r.width, height: r.height };
      });
      return { width, scroll: document.documentElement.scrollWidth, controls };
    });
    const out = reach.controls.filter((c) => c.left < 0 || c.right > reach.width || c.width < 24 || c.height < 24);
    check(`${name}: no sideways scrolling, every control within reach`, reach.scroll <= reach.width && out.length === 0, JSON.stringify({ scroll: reach.scroll, width: reach.width, out }));
    if (options.forcedColors) {
      await page.getByLabel("Avec le corrigé, sur des pages à part").check();
      await drawn(page);
      const frame = await page.evaluate(() => getComputedStyle(document.querySelector(".page .case")).borderTopColor);
      const text = await page.evaluate(() => getComputedStyle(document.querySelector(".page")).color);
      check("forced colours: the boxes framed in the text's colour", frame === text, `${frame} / ${text}`);
    }
    if (!options.forcedColors) {
      check(`${name}: axe-core finds nothing`, await axeAudit(modules, page, name));
    } else {
      // axe-core judges contrast on the author's colours, which forced colours replace: the
      // colours the browser draws the texts in are measured instead.
      const pairs = await page.evaluate(() => {
        const rgb = (c) => c.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
        const backgroundOf = (e) => {
          for (; e; e = e.parentElement) {
            const c = getComputedStyle(e).backgroundColor;
            if (!/rgba\(.*, 0\)$/.test(c) && c !== "transparent") return rgb(c);
          }
          return [255, 255, 255];
        };
        return [...document.querySelectorAll("#reglages h1, #reglages p, #reglages label, #pages, .page .t")]
          .filter((e) => e.textContent.trim() && getComputedStyle(e).display !== "none")
          .map((e) => ({ text: e.textContent.slice(0, 30), fg: rgb(getComputedStyle(e).color), bg: backgroundOf(e) }));
      });
      const weak = pairs.filter((p) => contrast(p.fg, p.bg) < 4.5);
      check(`${name}: every text drawn at 4.5:1 or more`, pairs.length > 20 && weak.length === 0, JSON.stringify(weak.slice(0, 3)));
    }
    if (name === "a phone upright") {
      const cdp = await context.newCDPSession(page);
      await page.getByLabel("Titre").fill("");
      await page.getByLabel("Titre").focus();
      for (const text of ["C", "Co", "Contr", "Contrôle"]) await cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
      await cdp.send("Input.insertText", { text: "Contrôle" });
      await drawn(page);
      const shown = await page.locator(".page .titre").first().textContent();
      check("a title composed by an input method is taken whole, and titles the pages", (await page.getByLabel("Titre").inputValue()) === "Contrôle" && shown === "Contrôle", shown);
    }
    check(`${name}: no page error`, problems.length === 0, problems.slice(0, 3).join("; "));
    await context.close();
  }

  // Where it cannot run, it says why, in French: JavaScript off; WebAssembly missing (a hardened
  // browser, as with Chromium's JIT off).
  {
    const context = await browser.newContext({ locale: "fr-FR", javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(pathToFileURL(pageFile).href);
    const said = await page.locator("noscript p, p.erreur").first().innerText().catch(() => "");
    check("without JavaScript the page says it needs it", said.includes("Cette page a besoin de JavaScript"), said);
    await context.close();
  }
  const jitless = await launch(playwright, ["--js-flags=--jitless"]);
  try {
    const page = await (await jitless.newContext({ locale: "fr-FR" })).newPage();
    await page.goto(pathToFileURL(pageFile).href);
    await page.waitForSelector("body[data-ready=unavailable]", { state: "attached", timeout: 5000 }).catch(() => {});
    const said = await page.locator("#etat").innerText();
    const wasm = await page.evaluate(() => typeof WebAssembly);
    check("without WebAssembly the page says it needs it", wasm === "undefined" && said.includes("elle a besoin de WebAssembly"), `${wasm}: « ${said} »`);
  } finally {
    await jitless.close();
  }
} finally {
  await browser.close();
}
endChecks();
