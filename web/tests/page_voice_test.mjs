// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page read aloud, heard by a speech server of the test's own (tests/speech_server.py:
// speech-dispatcher with espeak-ng's French voice behind it), which Debian's Chromium speaks to
// when started with --enable-speech-dispatcher, and Firefox ESR by itself. What the server
// queues must be exactly the wording of the statement, the row and the owl's message, a sentence
// an utterance, in order:
//
// - "Écouter" before any statement; the reading mode turned on with Shift+F4; a whole level-2
//   and a whole level-4 exercise in it (the statement learnt from what is heard, written back as
//   a dictation and checked against the board), a tap on the owl, the pupil's own row; F4; a
//   right click and, on a phone, a tap and a long press;
// - the reading mode from the page's address (?voix=1) and from a learning platform's launch data
//   (voix=1, under scorm-again's SCORM 1.2 runtime);
// - a second request cancels the first (a voice that takes its time);
// - no French voice: the owl says so, nothing is queued; a server stopped, one that never answers:
//   every control still answers;
// - espeak-ng renders each utterance to a sound of a plausible length; Firefox ESR speaks too.
//
//   node page_voice_test.mjs NODE_MODULES PAGE ORACLE WORK_DIR

import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { createInterface } from "node:readline";
import { pathToFileURL } from "node:url";
import { check, control, endChecks, launch, launchFirefox, loadPlaywright, openPage, rightRows } from "./browser.mjs";

const [modules, pageFile, oraclePath, workDir] = process.argv.slice(2);
const SpeechServerScript = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "..", "tests", "speech_server.py");
rmSync(workDir, { recursive: true, force: true });
mkdirSync(workDir, { recursive: true });

const NoStatement = "Appuyez sur le bouton Nouvelle consigne pour avoir un exercice.";
const ReadingOn = ["Lecture automatique activée :", "chaque consigne et chaque message du hibou seront lus dès qu'ils apparaissent."];
const Lead = "Développez et réduisez :";
const Prompt1 = ["Ligne 1 :", "distribuez le facteur sur les deux termes de la parenthèse."];
const Errors = ["Il y a des erreurs.", "Un double-clic sur une case colorée peut vous aider à vous corriger."];
const Prompt2 = ["Ligne 2 :", "réduisez le produit."];
const Congratulation = ["Félicitations!", "Vous avez correctement développé l'expression."];
const NoFrenchVoice = "Aucune voix française n'est installée sur cet appareil.";

function python(...args) {
  const run = spawnSync("python3", [SpeechServerScript, ...args], { encoding: "utf8" });
  if (run.status !== 0) throw new Error(run.stderr);
  return run.stdout.trim();
}

// A speech server of this test's own; its address, and what it has queued.
// `voice` one of tests/speech_server.py's, or "hung": a server that never answers.
async function speechServer(name, voice) {
  const hung = voice === "hung";
  const args = hung ? ["hang", path.join(workDir, name + ".sock")] : ["serve", workDir, name, voice];
  const child = spawn("python3", [SpeechServerScript, ...args], { stdio: ["pipe", "pipe", "inherit"] });
  const first = await new Promise((resolve) => createInterface({ input: child.stdout }).once("line", resolve));
  const { address } = JSON.parse(first);
  const events = () => (hung ? [] : JSON.parse(python("events", workDir, name)));
  return {
    address,
    events,
    said: (client) => events().filter(([kind, who]) => kind === "say" && who.includes(client)).map(([, , text]) => text),
    stop: () => new Promise((resolve) => (child.stdin.end(), child.on("exit", resolve))),
  };
}

// The utterances after the first `from`, once `count` have come (or what came in 40 s: Chromium
// hands the server a sentence once the one before is over, which a loaded machine makes slow).
async function heard(server, client, from, count) {
  for (let waited = 0; waited < 40000; waited += 100) {
    const said = server.said(client);
    if (said.length >= from + count) return said.slice(from, from + count + 1);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return server.said(client).slice(from);
}
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

const playwright = await loadPlaywright(modules);
const french = await speechServer("french", "espeak-ng");
const chrome = "chrome";
const withVoice = (server) => ({ env: { ...process.env, SPEECHD_ADDRESS: server.address } });
const browser = await launch(playwright, ["--enable-speech-dispatcher"], withVoice(french));
let count = 0; // utterances heard so far
const expect = async (what, sentences) => {
  const got = await heard(french, chrome, count, sentences.length);
  check(what, same(got, sentences), JSON.stringify(got));
  count += sentences.length;
  return got;
};

// The page opened with a known seed: its level-2 exercise is the oracle's.
const seed = 4217;
const { context, page } = await openPage(browser, pageFile, seed);
await page.click(control("Button5"));
await expect("Écouter before any statement", [NoStatement]);
await page.keyboard.press("Shift+F4");
await expect("Shift+F4 turns the reading mode on, and says so", ReadingOn);

await page.fill(control("ComboBox1"), "2");
await page.click(control("Button1"));
const statement = await page.textContent("#consigne");
const read = await heard(french, chrome, count, 4);
count += 4;
check("the statement is read, then the row to fill", read[0] === Lead && same(read.slice(2), Prompt1), JSON.stringify(read));
check("the statement's words write it again", python("dictated", read[1].replace(/\.$/, "")) === statement, `${read[1]} for ${statement}`);
const rows = rightRows(oraclePath, seed, "2");
await page.click(control("Button2")); // every box empty
await expect("a wrong row: the owl's message", Errors);
await page.click("#Image1", { position: { x: 380, y: 240 } }); // the owl, clear of its bubble
await expect("a tap on the owl reads its message", Errors);
for (const [box, text] of Object.entries(rows[0])) await page.fill(`#Edit${box}`, text);
await page.click(control("Button2"));
await expect("row 1 right: row 2's instruction", Prompt2);
for (const [box, text] of Object.entries(rows[1])) await page.fill(`#Edit${box}`, text);
await page.click(control("Button2"));
await expect("row 2 right: the congratulation", Congratulation);
await page.keyboard.press("F4");
await expect("F4 reads the owl's message", Congratulation);
await page.keyboard.press("F4");
const row = await heard(french, chrome, count, 2);
count += 2;
check(
  "F4 again reads the pupil's own row",
  row[0] === "Votre ligne 2 :" && python("dictated", (row[1] || "").replace(/\.$/, "")) === rows[1][11],
  JSON.stringify([row, rows[1]]),
);
await page.click(control("Button5"), { button: "right" });
await expect("a right click on Écouter turns the reading mode off, and says so", ["Lecture automatique désactivée."]);
await context.close();

// A whole level-4 exercise in the reading mode, a wrong row 3 on the way.
{
  const { context, page } = await openPage(browser, pageFile, seed);
  await page.keyboard.press("Shift+F4");
  await expect("level 4: the reading mode on", ReadingOn);
  await page.fill(control("ComboBox1"), "4");
  await page.click(control("Button1"));
  const statement = await page.textContent("#consigne");
  const read = await heard(french, chrome, count, 4);
  count += 4;
  check(
    "level 4: the statement read, then the row to fill",
    read[0] === Lead && python("dictated", (read[1] || "").replace(/\.$/, "")) === statement &&
      same(read.slice(2), ["Ligne 1 :", "distribuez chaque facteur sur les deux termes de sa parenthèse."]),
    JSON.stringify([read, statement]),
  );
  const rows = rightRows(oraclePath, seed, "4");
  const fillRow = async (row) => {
    for (const [box, text] of Object.entries(row)) await page.fill(`#Edit${box}`, text);
    await page.click(control("Button2"));
  };
  await fillRow(rows[0]);
  await expect("level 4, row 1 right: row 2's instruction", ["Ligne 2 :", "réduisez chacun des deux produits."]);
  await fillRow(rows[1]);
  await expect("level 4, row 2 right: row 3's instruction", ["Ligne 3 :", "écrivez les deux produits réduits à la suite, sans parenthèses."]);
  await fillRow({ 13: rows[2][13] + "+" });
  await expect("level 4, row 3 wrong: the owl's message", [
    "Ce n'est pas la réponse attendue.",
    "Réécrivez l'expression obtenue en ôtant les parenthèses, sans changer l'ordre des termes, sans espaces.",
  ]);
  await fillRow(rows[2]);
  await expect("level 4, row 3 right: row 4's instruction", ["Ligne 4 :", "réduisez la somme."]);
  await fillRow(rows[3]);
  await expect("level 4, row 4 right: the congratulation", Congratulation);
  await context.close();
}

// On a phone: a tap on "Écouter" reads, a long press on the owl's button turns the mode on.
{
  const { context, page } = await openPage(browser, pageFile, seed, { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  await page.tap(control("Button5"));
  await expect("a tap on Écouter, on a phone", [NoStatement]);
  const box = await page.locator(control("Button5")).boundingBox();
  const cdp = await context.newCDPSession(page);
  const point = [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
  await page.waitForTimeout(800);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await expect("a long press on Écouter turns the reading mode on", ReadingOn);
  await context.close();
}

// The reading mode asked for in the page's address.
{
  const context = await browser.newContext({ locale: "fr-FR" });
  const page = await context.newPage();
  await page.goto(pathToFileURL(pageFile).href + "?voix=1");
  await page.waitForSelector("body[data-ready=true]", { state: "attached" });
  await page.click(control("Button1"));
  const got = await heard(french, chrome, count, 4);
  count = french.said(chrome).length;
  check("?voix=1: the statement read by itself", got[0] === Lead && got[2] === "Ligne 1 :", JSON.stringify(got));
  await context.close();
}

// The reading mode asked for in a learning platform's launch data, under scorm-again's runtime.
{
  const runtimeScript = readFileSync(path.join(modules, "scorm-again", "dist", "scorm12.js"));
  const platform = `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Plateforme</title>
<script src="/scorm12.js"></script><script>
window.API = new Scorm12API({ logLevel: 5 });
window.API.cmi.launch_data = "exercices=5;voix=1";
</script></head><body><iframe src="/index.html" title="ALGEBRINO" width="1000" height="620"></iframe></body></html>`;
  const server = createServer((request, response) => {
    const body = request.url === "/scorm12.js" ? runtimeScript : request.url === "/index.html" ? readFileSync(pageFile) : platform;
    response.writeHead(200, { "Content-Type": request.url === "/scorm12.js" ? "text/javascript" : "text/html; charset=utf-8" });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const context = await browser.newContext({ locale: "fr-FR" });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  const frame = page.frameLocator("iframe");
  await frame.locator("body[data-ready=true]").waitFor({ state: "attached" });
  await frame.locator(control("Button1")).click();
  const got = await heard(french, chrome, count, 4);
  count = french.said(chrome).length;
  check("launch data voix=1: the statement read by itself", got[0] === Lead && got[2] === "Ligne 1 :", JSON.stringify(got));
  await context.close();
  server.close();
}

// espeak-ng says each utterance, at a speaking pace.
const utterances = [...new Set(french.said(chrome))];
const paces = utterances.map((text) => [text, Number(python("rendered", text))]);
const odd = paces.filter(([text, seconds]) => !(text.length / 40 <= seconds && seconds <= text.length / 5 + 0.5));
check(`espeak-ng renders all ${utterances.length} utterances at a speaking pace`, odd.length === 0, JSON.stringify(odd));

// The server stopped: every control still answers.
await french.stop();
{
  const { context, page } = await openPage(browser, pageFile, seed);
  await page.click(control("Button5"));
  await page.click(control("Button1"));
  await page.click(control("Button2"));
  check(
    "the speech server gone: the statement drawn, the row judged",
    (await page.textContent("#consigne")) !== "" && (await page.isVisible("#Image1")),
  );
  await context.close();
}
await browser.close();

// Other servers, each in a browser of its own: one that never answers, a voice that takes its
// time, one without a French voice.
for (const voice of ["hung", "slow", "english"]) {
  const server = await speechServer(voice, voice);
  const other = await launch(playwright, ["--enable-speech-dispatcher"], withVoice(server));
  const { context, page } = await openPage(other, pageFile, seed);
  await page.waitForTimeout(1000); // the voices come
  if (voice === "hung") {
    const started = Date.now();
    await page.click(control("Button5"));
    await page.click(control("Button1"));
    await page.click(control("Button2"));
    check(
      "a speech server that never answers: every control answers at once",
      (await page.textContent("#consigne")) !== "" && (await page.isVisible("#Image1")) && Date.now() - started < 3000,
      `${Date.now() - started} ms`,
    );
  } else if (voice === "slow") {
    await page.click(control("Button5"));
    await page.waitForTimeout(1000);
    await page.click(control("Button5"));
    await page.waitForTimeout(1000);
    const events = server.events().filter(([, who]) => who.includes(chrome));
    const says = events.map(([kind], i) => (kind === "say" ? i : -1)).filter((i) => i >= 0);
    check(
      "a second request cancels the first",
      says.length === 2 && events.slice(says[0] + 1, says[1]).some(([kind]) => kind === "cancel"),
      JSON.stringify(events),
    );
  } else {
    await page.click(control("Button5"));
    await page.waitForFunction(() => document.getElementById("conseil").textContent !== "", null, { timeout: 3000 }).catch(() => {});
    check(
      "no French voice: the owl says so, and nothing is read in another language",
      (await page.textContent("#conseil")) === NoFrenchVoice && (await page.isVisible("#Image1")) && server.said(chrome).length === 0,
      JSON.stringify([await page.textContent("#conseil"), server.events()]),
    );
  }
  await context.close();
  await other.close();
  await server.stop();
}

// Firefox ESR speaks through the same kind of server, by itself.
{
  const server = await speechServer("firefox", "espeak-ng");
  const firefox = await launchFirefox(playwright, withVoice(server));
  const page = await firefox.newPage();
  await page.goto(pathToFileURL(pageFile).href);
  await page.waitForSelector("body[data-ready=true]", { state: "attached" });
  await page.waitForTimeout(1000); // the voices come
  await page.click(control("Button5"));
  await heard(server, "firefox", 0, 1);
  await page.keyboard.press("Shift+F4");
  await heard(server, "firefox", 0, 3);
  await page.click(control("Button1"));
  const got = await heard(server, "firefox", 0, 5);
  check("Firefox ESR: Écouter, the reading mode, the statement", got[0] === NoStatement && same(got.slice(1, 3), ReadingOn) && got[3] === Lead, JSON.stringify(got));
  await firefox.close();
  await server.stop();
}
endChecks();
