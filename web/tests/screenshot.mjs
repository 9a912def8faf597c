// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's picture of the page: a level-4 exercise with row 1 right, row 2 with a wrong
// second product, the owl's message. Taken in Chromium at the form's size.
//
//   node screenshot.mjs NODE_MODULES PAGE ORACLE OUTPUT_PNG

import { control, launch, loadPlaywright, openPage, rightRows } from "./browser.mjs";

const [modules, pageFile, oraclePath, output] = process.argv.slice(2);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const { page } = await openPage(browser, pageFile, 4217);
const rows = rightRows(oraclePath, 4217, "4");
await page.fill(control("ComboBox1"), "4");
await page.click(control("Button1"));
for (const [box, text] of Object.entries(rows[0])) await page.fill(control("Edit" + box), text);
await page.click(control("Button2"));
await page.fill(control("Edit11"), rows[1]["11"]);
await page.fill(control("Edit12"), rows[1]["12"].replace("x", "X"));
await page.click(control("Button2"));
await page.locator("#Image1").waitFor();
await page.screenshot({ path: output });
await browser.close();
