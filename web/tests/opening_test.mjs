// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's opening in Chromium, its processor slowed six times as a low-end phone's, at the
// desktop's size and on a phone's screen:
// - the board is in the page before any script runs: painted first, before the rules are ready,
//   with its controls where the form puts them (the desktop), or laid out by the page's style
//   alone in the narrow arrangement its script then keeps (the phone), and said busy to a screen
//   reader until they are, its largest text (the browser's largest contentful paint) painted
//   before they are too; the first frame that shows it has each control where it stays once the
//   rules are ready (on the phone the narrow arrangement, not a flash of another);
// - what a pupil does in the first frames, before the rules are ready ("Nouvelle consigne"
//   pressed twice, F2, the level typed), at the keyboard through the browser's own input sent as
//   the board appears, is held and carried out once each, in order, when they are: the board
//   shows the reference model's statement after the same actions, said when drawn and said
//   again, nothing lost. The processor is slowed twenty times there, so that the test's
//   presses, a round trip each, land before the rules are ready; a machine fast enough to have
//   them ready first is given eight openings, one of which must see both presses held. The
//   board's script runs once the first frame is painted: one of them must see the first press
//   come before the board was bound too.
// - a right click on "Écouter" before the board is bound (the desktop's size): no menu of the
//   browser's, the click handed to "Écouter" once it is bound;
// - a press after the rules are ready is carried out at once, as ever; "Quitter" then gives the
//   board as the page opened it.
//
//   node opening_test.mjs NODE_MODULES PAGE ORACLE

import { pathToFileURL } from "node:url";
import { boardPlaces, check, endChecks, exerciseOf, firstFrameAgainstArranged, formControls, launch, loadPlaywright, OpeningScreens as Screens, placesMoved, seededRandom, watchAnnouncements } from "./browser.mjs";
import { spawnSync } from "node:child_process";

const [modules, pageFile, oracle] = process.argv.slice(2);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const seed = 4217;

// The statement the reference model shows for the seed after these actions.
function modelStatement(...done) {
  const actions = [{ seed }, ...done];
  const input = actions.map((a) => JSON.stringify(a)).join("\n") + "\n";
  const boards = spawnSync(oracle, { input, encoding: "utf8" }).stdout.trim().split("\n");
  return JSON.parse(boards[boards.length - 1]).statement;
}

// A page opened slowed, its generator seeded, its announcements and first paint recorded, and
// the moment of each press the pupil makes; `placesShown`: each control's place in the first
// frame that shows the board (window.__shownPlaces), read as the frame is made.
async function opened(screen, slowdown = 6, placesShown = false) {
  const context = await browser.newContext({ ...Screens[screen], locale: "fr-FR" });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push("page error: " + error.message));
  page.on("console", (message) => message.type() === "error" && problems.push("console: " + message.text()));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.addInitScript(seededRandom, seed);
  await page.addInitScript(() => {
    window.__pressed = [];
    for (const type of ["click", "keydown", "input"])
      document.addEventListener(
        type,
        (event) => event.isTrusted && window.__pressed.push({ type, on: event.target.id || event.target.tagName, at: performance.now(), ready: document.body.dataset.ready === "true" }),
        true,
      );
    // The context-menu events, the browser's own and the copies the page hands on, kept to read
    // whether the page refused them, with the moment each was dispatched (an input event's own
    // time is when the system had it, which may be before).
    window.__menus = [];
    document.addEventListener("contextmenu", (event) => window.__menus.push({ event, at: performance.now() }), true);
    // The test is told as soon as the board's script has bound its controls and given the first
    // one the focus, as a window that opens does.
    const bound = (event) => {
      if (event.target.id !== "Button1") return;
      document.removeEventListener("focusin", bound, true);
      window.__boardThere();
    };
    document.addEventListener("focusin", bound, true);
    window.__largestPaint = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.__largestPaint = Math.max(window.__largestPaint, entry.startTime);
    }).observe({ type: "largest-contentful-paint", buffered: true });
    window.__firstPaint = null;
    new PerformanceObserver((list) => {
      const entry = list.getEntriesByName("first-contentful-paint")[0];
      if (entry && window.__firstPaint === null) window.__firstPaint = { at: entry.startTime, ready: document.body.dataset.ready === "true" };
    }).observe({ type: "paint", buffered: true });
  });
  await page.addInitScript(watchAnnouncements);
  if (placesShown)
    await page.addInitScript(() => {
      const frame = () => {
        const board = document.getElementById("board");
        if (board && document.getElementById("Button1")) window.__shownPlaces = window.__places();
        else requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
  await page.addInitScript({ content: `window.__places = ${boardPlaces};` });
  let there;
  const boardThere = new Promise((resolve) => (there = resolve));
  await page.exposeFunction("__boardThere", () => there());
  await page.goto(pathToFileURL(pageFile).href, { waitUntil: "commit" });
  return { context, page, problems, boardThere };
}

// The first frames' board against the arranged one, once the rules are ready.
async function firstFrame(screen) {
  const { context, page } = await opened(screen);
  await ready(page);
  await page.waitForTimeout(200);
  const places = await firstFrameAgainstArranged(page);
  await context.close();
  return places;
}

// The presses are sent from here, a round trip each: with the processor slowed twenty times, the
// rules take long enough to be ready for them to land before, as on the slowest phones.
const HeldSlowdown = 20;
const Openings = 8;

const ready = (page) => page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 30000 });

for (const screen of Object.keys(Screens)) {
  // The opening as it is: the board shown and painted before the rules are ready.
  {
    const { context, page, problems } = await opened(screen);
    await ready(page);
    await page.waitForTimeout(200); // (the largest paint is told a frame or two after it)
    const state = await page.evaluate(() => ({
      paint: window.__firstPaint.at,
      largest: window.__largestPaint,
      boardReady: performance.getEntriesByName("board-ready")[0].startTime,
    }));
    check(`${screen}: the page paints its board before the rules are ready`, state.paint < state.boardReady, JSON.stringify(state));
    // Its texts in their fonts too: the rules, compiled before that frame, would hold it back.
    check(`${screen}: the board's largest text is painted before the rules are ready`, state.largest > 0 && state.largest < state.boardReady, JSON.stringify(state));
    check(`${screen}: nothing went wrong as it opened`, problems.length === 0, problems.join("; "));
    await context.close();
  }

  // The board in the first frame that shows it: each control where it stays once the rules are
  // ready (within a pixel: the fonts may come in between).
  {
    const { context, page } = await opened(screen, 6, true);
    await ready(page);
    await page.waitForTimeout(200);
    const [shown, now] = await page.evaluate(() => [window.__shownPlaces || {}, window.__places()]);
    // (Each control the first frame shows: the parser may have painted a part of the board.)
    const moved = shown.Button1 ? placesMoved(shown, now) : [["the first frame's board", shown]];
    check(`${screen}: the first frame is the arrangement the board keeps once the rules are ready`, moved.length === 0, JSON.stringify(moved));
    await context.close();
  }

  // Before the board's script: the controls where the form puts them, or on a phone where the
  // narrow arrangement keeps them.
  const { first, arranged, moved, kept } = await firstFrame(screen);
  if (screen === "desktop") {
    const form = formControls().get("Button1").rect;
    check(
      "desktop: in the first frames the controls stand where the form puts them",
      Math.abs(first.Button1[0] - form[0]) < 1 && Math.abs(first.Button1[1] - form[1]) < 1,
      JSON.stringify(first.Button1),
    );
  } else
    check(
      "phone: in the first frames, before its script has arranged it, the page's style lays the board out as the script keeps it",
      kept,
      JSON.stringify(moved),
    );

  // A pupil at the first frames, the rules not ready yet: presses sent as the board appears.
  let held = false;
  let beforeBound = false; // a press came before the board's script had bound it
  for (let attempt = 0; attempt < Openings && !(held && beforeBound); ++attempt) {
  const { context, page, problems, boardThere } = await opened(screen, HeldSlowdown);
  await boardThere;
  // At the keyboard, from the control the board gives the focus as it opens ("Nouvelle
  // consigne"): Space twice, F2, then Tab to the level and "3" in place of its "1".
  await page.keyboard.press("Space");
  await page.keyboard.press("Space");
  await page.keyboard.press("F2"); // the statement said again
  await page.keyboard.press("Tab");
  await page.keyboard.press("End");
  await page.keyboard.press("Backspace");
  // (A key, as a keyboard gives it, physical or on a screen: a text put in without its key, as an
  // input method's, goes where the focus is; a box that is to take the focus takes it at a key.)
  await page.keyboard.press("3");
  await ready(page);
  const pressed = await page.evaluate(() => window.__pressed);
  const clicks = pressed.filter((p) => p.type === "click");
  if (clicks.length !== 2 || clicks[1].ready) {
    // The rules were ready before the presses on "Nouvelle consigne": this opening proves
    // nothing of holding.
    await context.close();
    continue;
  }
  held = true;
  if (clicks[0].at < (await page.evaluate(() => performance.getEntriesByName("board-bound")[0].startTime))) beforeBound = true;
  await page.waitForFunction(() => document.getElementById("consigne").textContent !== "", null, { timeout: 30000 }).catch(() => {});
  await page.waitForTimeout(500);
  const statement = await page.textContent("#consigne");
  const expected = modelStatement({ do: "new" }, { do: "new" }, { do: "level", text: "" }, { do: "level", text: "3" });
  check(
    `${screen}: "Nouvelle consigne" pressed twice before the rules were ready, then the level typed: the reference model's board (none lost, none twice)`,
    JSON.stringify(exerciseOf(statement)) === JSON.stringify(exerciseOf(expected)),
    `${statement} / ${expected}`,
  );
  const announced = await page.evaluate(() => window.__announced);
  // (The announcements are read as the live regions hold them when the test's observer runs: two
  // statements drawn at once are both read as the second.)
  const said = announced.filter((text) => text.includes(statement.replace(/-/g, "−")) || text.includes(statement));
  check(`${screen}: the statement said when drawn and said again for F2, after the rules were ready`, said.length === 3, JSON.stringify(announced));
  check(`${screen}: no longer busy once the rules are ready`, (await page.evaluate(() => document.getElementById("board").getAttribute("aria-busy"))) === null);
  // The level typed before the rules were ready is kept; typed once they had drawn the statement,
  // its keys go to the first box, which takes the focus then, as in the window.
  const level = await page.inputValue("#ComboBox1");
  const levelHeld = pressed.filter((p) => p.type === "input" && p.on === "ComboBox1" && !p.ready).length === 2;
  if (levelHeld) check(`${screen}: the level typed before the rules were ready is kept`, level === "3", level);
  else check(`${screen}: the level's keys, after the rules had drawn the statement, went to its first box`, level === "1" && (await page.evaluate(() => document.activeElement.id)) !== "ComboBox1", level);
  // Once the rules are ready, a press is carried out at once.
  if (screen === "phone") await page.tap("#Button1");
  else await page.click("#Button1");
  await page.waitForFunction((before) => document.getElementById("consigne").textContent !== before, statement, { timeout: 5000 }).catch(() => {});
  check(`${screen}: a press once the rules are ready is carried out`, (await page.textContent("#consigne")) !== statement);
  // "Quitter", where the page cannot close: the board as the page opened it, whatever was typed
  // before its script ran.
  if (screen === "phone") await page.tap("#Button4");
  else await page.click("#Button4");
  await page.waitForFunction(() => document.getElementById("consigne").textContent === "", null, { timeout: 5000 }).catch(() => {});
  const after = await page.evaluate(() => [document.getElementById("ComboBox1").value, document.getElementById("consigne").textContent]);
  check(`${screen}: "Quitter" gives the board as the page opened it`, after[0] === "1" && after[1] === "", JSON.stringify(after));
  check(`${screen}: nothing went wrong`, problems.length === 0, problems.join("; "));
  await context.close();
  }
  check(`${screen}: presses made before the rules were ready were held (in one of ${Openings} openings)`, held);

  // At the desktop's size, a right click on "Écouter" as the board appears, before it is bound: no
  // menu of the browser's (its event refused), and the click handed to "Écouter" once it is bound,
  // where it is taken as its own (which turns the reading mode on: page_voice).
  if (screen === "desktop") {
    let rightClicked = false;
    for (let attempt = 0; attempt < Openings && !rightClicked; ++attempt) {
      const { context, page, problems, boardThere } = await opened(screen, HeldSlowdown);
      // (Where the first frame shows "Écouter": where the board keeps it, tested above.)
      const [left, top, width, height] = arranged.Button5;
      await boardThere;
      await page.mouse.click(left + width / 2, top + height / 2, { button: "right" });
      await ready(page);
      const [menus, bound] = await page.evaluate(() => [
        window.__menus.map(({ event, at }) => ({ trusted: event.isTrusted, on: event.target.id, at, refused: event.defaultPrevented })),
        performance.getEntriesByName("board-bound")[0].startTime,
      ]);
      const own = menus.filter((m) => m.trusted);
      if (own.length !== 1 || own[0].at >= bound) {
        // The board was bound before the click: this opening proves nothing of it.
        await context.close();
        continue;
      }
      rightClicked = true;
      const handed = menus.filter((m) => !m.trusted);
      check("desktop: a right click on Écouter before the board was bound shows no browser's menu", own[0].refused, JSON.stringify(menus));
      check("desktop: ... and is handed to Écouter, once, which takes it as its own", handed.length === 1 && handed[0].on === "Button5" && handed[0].refused, JSON.stringify(menus));
      check("desktop: nothing went wrong with the right click", problems.length === 0, problems.join("; "));
      await context.close();
    }
    check(`desktop: a right click made before the board was bound (in one of ${Openings} openings)`, rightClicked);
  }
  check(`${screen}: a press made before the board was bound was handed to it (in one of ${Openings} openings)`, beforeBound);
}

await browser.close();
endChecks();
