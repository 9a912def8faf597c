// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's pictures of the page, in Chromium. At the form's size: a level-4 exercise with
// row 1 right, row 2 with a wrong second product, the owl's message. On a phone held upright
// (390 x 844) and a tablet held upright (820 x 1180), touch and a mobile viewport, as the test
// `screens` plays them: every row open and the owl's message, the whole board.
//
//   node screenshot.mjs NODE_MODULES PAGE ORACLE OUTPUT_PNG [phone|tablet]

import { control, launch, loadPlaywright, openPage, playTo, rightRows } from "./browser.mjs";

const [modules, pageFile, oraclePath, output, device] = process.argv.slice(2);
const Devices = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
if (device !== undefined && !Devices[device]) throw new Error(`unknown device ${device}: phone or tablet`);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const seed = 4217;
const rows = rightRows(oraclePath, seed, "4");
if (device) {
  const { page } = await openPage(browser, pageFile, seed, Devices[device]);
  await playTo(page, rows, "every row open, the owl shown", true);
  await page.waitForTimeout(500); // the focus given, the board arranged around it
  // The whole board, down to the owl, and nothing of the empty page below it; in CSS pixels, a
  // picture of the README's size.
  const [width, height] = await page.evaluate(() => [
    document.documentElement.clientWidth,
    Math.ceil(document.getElementById("board").getBoundingClientRect().bottom + scrollY) + 8,
  ]);
  await page.screenshot({ path: output, fullPage: true, scale: "css", clip: { x: 0, y: 0, width, height } });
} else {
  const { page } = await openPage(browser, pageFile, seed);
  await page.fill(control("ComboBox1"), "4");
  await page.click(control("Button1"));
  for (const [box, text] of Object.entries(rows[0])) await page.fill(control("Edit" + box), text);
  await page.click(control("Button2"));
  await page.fill(control("Edit11"), rows[1]["11"]);
  await page.fill(control("Edit12"), rows[1]["12"].replace("x", "X"));
  await page.click(control("Button2"));
  await page.locator("#Image1").waitFor();
  await page.screenshot({ path: output });
}
await browser.close();
