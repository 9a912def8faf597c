// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page in Chromium, headless: from opening the file to the board ready, then to the
// first statement drawn; "Valider" on a full two-product row to the repainted row. Each figure
// is a median over RUNS (min and max beside it), in milliseconds, read from the page's own clock
// (performance.now), one frame after the change.
//
//   node bench/web.mjs NODE_MODULES PAGE RUNS

import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, pageFile, runsText] = process.argv.slice(2);
const runs = Number(runsText || 21);
const tests = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "web", "tests", "browser.mjs");
const { launch, loadPlaywright, FormSize } = await import(pathToFileURL(tests).href);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(1);
  return `${f(sorted[Math.floor(sorted.length / 2)])} (${f(sorted[0])}–${f(sorted[sorted.length - 1])})`;
}

const ready = [];
const first = [];
const valider = [];
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport: FormSize });
  const page = await context.newPage();
  await page.goto(pathToFileURL(pageFile).href);
  await page.waitForSelector("body[data-ready=true]", { state: "attached" });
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
    t0 = performance.now();
    q("Button2").click();
    await frame();
    // The page marks the moment its board is built, on a clock that starts with the navigation.
    return { ready: performance.getEntriesByName("board-ready")[0].startTime, statement, valider: performance.now() - t0 };
  });
  ready.push(times.ready);
  first.push(times.statement);
  valider.push(times.valider);
  await context.close();
}
await browser.close();
console.log(JSON.stringify({ ready: summary(ready), first: summary(first), valider: summary(valider), runs }));
