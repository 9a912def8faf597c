// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// axe-core checks the page against WCAG 2.2, levels A and AA, in the states a pupil meets: at
// start, with every row of a two-product exercise open, with the owl's bubble shown, with the
// error box of the level box open. Its findings are printed in French.
//
//   node axe_test.mjs NODE_MODULES PAGE ORACLE

import { axeAudit, control, launch, loadPlaywright, openPage, rightRows } from "./browser.mjs";

const [modules, pageFile, oraclePath] = process.argv.slice(2);
const audit = (page, state) => axeAudit(modules, page, state);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const { page } = await openPage(browser, pageFile, 4217);
let ok = await audit(page, "at start");

const rows = rightRows(oraclePath, 4217, "4");
await page.fill(control("ComboBox1"), "4");
await page.click(control("Button1"));
for (let row = 0; row < 3; ++row) {
  for (const [box, text] of Object.entries(rows[row])) await page.fill(control("Edit" + box), text);
  await page.click(control("Button2"));
}
if ((await page.locator("#Edit14").isVisible()) !== true) throw new Error("row 4 did not open: the play went wrong");
ok = (await audit(page, "every row open")) && ok;

await page.fill(control("Edit14"), "0");
await page.click(control("Button2"));
if (!(await page.locator("#Image1").isVisible())) throw new Error("no message for a wrong row 4");
ok = (await audit(page, "the owl's bubble shown")) && ok;

await page.click(control("Button1"));
await page.click(control("Button2"));
if ((await page.getAttribute("#Edit1", "aria-invalid")) !== "true") throw new Error("the empty row 1 was not judged wrong");
ok = (await audit(page, "boxes judged wrong, the owl's message")) && ok;

await page.fill(control("ComboBox1"), "a");
if (!(await page.locator("#erreur").isVisible())) throw new Error("the error box did not open");
ok = (await audit(page, "the error box open")) && ok;

await browser.close();
if (!ok) process.exit(1);
