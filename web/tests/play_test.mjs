// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the page in Chromium as a pupil does, with keys and clicks: exercises at every level,
// right and wrong answers in every row, the hints by F1 and by double-click, the level box's
// text rule and its error box, a level changed and "Nouvelle consigne" pressed in the middle of
// an exercise. After every action the board the page shows is compared with the desktop's
// reference model of the window (web_oracle), which is told the same actions.
//
// In Chromium and Firefox ESR (both driven by playwright-core) the page's generator is seeded and
// the oracle draws the same exercises; in WebKit (Debian's WebKitWebDriver, on a display) the
// oracle is given the exercise each statement shows.
//
// "phone" or "tablet" after the engine plays it on a phone held upright (390 x 844) or a tablet
// (820 x 1180): the board in its narrow arrangement, and after every action everything within
// reach, nothing over anything, every target a finger's size. In Chromium with touch and a
// mobile viewport, every press a tap, every hint by double-tap or F1; in WebKit (WebKitGTK has no
// touch) MiniBrowser's window of that size, with the mouse.
//
//   node play_test.mjs NODE_MODULES PAGE ORACLE OUTPUT_DIR [chromium|firefox|webkit] [phone|tablet]

import { spawn } from "node:child_process";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { createInterface } from "node:readline";
import path from "node:path";
import { announcedSince, control, exerciseOf, launch, launchFirefox, loadPlaywright, openPage, readBoard, spoken, watchAnnouncements } from "./browser.mjs";
import { measure, reachProblems } from "./reach.mjs";
import { launchWebKit } from "./webdriver.mjs";

const [modules, pageFile, oraclePath, outputDir, browserEngine = "chromium", device = "computer"] = process.argv.slice(2);
const Devices = { phone: { width: 390, height: 844 }, tablet: { width: 820, height: 1180 } };
const screenSize = Devices[device]; // none: a computer's window
const touch = screenSize !== undefined && browserEngine === "chromium";
const engine = browserEngine + (screenSize ? "-" + device : ""); // names the test's pictures
mkdirSync(outputDir, { recursive: true });
for (const old of [`play-failure-${engine}.png`, `play-failure-${engine}.json`]) rmSync(path.join(outputDir, old), { force: true });

const Pink = "rgb(250, 100, 150)";

// The oracle: one action in, one board out.
function startOracle() {
  const child = spawn(oraclePath, [], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout });
  const waiting = [];
  lines.on("line", (line) => waiting.shift()(JSON.parse(line)));
  return {
    tell(action) {
      return new Promise((resolve) => {
        waiting.push(resolve);
        child.stdin.write(JSON.stringify(action) + "\n");
      });
    },
    stop() {
      child.stdin.end();
    },
  };
}

// A small generator of the test's own choices, the same for the same seed.
function choices(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) % n;
  };
}

// Slips a pupil makes: a blank, a sign too many, a capital X, parentheses lost or added...
function slip(text, how) {
  switch (how % 8) {
    case 0:
      return text + " ";
    case 1:
      return " " + text;
    case 2:
      return "+" + text;
    case 3:
      return text.includes("x") ? text.replace("x", "X") : text + "x";
    case 4:
      return text.includes("(") ? text.replace(/[()]/g, "") : "(" + text + ")";
    case 5:
      return "-" + text;
    case 6:
      return text.replace("x", "1x") || "0";
    default:
      return text.length > 1 ? text.slice(0, -1) : text + "1";
  }
}

function compare(page, model, action) {
  const problems = [];
  const expect = (what, got, want) => {
    if (JSON.stringify(got) !== JSON.stringify(want))
      problems.push(`${what}: the page shows ${JSON.stringify(got)}, the model says ${JSON.stringify(want)}`);
  };
  expect("statement", page.statement, model.statement);
  for (let i = 0; i < 14; ++i) {
    const box = page.boxes[i];
    const name = "Edit" + (i + 1);
    expect(name + " shown", box.visible, model.visible[i]);
    if (!model.visible[i]) continue;
    // A box shows each minus it is given as the minus sign, the one every screen reader says.
    expect(name + " text", box.text, model.text[i].replace(/-/g, "\u2212"));
    expect(name + " read-only", box.readOnly, model.readOnly[i]);
    const wrong = model.colour[i] === "wrong";
    expect(name + " pink", box.background === Pink, wrong);
    expect(name + " aria-invalid", box.invalid, wrong ? "true" : null);
    const help = i + 1 <= 12 ? ", aide avec F1" : "";
    expect(name + " description", box.description, wrong ? "réponse à corriger" + help : null);
  }
  expect("symbols", page.symbols, model.symbols);
  expect("Valider shown", page.valider, model.valider);
  if (model.valider) expect("Valider's row", page.validerTop, model.validerTop);
  expect("the owl's picture", page.picture, model.bubble);
  expect("OK", page.ok, model.bubble);
  expect("the owl's text", page.advice, model.advice);
  // The box the program just gave the focus to: after a new statement and a row opened.
  if (model.focus !== null && (action.do === "new" || action.do === "valider"))
    expect("focus", page.focus, "Edit" + model.focus);
  if (problems.length) return `after ${JSON.stringify(action)}:\n  ` + problems.join("\n  ");
  return null;
}

const seed = 4217;
let page, problems, closeBrowser, browserName;
if (browserEngine === "webkit") {
  const webkit = await launchWebKit(screenSize);
  page = webkit.page;
  problems = [];
  closeBrowser = webkit.close;
  browserName = page.name;
  await page.goto(pageFile);
  await page.waitForFunction(() => document.body.dataset.ready === "true", null, { timeout: 15000 });
  await page.evaluate(watchAnnouncements);
} else {
  const playwright = await loadPlaywright(modules);
  const browser = browserEngine === "firefox" ? await launchFirefox(playwright) : await launch(playwright);
  const settings = screenSize ? { viewport: screenSize, deviceScaleFactor: 3, isMobile: true, hasTouch: true } : undefined;
  ({ page, problems } = await openPage(browser, pageFile, seed, settings));
  closeBrowser = () => browser.close();
  browserName = (browserEngine === "firefox" ? "Firefox " : "Chromium ") + browser.version();
}
if (screenSize) browserName += `, ${screenSize.width} x ${screenSize.height}${touch ? " with touch" : ""}`;
console.log("playing in " + browserName);
const oracle = startOracle();
let model = await oracle.tell(browserEngine === "webkit" ? {} : { seed });
const pick = choices(20261217);
const counts = {};
let steps = 0;
let failure = null;
let ledBackIn = 0; // congratulations after which Tab or Shift+Tab led back into the board

// A picture of the page for the test's output. To take it, playwright puts a style of its own
// into the page, which the page's policy refuses in Firefox: that refusal is the tool's, not the
// page's, and is not counted.
async function screenshot(name) {
  const before = problems.length;
  await page.screenshot({ path: path.join(outputDir, name) });
  problems.length = before;
}

// Each action is done on the page and told to the oracle; then both boards are compared.
async function act(action, onPage) {
  steps += 1;
  const kind = action.do + (action.by ? " by " + action.by : "");
  counts[kind] = (counts[kind] || 0) + 1;
  const announcedBefore = (await readBoard(page)).announced.length;
  await onPage();
  if (action.do === "new" && browserEngine === "webkit")
    action.exercise = exerciseOf(await page.evaluate(() => document.getElementById("consigne").textContent));
  const before = model;
  model = await oracle.tell(action);
  // Each statement, each message of the owl (a repeated one too) is announced.
  let announcement = null;
  if (action.do === "new") announcement = spoken(model.statement);
  else if ((action.do === "valider" || action.do === "hint") && model.bubble && model.advice)
    announcement = spoken(model.advice);
  if (announcement !== null && !(await announcedSince(page, announcedBefore, announcement))) {
    const board = await readBoard(page);
    failure = `after ${JSON.stringify(action)}: announced ${JSON.stringify(board.announced.slice(announcedBefore))}, expected ${JSON.stringify(announcement)}`;
  }
  // The page gives a box the focus once the browser shows it, and takes a button away once that
  // focus has been told (two waits of 200 ms): the board must come to the model's within three
  // seconds, which a loaded machine's timers need (seen: more than 1.5 s, with seven browsers on
  // two cores).
  if (!failure) {
    const settled = Date.now() + 3000;
    for (;;) {
      failure = compare(await readBoard(page), model, action);
      if (!failure || Date.now() > settled) break;
      await page.waitForTimeout(50);
    }
  }
  if (!failure && screenSize) {
    const m = await measure(page);
    const problems = reachProblems(m);
    if (!m.narrow) problems.unshift("the board is not in its narrow arrangement");
    if (problems.length) failure = `after ${JSON.stringify(action)}: ${problems.join("; ")}`;
  }
  if (failure) {
    await screenshot(`play-failure-${engine}.png`);
    writeFileSync(path.join(outputDir, `play-failure-${engine}.json`), JSON.stringify({ before, model }, null, 1));
  }
  return !failure;
}

// A control as a pupil finds it: by its role and name (control()); WebDriver finds elements by
// CSS selectors only, so in WebKit by its id.
const target = (id) => (browserEngine === "webkit" ? "#" + id : control(id));

async function press(id, by) {
  if (by === "key") {
    await page.focus(target(id));
    await page.keyboard.press("Space");
  } else if (by === "tap") {
    await page.tap(target(id));
  } else {
    await page.click(target(id));
  }
}
const pointer = touch ? "tap" : "click";

async function typeInto(box, text) {
  await press("Edit" + box, pointer);
  await page.keyboard.press("Control+A");
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
}

// The level box: select its text, then type; every keystroke is a change. A text that is not a
// number opens the error box, which must say why and close with OK.
async function typeLevel(text) {
  await press("ComboBox1", pointer);
  await page.keyboard.press("Control+A");
  const keys = text === "" ? ["Backspace"] : [...text];
  for (let k = 0; k < keys.length; ++k) {
    const typed = text.slice(0, k + 1);
    const errorsBefore = model.errors.length;
    const ok = await act({ do: "level", text: typed, by: "keys" }, async () => {
      await page.keyboard.press(keys[k]);
    });
    if (!ok) return false;
    const board = await readBoard(page);
    const errors = model.errors;
    const refused = errors.length > errorsBefore;
    if (refused !== board.errorOpen) {
      failure = `level text ${JSON.stringify(typed)}: error box ${board.errorOpen ? "open" : "closed"}, the model ${refused ? "refuses" : "takes"} it`;
      return false;
    }
    if (refused) {
      if (board.errorMessage !== errors[errors.length - 1]) {
        failure = `error box says ${JSON.stringify(board.errorMessage)}, expected ${JSON.stringify(errors[errors.length - 1])}`;
        return false;
      }
      if (board.focus !== "erreur-ok") {
        failure = `the error box opened with the focus on ${board.focus}, not on OK`;
        return false;
      }
      await screenshot(`error-box-${engine}.png`);
      if (pick(2)) await page.keyboard.press("Enter");
      else await press("erreur-ok", pointer);
      const after = await readBoard(page);
      if (after.errorOpen || after.focus !== "ComboBox1") {
        failure = `OK left the error box ${after.errorOpen ? "open" : "closed"} with the focus on ${after.focus}`;
        return false;
      }
      return true; // the rest of the text is not typed
    }
  }
  return true;
}

async function newStatement() {
  const by = pick(2) ? "key" : pointer;
  return act({ do: "new", by }, () => press("Button1", by));
}

async function valider() {
  const by = pick(2) ? "key" : pointer;
  return act({ do: "valider", by }, () => press("Button2", by));
}

async function hint(box) {
  // Playwright's Firefox (WebDriver BiDi) sends a double-click as two single clicks, so that no
  // dblclick event comes: there the hints come with F1 only.
  const by = pick(2) || browserEngine === "firefox" ? "F1" : touch ? "double-tap" : "double-click";
  return act({ do: "hint", box, by }, async () => {
    if (by === "F1") {
      await page.focus(target("Edit" + box));
      await page.keyboard.press("F1");
    } else if (by === "double-tap") {
      await page.tap(target("Edit" + box));
      await page.tap(target("Edit" + box));
    } else {
      await page.dblclick(target("Edit" + box));
    }
  });
}

async function fillRow(wrongOnes) {
  const answers = model.right;
  for (const [box, right] of Object.entries(answers)) {
    const text = pick(100) < wrongOnes ? slip(right, pick(8)) : right;
    if (!(await act({ do: "type", box: Number(box), text }, () => typeInto(Number(box), text)))) return false;
  }
  return true;
}

// The play: at each level a few exercises to their end, with detours.
async function play() {
  // The level text rule first: a text that is no number, a sign alone, a number out of the list.
  for (const text of ["a", "-1", "7", ""]) if (!(await typeLevel(text))) return;
  for (const level of ["1", "2", "3", "4"]) {
    if (!(await typeLevel(level))) return;
    for (let exercise = 0; exercise < 3; ++exercise) {
      if (!(await newStatement())) return;
      for (let guard = 0; model.valider && guard < 40; ++guard) {
        const r = pick(100);
        const shownBoxes = model.visible.map((v, i) => (v ? i + 1 : 0)).filter((b) => b);
        let ok;
        if (r < 55) ok = (await fillRow(guard < 2 ? 40 : 10)) && (await valider());
        else if (r < 68) ok = await hint(shownBoxes[pick(shownBoxes.length)]);
        else if (r < 76) ok = model.bubble ? await act({ do: "ok", by: pointer }, () => press("Button3", pointer)) : true;
        else if (r < 82) ok = await typeLevel(["1", "2", "3", "4", "", "a", "0", "-1", "12"][pick(9)]);
        else if (r < 85) ok = await newStatement();
        else ok = await valider();
        if (!ok) return;
      }
      if (model.valider) {
        failure = "an exercise did not end in 40 actions";
        return;
      }
      // The congratulation took "Valider" away, and the focus with it: Tab leads back in, to
      // "Nouvelle consigne", and Shift+Tab to the last control, as in the window.
      if (await page.evaluate(() => document.activeElement === document.body)) {
        const back = exercise % 2 ? "Shift+Tab" : "Tab";
        await page.keyboard.press(back);
        const at = await page.evaluate(() => document.activeElement.id);
        const want = back === "Tab" ? "Button1" : "Button5"; // "Écouter", last in the tab order
        if (at !== want) {
          failure = `${back} after the congratulation went to ${JSON.stringify(at)}, not to ${want}`;
          return;
        }
        ledBackIn += 1;
      }
      // After the congratulation: a hint of a frozen box, then OK.
      if (!(await hint(1 + pick(5)))) return;
      if (!(await act({ do: "ok", by: "key" }, () => press("Button3", "key")))) return;
    }
  }
}

await play();
oracle.stop();
await screenshot(`play-end-${engine}.png`);
await closeBrowser();
for (const problem of problems) console.log(problem);
console.log(`${steps} actions played:`, JSON.stringify(counts));
console.log(`Tab or Shift+Tab led back into the board after ${ledBackIn} of 12 congratulations (the others left the focus on a control)`);
if (failure || problems.length) {
  console.error("FAILED: " + (failure || problems[0]));
  process.exit(1);
}
console.log("the page showed what the model says after every action");
