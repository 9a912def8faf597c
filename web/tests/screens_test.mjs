// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on the screens pupils have, in Chromium: phones and tablets of real sizes in both
// orientations (touch, a mobile viewport, 2 to 3 device pixels a CSS pixel), a computer's window
// zoomed to 200 and 400 %, the pupil's own text spacing, the system's high-contrast colours. In
// each: the first frame, laid out before the board's script runs, the board it keeps; everything
// within reach (no horizontal scrolling, every control on the screen or scrolled to), nothing
// over anything else, targets a finger can press, axe-core's WCAG 2.2 AA;
// text that grows with the zoom; a wrong box told from a right one without its colour. And in
// Firefox, its first frame, and, its scroll bar taking room, a board that grows taller than the
// window.
//
//   node screens_test.mjs NODE_MODULES PAGE ORACLE FORM_UI OUTPUT_DIR

import { mkdirSync } from "node:fs";
import path from "node:path";
import {
  axeAudit,
  check,
  contrast,
  control,
  endChecks,
  firstFrameAgainstArranged,
  formControls,
  launch,
  launchFirefox,
  loadPlaywright,
  openPage,
  pixelsOf,
  playTo as playToState,
  rightRows,
} from "./browser.mjs";
import { measure, reachProblems } from "./reach.mjs";

const [modules, pageFile, oraclePath, formFile, outputDir] = process.argv.slice(2);
mkdirSync(outputDir, { recursive: true });


// What the form lays over its picture (the bubble's text and its button): the only controls that
// may stand over another, in the form's arrangement.
const rects = new Map([...formControls(formFile)].map(([name, c]) => [name, c.rect]));
const [px, py, pw, ph] = rects.get("Image1");
const onPicture = [...rects].filter(([n, [x, y, w, h]]) => n !== "Image1" && x >= px && y >= py && x + w <= px + pw && y + h <= py + ph).map(([n]) => n);

const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const seed = 4217;
const rows = rightRows(oraclePath, seed, "4");

// The states a pupil meets (playTo): the page opened, a level-4 statement, every row open with the owl.
const playTo = (page, state, tap) => playToState(page, rows, state, tap);

// Phones and tablets, upright and sideways.
const Devices = [
  [360, 640, 3],
  [375, 667, 2],
  [390, 844, 3],
  [412, 915, 2.625],
  [640, 360, 3],
  [667, 375, 2],
  [844, 390, 3],
  [915, 412, 2.625],
  [768, 1024, 2],
  [820, 1180, 2],
  [1024, 768, 2],
  [1180, 820, 2],
  [1366, 1024, 2],
];
for (const [width, height, deviceScaleFactor] of Devices) {
  const size = `${width}x${height}`;
  const options = { viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true };
  const problems = [];
  let axeOk = true;
  for (const state of ["open", "statement", "every row open, the owl shown"]) {
    const { context, page, problems: pageProblems } = await openPage(browser, pageFile, seed, options);
    try {
      await playTo(page, state, true);
    } catch (error) {
      problems.push(`${state}: a pupil cannot play to it: ${error.message.split("\n")[0]}`);
      await context.close();
      continue;
    }
    await page.waitForTimeout(100);
    for (const p of reachProblems(await measure(page), onPicture)) problems.push(`${state}: ${p}`);
    for (const p of pageProblems) problems.push(`${state}: ${p}`);
    if (state === "open") {
      // The first frame, laid out before the board's script runs, is the board it then keeps.
      const { moved, kept } = await firstFrameAgainstArranged(page);
      if (!kept) problems.push(`the first frame moves once arranged: ${JSON.stringify(moved)}`);
    } else {
      axeOk = (await axeAudit(modules, page, `${size}, ${state}`)) && axeOk;
      if ((size === "390x844" || size === "820x1180") && state !== "statement")
        await page.screenshot({ path: path.join(outputDir, `screen-${size}.png`), fullPage: true });
    }
    await context.close();
  }
  check(`${size}: the first frame the board it keeps, everything within reach, nothing over anything, targets large enough`, problems.length === 0, problems.join("; "));
  check(`${size}: axe-core finds nothing`, axeOk);
}

// Turned mid-exercise: the text typed, the focus and the caret stay.
{
  const { context, page } = await openPage(browser, pageFile, seed, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await playTo(page, "statement", true);
  await page.tap(control("Edit2"));
  await page.keyboard.type("4x5");
  await page.keyboard.press("ArrowLeft");
  const before = await page.evaluate(() => [document.activeElement.id, document.activeElement.value, document.activeElement.selectionStart]);
  const states = [];
  for (const viewport of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
    await page.setViewportSize(viewport);
    await page.waitForTimeout(100);
    states.push(await page.evaluate(() => [document.activeElement.id, document.activeElement.value, document.activeElement.selectionStart]));
    const problems = reachProblems(await measure(page), onPicture);
    check(`turned to ${viewport.width}x${viewport.height}: everything within reach`, problems.length === 0, problems.join("; "));
  }
  check(
    "turning the phone keeps the text, the focus and the caret",
    states.every((s) => JSON.stringify(s) === JSON.stringify(before)) && before[0] === "Edit2" && before[2] === 2,
    JSON.stringify([before, ...states]),
  );
  await context.close();
}

// The narrow arrangement, at every width from 200 to 900 px: "Valider" after the row it stands
// on, not above it; a product that does not fit one line broken between its terms, each term
// that fits a line whole on one (a sign box does not end a line apart from its term); the owl
// alone under the bubble's text.
{
  const { context, page } = await openPage(browser, pageFile, seed, { viewport: { width: 412, height: 915 } });
  await playTo(page, "statement");
  const place = () =>
    page.evaluate(() => {
      const r = (id) => document.getElementById(id).getBoundingClientRect();
      const middle = (id) => r(id).top + r(id).height / 2;
      const rowBottom = Math.max(...[1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map((n) => r("Edit" + n).bottom));
      // Row 1's four terms as the board shows them: each factor with its symbols and the term
      // it multiplies; the sign box begins a term. (The test's own reading of the form.)
      const terms = [
        ["Label11", "Edit1", "Label6", "Edit2"],
        ["Edit3", "Edit4", "Label7", "Edit5", "Label12", "Label10"],
        ["Label13", "Edit6", "Label8", "Edit7"],
        ["Edit8", "Edit9", "Label9", "Edit10", "Label14"],
      ];
      const gap = 6;
      // A line after the row's first begins under its first box, past the "=" and the "(".
      const line = r("board").right - 8 - r("Edit1").left;
      const width = (term) => term.reduce((w, id) => w + r(id).width, 0) + gap * (term.length - 1);
      return {
        narrow: document.documentElement.classList.contains("narrow"),
        valider: r("Button2").top >= rowBottom - 1,
        terms: terms.filter((term) => width(term) <= line && term.some((id) => Math.abs(middle(id) - middle(term[0])) > 4)).map((t) => t[0]),
      };
    });
  const wrong = [];
  for (let width = 200; width <= 900; width += 2) {
    await page.setViewportSize({ width, height: 915 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const p = await place();
    if (!p.narrow) continue;
    if (!p.valider) wrong.push(`${width} px: Valider above its row`);
    if (p.terms.length) wrong.push(`${width} px: the terms of ${p.terms.join(", ")} broken though they fit a line`);
  }
  check("narrow, 200 to 900 px: Valider after its row, each product broken between its terms only", wrong.length === 0, wrong.slice(0, 8).join("; "));
  await page.setViewportSize({ width: 390, height: 844 });
  for (const [box, text] of Object.entries(rows[0])) await page.fill(control("Edit" + box), text + "9");
  await page.click(control("Button2"));
  await page.waitForFunction(() => !document.getElementById("Image1").hidden);
  const picture = await page.evaluate(() => {
    const owl = document.getElementById("Image1");
    return { ratio: owl.naturalWidth / owl.naturalHeight, width: owl.getBoundingClientRect().width };
  });
  const [, , owlWidth, owlHeight] = [0, 0, 146, 160]; // the owl's place in the picture's drawing
  check("narrow: the owl alone under its bubble, not the whole picture shrunk", Math.abs(picture.ratio - owlWidth / owlHeight) < 0.05, JSON.stringify(picture));
  await context.close();
}

// The browser's zoom on a computer's window: the text grows with it; at 400 % of a 1280 px
// window (320 CSS px) the narrow arrangement, nothing sideways.
for (const [width, height] of [
  [982, 593],
  [1280, 800],
]) {
  const heights = [];
  for (const zoom of [1, 2, 4]) {
    const viewport = { width: Math.round(width / zoom), height: Math.round(height / zoom) };
    const { context, page } = await openPage(browser, pageFile, seed, { viewport, deviceScaleFactor: zoom });
    await playTo(page, "statement", false);
    const text = await page.evaluate(() => {
      const statement = document.getElementById("consigne");
      const range = document.createRange();
      range.selectNodeContents(statement);
      const box = document.getElementById("Edit1");
      const drawn = box.getBoundingClientRect().height / box.offsetHeight; // the board's scale
      return {
        statement: range.getBoundingClientRect().height * devicePixelRatio,
        box: parseFloat(getComputedStyle(box).fontSize) * drawn * devicePixelRatio,
      };
    });
    heights.push(text);
    const m = await measure(page);
    const problems = reachProblems(m);
    check(`${width} px window at ${zoom * 100} %: everything within reach`, problems.length === 0, problems.join("; "));
    if (zoom === 4) check(`${width} px window at 400 %: the narrow arrangement`, m.narrow);
    check(`${width} px window at ${zoom * 100} %: axe-core finds nothing`, await axeAudit(modules, page, `${width} px at ${zoom * 100} %`));
    await context.close();
  }
  // At 100 % the board's text is the form's (27 px for a box) or larger: each zoom multiplies it.
  const grows = heights.every((h, i) => h.box >= 27 * [1, 2, 4][i] - 0.5 && (i === 0 || (h.box > heights[i - 1].box && h.statement > heights[i - 1].statement)));
  check(`${width} px window: the text grows with the zoom (a box's text at least 27, 54, 108 device px)`, grows, JSON.stringify(heights));
}

// The pupil's own text spacing (WCAG 1.4.12): no text spills out of its control, nothing overlaps.
for (const viewport of [
  { width: 982, height: 593 },
  { width: 360, height: 640 },
]) {
  // (The test's style is let in past the page's policy.)
  const { context, page } = await openPage(browser, pageFile, seed, { viewport, bypassCSP: true });
  await playTo(page, "every row open, the owl shown", false);
  await page.addStyleTag({
    content: "* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }",
  });
  await page.waitForTimeout(200);
  const spilled = await page.evaluate(() =>
    [...document.querySelectorAll("#board .label, #board button")]
      .filter((e) => !e.hidden && e.textContent && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1))
      .map((e) => `${e.id} ${e.scrollWidth}x${e.scrollHeight} in ${e.clientWidth}x${e.clientHeight}`),
  );
  const problems = [...spilled, ...reachProblems(await measure(page), onPicture)];
  check(`${viewport.width}x${viewport.height} with wider text spacing: nothing spills or overlaps`, problems.length === 0, problems.join("; "));
  await context.close();
}

// A wrong box beside a right one, drawn: the pixels of each box's frame, of its corner, and of the
// board around it.
async function boxesDrawn(options) {
  const { context, page } = await openPage(browser, pageFile, seed, { viewport: { width: 982, height: 593 }, ...options });
  await page.fill(control("ComboBox1"), "4");
  await page.click(control("Button1"));
  await page.fill(control("Edit1"), rows[0][1]); // right
  await page.fill(control("Edit2"), "0"); // wrong
  await page.click(control("Button2"));
  await page.waitForFunction(() => !document.getElementById("Image1").hidden);
  const shot = await page.screenshot();
  const where = await page.evaluate(() =>
    ["Edit1", "Edit2", "Image1"].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];
    }),
  );
  await context.close();
  const image = await pixelsOf(browser, shot);
  const at = (x, y) => {
    const i = (y * image.width + x) * 4;
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
  };
  const box = ([x, y, w, h]) => {
    const middle = y + Math.floor(h / 2);
    const around = at(x - 3, middle);
    // The frame: how many pixels from the left edge inwards stand 3:1 or more against the board.
    let frame = 0;
    while (frame < 8 && contrast(at(x + frame, middle), around) >= 3) frame += 1;
    return { around, frame, edge: at(x, middle), corner: at(x + w - 4, y + 4), inside: at(x + 6, y + 6) };
  };
  const [x, y, w, h] = where[2];
  let light = 0;
  let dark = 0;
  for (let j = y; j < y + h; j += 2)
    for (let i = x; i < x + w; i += 2) {
      const [r, g, b] = at(i, j);
      if (r + g + b > 600) light += 1;
      else if (r + g + b < 150) dark += 1;
    }
  return { right: box(where[0]), wrong: box(where[1]), owl: { light, dark, all: Math.ceil(w / 2) * Math.ceil(h / 2) } };
}
const differ = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) > 60;
{
  const drawn = await boxesDrawn({});
  check(
    "a wrong box has a dark frame of 3:1 against the board, thicker than a right box's",
    drawn.wrong.frame >= 3 && drawn.wrong.frame >= 2 * drawn.right.frame && contrast(drawn.wrong.edge, drawn.wrong.around) >= 3,
    JSON.stringify(drawn),
  );
  check("a wrong box has a dark corner a right box has not", contrast(drawn.wrong.corner, drawn.wrong.inside) >= 3 && !differ(drawn.right.corner, drawn.right.inside), JSON.stringify(drawn));
}
for (const colorScheme of ["light", "dark"]) {
  const drawn = await boxesDrawn({ forcedColors: "active", colorScheme });
  check(
    `high contrast (${colorScheme}): a wrong box is drawn otherwise than a right one`,
    differ(drawn.wrong.inside, drawn.right.inside) && drawn.wrong.frame > drawn.right.frame,
    JSON.stringify(drawn),
  );
  check(
    `high contrast (${colorScheme}): the owl's picture is drawn`,
    drawn.owl.light > drawn.owl.all * 0.02 && drawn.owl.dark > drawn.owl.all * 0.01,
    JSON.stringify(drawn.owl),
  );
}

await browser.close();

// A scroll bar that takes room (Firefox's, on a computer): the narrow board, once taller than the
// window, makes room for it; nothing goes sideways or under it.
{
  const firefox = await launchFirefox(playwright);
  // Its first frame, laid out by the page's style before the board's script runs, is the board it
  // keeps there too.
  for (const viewport of [
    { width: 360, height: 640 },
    { width: 900, height: 300 },
  ]) {
    const { context, page } = await openPage(firefox, pageFile, seed, viewport);
    await page.waitForTimeout(200);
    const { moved, kept } = await firstFrameAgainstArranged(page);
    check(`Firefox, ${viewport.width}x${viewport.height}: the first frame the board it keeps`, kept, JSON.stringify(moved));
    await context.close();
  }
  for (const viewport of [
    { width: 420, height: 500 },
    { width: 900, height: 300 },
  ]) {
    const { context, page, problems: pageProblems } = await openPage(firefox, pageFile, seed, viewport);
    const before = await measure(page);
    await playTo(page, "every row open, the owl shown", false);
    await page.waitForTimeout(300);
    const m = await measure(page);
    // (The window's inner width takes in the bar: the viewport is not widened if it is the window's.)
    const problems = [...reachProblems({ ...m, innerWidth: m.width }), ...pageProblems];
    if (m.innerWidth !== viewport.width) problems.push(`the viewport widened to ${m.innerWidth} px`);
    check(
      `Firefox, ${viewport.width}x${viewport.height}, the scroll bar come: everything within reach`,
      m.narrow && m.scrollHeight > viewport.height && m.width < before.width && problems.length === 0,
      `${before.width} px wide before, ${m.width} after; ${problems.join("; ")}`,
    );
    await context.close();
  }
  await firefox.close();
}
endChecks();
