// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page in Chromium, headless, at the desktop's size and on a phone (412 x 915, touch, a
// mobile viewport), on this machine's processor and slowed six times as a low-end phone's:
// - from opening the file to the board ready (its rules started), beside its floor: the same
//   board saved as a page without scripts, opened to its DOMContentLoaded; each of the two to its
//   first paint, and to its largest contentful paint (the page's board is in its markup, painted
//   before its rules are there);
// - once the page has compiled its rules, idle after its first paint (board.js, warmUp), as before
//   a pupil's first click: "Nouvelle consigne" to the first statement drawn;
// - "Valider" on a full two-product row to the repainted frame, beside its floor: a click on a
//   button without a handler, to the repainted frame.
// Each figure is a median over RUNS (min and max beside it), in milliseconds, read from the
// page's own clock (performance.now), one frame after the change. Prints one JSON line.
//
//   node bench/web.mjs NODE_MODULES PAGE RUNS

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, pageFile, runsText] = process.argv.slice(2);
const runs = Number(runsText || 11);
const tests = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "web", "tests", "browser.mjs");
const { launch, loadPlaywright, OpeningScreens: Screens } = await import(pathToFileURL(tests).href);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const scratch = mkdtempSync(path.join(os.tmpdir(), "algebrino-bench-"));

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(1);
  return `${f(sorted[Math.floor(sorted.length / 2)])} (${f(sorted[0])}–${f(sorted[sorted.length - 1])})`;
}

async function newPage(screen, slowdown) {
  const context = await browser.newContext({ ...Screens[screen], locale: "fr-FR" });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  return { context, page };
}

// The board as the page builds it, saved without its scripts (and without the policy that lets
// only those scripts run, so that the saved places of the controls apply).
async function staticBoard(screen) {
  const { context, page } = await newPage(screen, 1);
  await page.goto(pathToFileURL(pageFile).href);
  await page.waitForSelector("body[data-ready=true]", { state: "attached" });
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    for (const e of copy.querySelectorAll("script, meta[http-equiv]")) e.remove();
    return "<!DOCTYPE html>\n" + copy.outerHTML;
  });
  await context.close();
  const file = path.join(scratch, `board-${screen}.html`);
  writeFileSync(file, html);
  return file;
}

// The first contentful paint of the page in `page`, on its clock.
const firstPaint = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) =>
        new PerformanceObserver((list, observer) => {
          const entry = list.getEntriesByName("first-contentful-paint")[0];
          if (!entry) return;
          observer.disconnect();
          resolve(entry.startTime);
        }).observe({ type: "paint", buffered: true }),
      ),
  );

// The largest contentful paint of the page in `page` once it has painted: the last candidate.
const largestPaint = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        let last = 0;
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) last = Math.max(last, entry.startTime);
        }).observe({ type: "largest-contentful-paint", buffered: true });
        requestAnimationFrame(() => setTimeout(() => resolve(last), 50));
      }),
  );

const figures = {};
for (const screen of Object.keys(Screens)) {
  const floorFile = await staticBoard(screen);
  for (const slowdown of [1, 6]) {
    const t = { ready: [], floor: [], painted: [], floorPainted: [], largest: [], floorLargest: [], first: [], valider: [], noop: [] };
    for (let run = 0; run < runs; ++run) {
      {
        const { context, page } = await newPage(screen, slowdown);
        await page.goto(pathToFileURL(floorFile).href);
        t.floor.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd));
        t.floorPainted.push(await firstPaint(page));
        t.floorLargest.push(await largestPaint(page));
        await context.close();
      }
      const { context, page } = await newPage(screen, slowdown);
      await page.goto(pathToFileURL(pageFile).href);
      await page.waitForSelector("body[data-ready=true]", { state: "attached" });
      const largest = await largestPaint(page); // (before any click repaints the board)
      // A pupil's first click comes seconds after the board is shown, once the page, idle, has
      // had its rules compiled (board.js, warmUp); the bench waits for that moment too.
      await page.waitForFunction(() => performance.getEntriesByName("rules-warmed").length > 0);
      const times = await page.evaluate(async () => {
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        const q = (id) => document.getElementById(id);
        await frame();
        q("ComboBox1").value = "4";
        q("ComboBox1").dispatchEvent(new Event("input"));
        let t0 = performance.now();
        q("Button1").click();
        await frame();
        const statement = performance.now() - t0;
        // A full row 1 with every box wrong: all ten judged and repainted pink, the owl's message.
        for (let i = 1; i <= 10; ++i) q("Edit" + i).value = "0";
        await frame();
        t0 = performance.now();
        q("Button2").click();
        await frame();
        const valider = performance.now() - t0;
        // The floor: a button that does nothing, clicked the same way.
        const idle = document.createElement("button");
        document.body.appendChild(idle);
        await frame();
        t0 = performance.now();
        idle.click();
        await frame();
        const noop = performance.now() - t0;
        // The page marks the moment its board is built, on a clock that starts with the navigation.
        return { ready: performance.getEntriesByName("board-ready")[0].startTime, statement, valider, noop };
      });
      t.ready.push(times.ready);
      t.painted.push(await firstPaint(page));
      t.largest.push(largest);
      t.first.push(times.statement);
      t.valider.push(times.valider);
      t.noop.push(times.noop);
      await context.close();
    }
    figures[`${screen}-${slowdown}`] = Object.fromEntries(Object.entries(t).map(([k, v]) => [k, summary(v)]));
  }
}
await browser.close();
rmSync(scratch, { recursive: true, force: true });
console.log(JSON.stringify({ figures, runs }));
