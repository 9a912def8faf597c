// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading aloud on the page, in Chromium headless speaking to a speech-dispatcher of the bench's
// own (tests/speech_server.py, espeak-ng behind it):
// - a tap on "Écouter", a statement shown, to the utterance queued at the speech server, beside
//   its floor: a bare page whose button speaks a fixed sentence in the same voice;
// - "Valider" on a full two-product row to the repainted frame, the reading mode off and on (the
//   owl's message then read too), beside a click that does nothing.
// Each figure a median over RUNS (min and max beside it), in milliseconds: the taps from the
// page's clock taken onto the wall clock the server's log keeps, the frames on the page's clock.
// Prints one JSON line.
//
//   node bench/voice.mjs NODE_MODULES PAGE RUNS

import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { pathToFileURL } from "node:url";

const [modules, pageFile, runsText] = process.argv.slice(2);
const runs = Number(runsText || 11);
const here = path.dirname(new URL(import.meta.url).pathname);
const { launch, loadPlaywright, FormSize } = await import(pathToFileURL(path.join(here, "..", "web", "tests", "browser.mjs")).href);
const serverScript = path.join(here, "..", "tests", "speech_server.py");
const scratch = mkdtempSync(path.join(os.tmpdir(), "algebrino-voice-bench-"));

const server = spawn("python3", [serverScript, "serve", scratch, "french", "espeak-ng"], { stdio: ["pipe", "pipe", "inherit"] });
const { address, root } = JSON.parse(await new Promise((resolve) => createInterface({ input: server.stdout }).once("line", resolve)));
const log = path.join(root, "log", "speech-dispatcher.log");
// The wall-clock times (ms) at which the server queued each utterance: its log's lines carry the
// date to the second and the microseconds beside it.
function queuedTimes() {
  const times = [];
  for (const line of readFileSync(log, "latin1").split("\n")) {
    const m = /^\[(\w+ \w+ +\d+ [\d:]+ \d+) : (\d+)\] speechd:\s+Queueing message/.exec(line);
    if (m) times.push(Date.parse(m[1]) + Number(m[2]) / 1000);
  }
  return times;
}
async function nextQueued(count) {
  for (let waited = 0; waited < 5000; waited += 5) {
    const times = queuedTimes();
    if (times.length > count) return times[count];
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
  throw new Error("nothing queued in 5 s");
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(1);
  return `${f(sorted[Math.floor(sorted.length / 2)])} (${f(sorted[0])}–${f(sorted[sorted.length - 1])})`;
}

const playwright = await loadPlaywright(modules);
const browser = await launch(playwright, ["--enable-speech-dispatcher"], { env: { ...process.env, SPEECHD_ADDRESS: address } });

// The floor: a page of one button that speaks a fixed sentence in the French voice the page
// would choose, on a tap.
const floorFile = path.join(scratch, "floor.html");
writeFileSync(
  floorFile,
  `<!DOCTYPE html><html lang="fr"><meta charset="utf-8"><title>Plancher</title><button id="dire">Dire</button><script>
document.getElementById("dire").onclick = () => {
  const voice = speechSynthesis.getVoices().find((v) => v.lang === "fr-FR" && !v.name.includes("+"));
  speechSynthesis.cancel();
  const u = new SpeechSynthesisUtterance("Développez et réduisez :");
  u.voice = voice; u.lang = "fr-FR";
  speechSynthesis.speak(u);
};
</script></html>`,
);

// Taps `button` (a selector) in the page, once each run, and times each to its utterance queued.
async function tapToQueued(page, button) {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const count = queuedTimes().length;
    const tapped = await page.evaluate((selector) => {
      const t = performance.timeOrigin + performance.now();
      document.querySelector(selector).click();
      return t;
    }, button);
    times.push((await nextQueued(count)) - tapped);
    // Every sentence of it queued and read before the next tap: nothing new for 300 ms.
    for (let seen = -1; seen !== queuedTimes().length; ) {
      seen = queuedTimes().length;
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
  }
  return times;
}

const context = await browser.newContext({ viewport: FormSize, locale: "fr-FR" });
const floorPage = await context.newPage();
await floorPage.goto(pathToFileURL(floorFile).href);
await floorPage.waitForFunction(() => speechSynthesis.getVoices().some((v) => v.lang === "fr-FR"));
const floor = await tapToQueued(floorPage, "#dire");

const page = await context.newPage();
await page.goto(pathToFileURL(pageFile).href);
await page.waitForSelector("body[data-ready=true]", { state: "attached" });
await page.waitForFunction(() => performance.getEntriesByName("rules-warmed").length > 0);
await page.waitForFunction(() => speechSynthesis.getVoices().some((v) => v.lang === "fr-FR"));
await page.fill("#ComboBox1", "4");
await page.click("#Button1");
const listen = await tapToQueued(page, "#Button5");

// "Valider" to the repainted frame, the reading mode off then on, beside a click that does nothing.
async function validerFrames() {
  return page.evaluate(async (count) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const q = (id) => document.getElementById(id);
    const idle = document.createElement("button");
    document.body.appendChild(idle);
    const t = { valider: [], noop: [] };
    for (let run = 0; run < count; ++run) {
      q("Button1").click();
      await frame();
      for (let i = 1; i <= 10; ++i) q("Edit" + i).value = "0";
      await frame();
      let t0 = performance.now();
      q("Button2").click();
      await frame();
      t.valider.push(performance.now() - t0);
      t0 = performance.now();
      idle.click();
      await frame();
      t.noop.push(performance.now() - t0);
    }
    idle.remove();
    return t;
  }, runs);
}
const off = await validerFrames();
await page.keyboard.press("Shift+F4");
const on = await validerFrames();
await browser.close();
server.stdin.end();
await new Promise((resolve) => server.on("exit", resolve));
rmSync(scratch, { recursive: true, force: true });
console.log(
  JSON.stringify({
    runs,
    listen: summary(listen),
    floor: summary(floor),
    validerOff: summary(off.valider),
    validerOn: summary(on.valider),
    noop: summary([...off.noop, ...on.noop]),
  }),
);
