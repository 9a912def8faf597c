// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's picture of the sheets page: sheet 4217, level 4, 12 exercises with the key, in
// Chromium, in a laptop's window.
//
//   node sheets_screenshot.mjs NODE_MODULES PAGE OUTPUT_PNG

import { pathToFileURL } from "node:url";
import { launch, loadPlaywright } from "./browser.mjs";

const [modules, pageFile, output] = process.argv.slice(2);
const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);
const page = await (await browser.newContext({ locale: "fr-FR", viewport: { width: 1280, height: 800 } })).newPage();
await page.goto(pathToFileURL(pageFile).href);
await page.waitForSelector("body[data-ready=true]", { state: "attached" });
await page.getByLabel("Niveau").selectOption("4");
await page.getByLabel("Nombre d'exercices").fill("12");
await page.getByLabel("Avec le corrigé, sur des pages à part").check();
await page.getByLabel("Numéro de la fiche").fill("4217");
await page.waitForSelector("body[data-drawing=done]", { state: "attached" });
await page.screenshot({ path: output });
await browser.close();
