// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing into the page's boxes as every keyboard types, in Chromium: an input method that
// composes (a phone's keyboard, handwriting: Chromium's own IME input through its protocol), a
// paste, a minus typed inside a text, undo; keys that follow "Nouvelle consigne" and "Valider" at
// once; a tap and a double-tap on a touch screen; a paste far too long; the board's symbols as
// the browser's accessibility tree names them.
//
//   node typing_test.mjs NODE_MODULES PAGE ORACLE FORM_UI

import { check, control, endChecks, focusedOn, formControls, launch, loadPlaywright, openPage, readBoard, rightRows, spoken } from "./browser.mjs";

const [modules, pageFile, oraclePath, formFile] = process.argv.slice(2);

const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const seed = 4217;
const value = (page, id) => page.evaluate((id) => document.getElementById(id).value, id);

async function statement(page, level = "4") {
  await page.fill(control("ComboBox1"), level);
  await page.click(control("Button1"));
  await focusedOn(page, "Edit1");
}

// An input method's composition, committed as the keyboard commits it.
{
  const { context, page, problems } = await openPage(browser, pageFile, seed);
  const cdp = await context.newCDPSession(page);
  await statement(page);
  for (const [box, steps, want] of [
    ["Edit2", ["-", "-5"], "\u22125"],
    ["Edit4", ["3", "3x", "3x-", "3x-5"], "3x\u22125"],
  ]) {
    await page.focus(control(box));
    for (const text of steps) await cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await cdp.send("Input.insertText", { text: steps[steps.length - 1] });
    await page.waitForTimeout(50);
    const got = await value(page, box);
    check(`a composition of ${JSON.stringify(steps[steps.length - 1])} leaves ${JSON.stringify(want)}`, got === want, JSON.stringify(got));
  }
  // A composition that leaves several hyphens: each one the minus sign, the caret at the end,
  // where the next key goes; an undo then goes back, not changed again at once.
  await page.focus(control("Edit5"));
  for (const text of ["-", "-3", "-3x", "-3x-", "-3x-5"]) await cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
  await cdp.send("Input.insertText", { text: "-3x-5" });
  await page.waitForTimeout(50);
  const composed = await page.evaluate(() => [document.activeElement.value, document.activeElement.selectionStart, document.activeElement.selectionEnd]);
  check("a composition of -3x-5 leaves every minus the minus sign, the caret at its end", JSON.stringify(composed) === JSON.stringify(["\u22123x\u22125", 5, 5]), JSON.stringify(composed));
  await page.keyboard.type("7");
  check("the next key goes after it", (await value(page, "Edit5")) === "\u22123x\u221257", await value(page, "Edit5"));
  await page.keyboard.press("Control+Z");
  const undoneOnce = await value(page, "Edit5");
  await page.keyboard.press("Control+Z");
  const undoneTwice = await value(page, "Edit5");
  check(
    "Ctrl+Z after the composition goes back each time, and is not changed again at once",
    undoneOnce === "\u22123x\u22125" && undoneTwice !== undoneOnce,
    JSON.stringify([undoneOnce, undoneTwice]),
  );
  check("no error while composing", problems.length === 0, problems.join("; "));
  await context.close();
}

// A paste, a minus typed with the caret inside the text, undo step by step.
{
  const { context, page } = await openPage(browser, pageFile, seed);
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await statement(page);
  await page.evaluate(() => navigator.clipboard.writeText("-24x-20-3x-1"));
  await page.focus(control("Edit2"));
  await page.keyboard.press("Control+V");
  check("a paste of -24x-20-3x-1 shows each minus as the minus sign", (await value(page, "Edit2")) === "\u221224x\u221220\u22123x\u22121", await value(page, "Edit2"));
  await page.focus(control("Edit4"));
  await page.keyboard.type("3x5");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.type("-2");
  const caret = await page.evaluate(() => [document.activeElement.value, document.activeElement.selectionStart]);
  check("a minus typed inside a text stays where it is typed, the caret after it", JSON.stringify(caret) === JSON.stringify(["3x\u221225", 4]), JSON.stringify(caret));
  // A box holds 60 characters: typed at the keyboard, no more go in; pasted over a selection,
  // what replaces the selection has the room it leaves.
  await page.focus(control("Edit7"));
  await page.keyboard.type("1234567890".repeat(7));
  check("a box takes 60 characters typed at the keyboard, no more", (await value(page, "Edit7")).length === 60, String((await value(page, "Edit7")).length));
  await page.fill(control("Edit9"), "x".repeat(58));
  await page.focus(control("Edit9"));
  await page.evaluate(() => document.activeElement.setSelectionRange(48, 58));
  await page.evaluate(() => navigator.clipboard.writeText("ABCDEFGHIJ"));
  await page.keyboard.press("Control+V");
  const replaced = await value(page, "Edit9");
  check("a paste over a selection in a nearly full box takes the room the selection leaves", replaced === "x".repeat(48) + "ABCDEFGHIJ", replaced);
  await page.focus(control("Edit5"));
  await page.keyboard.type("3x-5");
  const undone = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press("Control+Z");
    undone.push(await value(page, "Edit5"));
  }
  await page.keyboard.press("Control+Shift+Z");
  const redone = [];
  for (let i = 0; i < 5; ++i) {
    redone.push(await value(page, "Edit5"));
    await page.keyboard.press("Control+Shift+Z");
  }
  check(
    "Ctrl+Z after 3x-5 goes back through what was typed to the empty box, and Ctrl+Shift+Z forth again",
    undone[undone.length - 1] === "" && undone.every((v) => "3x\u22125".startsWith(v)) && redone[redone.length - 1] === "3x\u22125" && redone.every((v) => "3x\u22125".startsWith(v)),
    JSON.stringify({ undone, redone }),
  );
  await context.close();
}

// Keys that come right after "Nouvelle consigne" or "Valider" go into the box it opens.
{
  const rows = rightRows(oraclePath, seed, "4");
  for (const delay of [0, 50, 100]) {
    const { context, page } = await openPage(browser, pageFile, seed);
    await page.fill(control("ComboBox1"), "4");
    await page.focus(control("Button1"));
    await page.keyboard.press("Space");
    if (delay) await page.waitForTimeout(delay);
    await page.keyboard.type("-7");
    const first = await page.evaluate(() => [document.activeElement.id, document.getElementById("Edit1").value]);
    check(`keys ${delay} ms after Space on "Nouvelle consigne" go into the first box`, JSON.stringify(first) === JSON.stringify(["Edit1", "\u22127"]), JSON.stringify(first));
    for (const [box, text] of Object.entries(rows[0])) await page.fill(control("Edit" + box), text);
    await page.focus(control("Button2"));
    await page.keyboard.press("Space");
    if (delay) await page.waitForTimeout(delay);
    await page.keyboard.type("5");
    const second = await page.evaluate(() => [document.activeElement.id, document.getElementById("Edit11").value]);
    check(`keys ${delay} ms after Space on "Valider" go into the row it opens`, JSON.stringify(second) === JSON.stringify(["Edit11", "5"]), JSON.stringify(second));
    await context.close();
  }
  // A pupil who goes elsewhere at once keeps the focus where they went.
  const { context, page } = await openPage(browser, pageFile, seed);
  await page.click(control("Button1"));
  await page.click(control("ComboBox1"));
  await page.waitForTimeout(500);
  check("a click elsewhere right after a new statement keeps the focus there", (await readBoard(page)).focus === "ComboBox1", (await readBoard(page)).focus);
  await context.close();
}

// A tap and a double-tap on a touch screen.
{
  const { context, page } = await openPage(browser, pageFile, seed, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.fill(control("ComboBox1"), "4");
  await page.tap(control("Button1"));
  await page.tap(control("Edit3"));
  await page.waitForTimeout(600);
  await page.tap(control("Edit3"));
  await page.waitForTimeout(600);
  for (const box of [1, 2, 1]) await page.tap(control("Edit" + box));
  check("a tap on a box, two taps apart, and taps on two boxes in turn give no hint", (await readBoard(page)).advice === "", (await readBoard(page)).advice);
  const before = (await readBoard(page)).announced.length;
  await page.tap(control("Edit2"));
  await page.tap(control("Edit2"));
  await page.waitForTimeout(800);
  const board = await readBoard(page);
  const hint = board.advice;
  const said = board.announced.slice(before);
  check(
    "a double-tap gives the box's hint once, said once",
    hint.startsWith("Cette fenêtre doit contenir le premier terme") && said.length === 1 && said[0] === spoken(hint),
    JSON.stringify(said),
  );
  await context.close();
}

// The level box asks a touch keyboard for digits.
{
  const { context, page } = await openPage(browser, pageFile, seed);
  check("the level box asks for a keyboard of digits", (await page.getAttribute("#ComboBox1", "inputmode")) === "numeric");
  await context.close();
}

// A paste far too long is cut; the rules take any text a box can be given.
{
  const { context, page, problems } = await openPage(browser, pageFile, seed);
  const cdp = await context.newCDPSession(page);
  await statement(page, "1");
  await page.focus(control("Edit1"));
  await cdp.send("Input.insertText", { text: "-3".repeat(5 * 1024 * 1024) });
  const started = Date.now();
  await page.evaluate(() => 1);
  const answered = Date.now() - started;
  const length = (await value(page, "Edit1")).length;
  check(`a 10 MB paste is cut to 60 characters and the page answers at once (${answered} ms)`, length === 60 && answered < 100, String(length));
  await page.evaluate(() => (document.getElementById("Edit2").value = "x".repeat(6 * 1024 * 1024)));
  await page.click(control("Button2"));
  await page.waitForTimeout(100);
  await page.click(control("Button1"));
  check("a text of 6 MB put in a box by a script is judged, and the rules go on", (await readBoard(page)).statement !== "" && problems.length === 0, problems.join("; "));
  await context.close();
}

// The board's symbols as the browser's accessibility tree names them: the form's names ("fois",
// "égal"), not their glyphs.
{
  const names = new Map();
  for (const [name, c] of formControls(formFile)) if (c.accessibleName && c.text && c.accessibleName !== c.text) names.set(name, c.accessibleName);
  const { context, page } = await openPage(browser, pageFile, seed);
  await statement(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Accessibility.enable");
  const shown = await page.evaluate((symbols) => symbols.filter((n) => !document.getElementById(n).hidden), [...names.keys()]);
  const wrong = [];
  for (const name of shown) {
    const { nodeId } = (await cdp.send("DOM.querySelector", { nodeId: (await cdp.send("DOM.getDocument")).root.nodeId, selector: "#" + name }));
    const { nodes } = await cdp.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
    const named = nodes.find((n) => !n.ignored);
    if (!named || named.name?.value !== names.get(name)) wrong.push(`${name}: ${named ? JSON.stringify(named.name?.value) : "not in the tree"}, not ${names.get(name)}`);
  }
  check(`the ${shown.length} symbols shown are named as in the window ("fois", "égal"...)`, shown.length >= 10 && wrong.length === 0, wrong.join("; "));
  await context.close();
}

await browser.close();
endChecks();
