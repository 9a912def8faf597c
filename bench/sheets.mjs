// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's sheets page in Chromium, headless, beside the desktop program for the same
// sheets (level 4, 40 exercises with the key: one version, then 40 versions):
// - the page: from the last change of a field (the sheet's number typed) to the pages drawn and
//   painted, the page's own wait of 120 ms after a change included, on its own clock; and from
//   the end of that wait, the drawing alone;
// - its floor: the same pages saved without scripts, opened to their first paint;
// - the desktop program: `algebrino-fiches --pdf` for the same sheets, its whole run.
// Each figure is a median over RUNS (min and max beside it), in milliseconds. Prints one JSON line.
//
//   node bench/sheets.mjs NODE_MODULES PAGE ALGEBRINO_FICHES RUNS

import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, pageFile, fiches, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const tests = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "web", "tests", "browser.mjs");
const { launch, loadPlaywright } = await import(pathToFileURL(tests).href);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const scratch = mkdtempSync(path.join(os.tmpdir(), "algebrino-bench-"));
mkdirRuntime();

function mkdirRuntime() {
  process.env.XDG_RUNTIME_DIR = mkdtempSync(path.join(os.tmpdir(), "algebrino-runtime-"));
}
function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(0);
  return `${f(sorted[Math.floor(sorted.length / 2)])} (${f(sorted[0])}–${f(sorted[sorted.length - 1])})`;
}

const Sheets = [
  { name: "one", versions: 1 },
  { name: "class", versions: 40 },
];
const figures = {};
for (const sheet of Sheets) {
  const t = { page: [], drawing: [], floor: [], desktop: [], pages: 0 };
  let floorFile = null;
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1400, height: 900 } });
    const page = await context.newPage();
    await page.goto(pathToFileURL(pageFile).href);
    await page.waitForSelector("body[data-ready=true]", { state: "attached" });
    await page.selectOption("#niveau", "4");
    await page.fill("#nombre", "40");
    await page.fill("#versions", String(sheet.versions));
    await page.check("#corrige");
    await page.fill("#numero", "4216");
    await page.waitForSelector("body[data-drawing=done]", { state: "attached", timeout: 120000 });
    const elapsed = await page.evaluate(async () => {
      const e = document.getElementById("numero");
      const t0 = performance.now();
      e.value = "4217";
      e.dispatchEvent(new Event("input", { bubbles: true }));
      while (document.body.dataset.drawing !== "done") await new Promise((resolve) => setTimeout(resolve, 1));
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const end = performance.now();
      const refreshed = performance.getEntriesByName("sheets-refresh").pop().startTime;
      return { total: end - t0, drawing: end - refreshed };
    });
    t.page.push(elapsed.total);
    t.drawing.push(elapsed.drawing);
    t.pages = await page.locator(".feuille").count();
    if (!floorFile) {
      const html = await page.evaluate(() => {
        const copy = document.documentElement.cloneNode(true);
        for (const e of copy.querySelectorAll("script, meta[http-equiv]")) e.remove();
        // The places set through the CSSOM, written out as the saved page's own.
        const live = document.querySelectorAll(".page *, .page");
        copy.querySelectorAll(".page *, .page").forEach((e, i) => e.setAttribute("style", live[i].style.cssText));
        return "<!DOCTYPE html>\n" + copy.outerHTML;
      });
      floorFile = path.join(scratch, `${sheet.name}.html`);
      writeFileSync(floorFile, html);
    }
    await context.close();
    {
      const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1400, height: 900 } });
      const page = await context.newPage();
      await page.goto(pathToFileURL(floorFile).href);
      t.floor.push(
        await page.evaluate(async () => {
          await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
          return performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? performance.now();
        }),
      );
      await context.close();
    }
    const pdf = path.join(scratch, `${sheet.name}.pdf`);
    const started = process.hrtime.bigint();
    const result = spawnSync(fiches, ["--niveau", "4", "--nombre", "40", "--corrige", "--numero", "4217", "--versions", String(sheet.versions), "--pdf", pdf], {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    if (result.status !== 0) throw new Error("algebrino-fiches failed: " + result.stderr);
    t.desktop.push(Number(process.hrtime.bigint() - started) / 1e6);
  }
  figures[sheet.name] = {
    page: summary(t.page),
    drawing: summary(t.drawing),
    floor: summary(t.floor),
    desktop: summary(t.desktop),
    pages: t.pages,
    ratio: (median(t.page) / median(t.desktop)).toFixed(1),
    drawingRatio: (median(t.drawing) / median(t.desktop)).toFixed(1),
  };
}
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
await browser.close();
rmSync(scratch, { recursive: true, force: true });
rmSync(process.env.XDG_RUNTIME_DIR, { recursive: true, force: true });
console.log(JSON.stringify({ figures, runs }));
