// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKit, the engine of Safari, through Debian's WebKitWebDriver and its MiniBrowser: a page
// object with the few calls of playwright's that the play test makes, spoken in the W3C
// WebDriver protocol. Needs a display (DISPLAY).

import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { pathToFileURL } from "node:url";

const MiniBrowser = process.env.WEBKIT_MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// WebDriver's names of the keys the play presses.
const Keys = {
  Space: "\uE00D",
  Enter: "\uE007",
  Tab: "\uE004",
  Backspace: "\uE003",
  Control: "\uE009",
  Shift: "\uE008",
  F1: "\uE031",
  F2: "\uE032",
};

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on("error", reject);
  });
}

// The exit status of a test that failed after WebKit's web process crashed (EX_TEMPFAIL).
const BrowserCrashed = 75;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// MiniBrowser's window `size` ({width, height}): a laptop's by default, where the board scales.
export async function launchWebKit(size = { width: 1100, height: 720 }) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", ["--port=" + port], { stdio: ["ignore", "ignore", "pipe"] });
  // What the driver and MiniBrowser say goes to the test's output. MiniBrowser says when WebKit's
  // web process, which runs the page, has crashed: a test that fails after that ends with
  // BrowserCrashed, so that webkit.sh can tell the browser's fault from the page's.
  let crashed = false;
  driver.stderr.on("data", (chunk) => {
    process.stderr.write(chunk);
    if (/WebProcess CRASHED/.test(chunk.toString())) crashed = true;
  });
  // The driver goes with the test however it ends: left behind, it would hold the test's output
  // open, and CTest would wait for it.
  process.on("exit", (code) => {
    driver.kill();
    if (code !== 0 && crashed) {
      console.error("WebKit's web process crashed during this test.");
      process.exitCode = BrowserCrashed;
    }
  });
  const base = `http://127.0.0.1:${port}`;
  async function call(method, path, body) {
    const response = await fetch(base + path, {
      method,
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }
  for (let i = 0; ; ++i) {
    try {
      await call("GET", "/status");
      break;
    } catch (error) {
      if (i > 100) throw error;
      await sleep(100);
    }
  }
  const session = await call("POST", "/session", {
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: MiniBrowser, args: ["--automation"] } } },
  });
  const id = session.sessionId;
  const at0 = (path) => `/session/${id}${path}`;
  await call("POST", at0("/window/rect"), size).catch(() => {});
  const at = (path) => `/session/${id}${path}`;
  const script = (fn, arg) => ({ script: `return (${fn.toString()})(arguments[0]);`, args: [arg === undefined ? null : arg] });

  async function element(selector) {
    const found = await call("POST", at("/element"), { using: "css selector", value: selector });
    return Object.values(found)[0];
  }
  // Each chord's keys down in turn, then up in reverse order.
  async function keys(chords) {
    const actions = [];
    for (const chord of chords) {
      for (const k of chord) actions.push({ type: "keyDown", value: k });
      for (const k of [...chord].reverse()) actions.push({ type: "keyUp", value: k });
    }
    await call("POST", at("/actions"), { actions: [{ type: "key", id: "keyboard", actions }] });
  }
  // "Control+A" as playwright names it.
  const chord = (name) => (name.length === 1 ? [name] : name.split("+").map((k) => Keys[k] || k.toLowerCase()));
  async function pointer(selector, clicks) {
    const target = await element(selector);
    const actions = [{ type: "pointerMove", origin: { "element-6066-11e4-a52e-4f735466cecf": target }, x: 0, y: 0 }];
    for (let i = 0; i < clicks; ++i) actions.push({ type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 });
    await call("POST", at("/actions"), {
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
    });
  }

  const page = {
    name: `WebKit ${session.capabilities.browserVersion} (${session.capabilities.browserName})`,
    async goto(file) {
      await call("POST", at("/url"), { url: pathToFileURL(file).href });
    },
    evaluate(fn, arg) {
      return call("POST", at("/execute/sync"), script(fn, arg));
    },
    async waitForFunction(fn, arg, { timeout = 30000 } = {}) {
      const deadline = Date.now() + timeout;
      while (!(await page.evaluate(fn, arg))) {
        if (Date.now() > deadline) throw new Error("timed out waiting for " + fn.toString().slice(0, 80));
        await sleep(50);
      }
    },
    waitForTimeout: sleep,
    click: (selector) => pointer(selector, 1),
    dblclick: (selector) => pointer(selector, 2),
    focus: (selector) => page.evaluate((s) => document.querySelector(s).focus(), selector),
    keyboard: {
      press: (name) => keys([chord(name)]),
      type: (text) => keys([...text].map((c) => [c])),
    },
    async screenshot({ path }) {
      writeFileSync(path, Buffer.from(await call("GET", at("/screenshot")), "base64"));
    },
  };
  return {
    page,
    async close() {
      try {
        await call("DELETE", at(""));
      } finally {
        driver.kill();
      }
    },
  };
}
