// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's zoom enlarges the page: Debian's Chromium in a window of its own on a virtual
// screen of a school computer's size (1280 x 720 and 1920 x 1080 device pixels), and Firefox ESR
// on the first, zoomed a step at a time with the browser's own key (Ctrl and +, pressed on the
// display through XTest as a pupil presses it, not handed to the page), from 100 % to 400 %. At
// each step the statement's height in device pixels is at least 0.9 times the zoom times its
// height at 100 %, nothing sideways; at 400 % on the 1280-pixel screen the narrow arrangement.
//
//   node zoom_test.mjs NODE_MODULES PAGE WORK_DIR

import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, rmSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { ChromiumArgs, check, chromiumPath, control, endChecks, firefoxPath, loadPlaywright } from "./browser.mjs";

const [modules, pageFile, workDir] = process.argv.slice(2);
const VirtualDisplay = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "..", "testing", "virtual_display.sh");
rmSync(workDir, { recursive: true, force: true });
mkdirSync(workDir, { recursive: true });
const playwright = await loadPlaywright(modules);

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Zooms each browser's steps must pass through on the way to 400 %.
const Steps = {
  chromium: [1.1, 1.25, 1.5, 2, 3, 4],
  firefox: [1.1, 1.2, 1.5, 2, 3, 4],
};
for (const [engine, width, height] of [
  ["chromium", 1280, 720],
  ["chromium", 1920, 1080],
  ["firefox", 1280, 720],
]) {
  const [display, xvfb] = execFileSync(VirtualDisplay, [`${width}x${height}x24`], { encoding: "utf8" }).trim().split(" ");
  const env = { ...process.env, DISPLAY: display };
  const profile = path.join(workDir, `profile-${engine}-${width}`);
  const context =
    engine === "chromium"
      ? await playwright.chromium.launchPersistentContext(profile, {
          executablePath: chromiumPath(),
          headless: false,
          viewport: null, // the window's own
          env,
          args: ["--window-position=0,0", `--window-size=${width},${height}`, ...ChromiumArgs],
        })
      : await playwright.firefox.launchPersistentContext(profile, { channel: "moz-firefox", executablePath: firefoxPath(), headless: false, viewport: null, env });
  const screen = `${engine}, ${width} x ${height}`;
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(pathToFileURL(pageFile).href);
    await page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 15000 });
    await page.fill(control("ComboBox1"), "4"); // a statement of two products, the longest
    await page.click(control("Button1"));
    const windows = spawnSync("xdotool", ["search", "--sync", "--onlyvisible", "--name", "ALGEBRINO"], { env, encoding: "utf8" }).stdout.split(/\s+/).filter(Boolean);
    const window = windows[windows.length - 1];
    spawnSync("xdotool", ["windowfocus", "--sync", window], { env });
    await page.click("#consigne"); // the keyboard to the page, as a pupil's click gives it
    const measure = () =>
      page.evaluate(() => {
        const range = document.createRange();
        range.selectNodeContents(document.getElementById("consigne"));
        const root = document.documentElement;
        return {
          pixels: window.devicePixelRatio,
          statement: range.getBoundingClientRect().height * window.devicePixelRatio,
          narrow: root.classList.contains("narrow"),
          sideways: root.scrollWidth > root.clientWidth + 1,
        };
      });
    const atStart = await measure();
    check(`${screen} at 100 %: one device pixel a CSS pixel`, Math.abs(atStart.pixels - 1) < 0.01, String(atStart.pixels));
    const seen = [];
    for (let step = 0; step < 24; ++step) {
      const before = (await measure()).pixels;
      spawnSync("xdotool", ["key", "ctrl+plus"], { env }); // to the window that has the keyboard
      let now = await measure();
      for (let waited = 0; now.pixels === before && waited < 3000; waited += 50) {
        await pause(50);
        now = await measure();
      }
      await pause(300); // the page arranges itself at the next frame
      now = await measure();
      const zoom = now.pixels / atStart.pixels;
      if (zoom > 4.1) break;
      seen.push(zoom);
      check(
        `${screen} at ${Math.round(zoom * 100)} %: the statement ${Math.round(now.statement)} device px, at least 0.9 x ${zoom.toFixed(2)} x ${Math.round(atStart.statement)}`,
        now.statement >= 0.9 * zoom * atStart.statement,
        JSON.stringify(now),
      );
      check(`${screen} at ${Math.round(zoom * 100)} %: nothing sideways`, !now.sideways, JSON.stringify(now));
      if (width === 1280 && Math.abs(zoom - 4) < 0.05) check(`${screen} at 400 %: the narrow arrangement`, now.narrow, JSON.stringify(now));
    }
    // (A browser rounds a zoom to its device pixels: Firefox's 110 % is 1.09 of them.)
    check(
      `${screen}: each zoom step up to 400 % taken`,
      Steps[engine].every((z) => seen.some((s) => Math.abs(s - z) < 0.05 * z)),
      JSON.stringify(seen.map((s) => s.toFixed(2))),
    );
  } finally {
    await context.close();
    process.kill(Number(xvfb));
  }
}
endChecks();
