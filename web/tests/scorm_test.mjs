// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The SCORM 1.2 package, as a learning platform takes it and plays it:
// - the zip holds the manifest, the page, byte for byte the pupils' page, and the archive of the
//   source its notice names, byte for byte the one made beside the page; the manifest is
//   valid against the IMS content packaging 1.1.2 and ADL SCORM 1.2 schemas (xmllint), a
//   mangled copy is not, and it says what the platform reads of it;
// - under scorm-again's SCORM 1.2 runtime (the one a Moodle plugin uses), on a page served on
//   127.0.0.1 that holds the package's page in a frame, a pupil plays by role and name five
//   exercises at two levels, wrong rows and an exercise left half done among them, the right
//   answers from the desktop's reference model; the calls come in order, every value obeys the
//   rules a Moodle applies to what a package writes, every error code is 0, and the status,
//   score and interactions are what the test computes from what it played;
// - in a window the platform opened, the page finds the runtime there, reads the number of
//   exercises and the mastery score the platform gives it, and finishes once when the pupil
//   closes the window, where the browser fires no unload event (as Chrome is making the
//   default);
// - in a frame of another origin the page finds no runtime: it calls nothing, requests nothing,
//   keeps nothing, raises no error.
// The page taken out of the package is given to the page test too (CMake: page_scorm).
//
//   node scorm_test.mjs NODE_MODULES PACKAGE PAGE ORACLE OUTPUT_DIR

import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { check, control, endChecks, exerciseOf, launch, loadPlaywright, rightRows } from "./browser.mjs";

const [modules, packageFile, pageFile, oraclePath, outputDir] = process.argv.slice(2);
rmSync(outputDir, { recursive: true, force: true });
mkdirSync(outputDir, { recursive: true });

// The package's contents.
const entries = JSON.parse(
  execFileSync("python3", ["-c", "import json, sys, zipfile; print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))", packageFile], {
    encoding: "utf8",
  }),
);
const sourceArchive = /dans l'archive (\S+), faite avec ce fichier/.exec(readFileSync(pageFile, "utf8"));
check("the page's notice names the archive of its source", sourceArchive !== null);
const archiveName = sourceArchive ? sourceArchive[1] : "";
check(
  "the package holds exactly the manifest, the page and the archive of its source",
  JSON.stringify(entries.sort()) === JSON.stringify([archiveName, "imsmanifest.xml", "index.html"].sort()),
  entries.join(", "),
);
execFileSync("python3", ["-m", "zipfile", "-e", packageFile, outputDir]);
const packagedPage = path.join(outputDir, "index.html");
check("the packaged page is the pupils' page, byte for byte", readFileSync(packagedPage).equals(readFileSync(pageFile)));
check(
  "the packaged archive is the one made beside the page, byte for byte",
  archiveName !== "" && readFileSync(path.join(outputDir, archiveName)).equals(readFileSync(path.join(path.dirname(pageFile), archiveName))),
);

// The manifest against the schemas, which xmllint takes as one: a schema that imports both.
const schemas = path.resolve(modules, "..", "scorm12-schemas");
const bothSchemas = path.join(outputDir, "scorm12.xsd");
writeFileSync(
  bothSchemas,
  `<?xml version="1.0"?>
<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:algebrino:tests" elementFormDefault="qualified">
  <xsd:import namespace="http://www.imsproject.org/xsd/imscp_rootv1p1p2" schemaLocation="${path.join(schemas, "imscp_rootv1p1p2.xsd")}"/>
  <xsd:import namespace="http://www.adlnet.org/xsd/adlcp_rootv1p2" schemaLocation="${path.join(schemas, "adlcp_rootv1p2.xsd")}"/>
</xsd:schema>
`,
);
const manifestFile = path.join(outputDir, "imsmanifest.xml");
const validation = (file) => spawnSync("xmllint", ["--noout", "--schema", bothSchemas, file], { encoding: "utf8" });
const valid = validation(manifestFile);
check("the manifest is valid against the IMS CP 1.1.2 and ADL SCORM 1.2 schemas", valid.status === 0, valid.stderr);
const mangled = path.join(outputDir, "mangled.xml");
writeFileSync(mangled, readFileSync(manifestFile, "utf8").replace('adlcp:scormtype="sco"', 'adlcp:scormtype="scorm"'));
check("a manifest with a resource of no SCORM type is refused by the same check", validation(mangled).status !== 0);
const xpath = (expression) =>
  execFileSync("xmllint", ["--xpath", expression, manifestFile], { encoding: "utf8" }).trim();
const local = (name) => `*[local-name()='${name}']`;
check("the metadata say ADL SCORM 1.2", xpath(`string(//${local("metadata")}/${local("schema")})`) === "ADL SCORM" && xpath(`string(//${local("metadata")}/${local("schemaversion")})`) === "1.2");
check(
  "one organization, one item, one resource",
  xpath(`count(//${local("organization")})`) === "1" && xpath(`count(//${local("item")})`) === "1" && xpath(`count(//${local("resource")})`) === "1",
);
check("the item's title", xpath(`string(//${local("item")}/${local("title")})`) === "ALGEBRINO – développer et réduire");
check(
  "the resource is a SCO of web content: index.html",
  xpath(`string(//${local("resource")}/@type)`) === "webcontent" &&
    xpath(`string(//${local("resource")}/@*[local-name()='scormtype'])`) === "sco" &&
    xpath(`string(//${local("resource")}/@href)`) === "index.html",
);
check(
  "the resource lists every file of the package but the manifest",
  xpath(`count(//${local("resource")}/${local("file")})`) === "2" &&
    xpath(`string(//${local("resource")}/${local("file")}[1]/@href)`) === "index.html" &&
    xpath(`string(//${local("resource")}/${local("file")}[2]/@href)`) === archiveName,
);
check("the launch data ask for 5 exercises, and no mastery score", xpath(`string(//${local("datafromlms")})`) === "exercices=5" && xpath(`count(//${local("masteryscore")})`) === "0");
// A package made again by a teacher, as the README says: another count, a mastery score, the
// reading mode; its manifest valid still.
{
  const remade = path.join(outputDir, "remade");
  const zip = path.join(outputDir, "remade.zip");
  const maker = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "make_scorm.py");
  execFileSync("python3", [maker, "--page", pageFile, "--manifest", path.join(path.dirname(maker), "scorm", "imsmanifest.xml.in"), "--version", "1.0.0",
    "--source-archive", path.join(path.dirname(pageFile), archiveName), "--exercises", "10", "--mastery-score", "80", "--reading-mode", "--output", zip]);
  execFileSync("python3", ["-m", "zipfile", "-e", zip, remade]);
  const manifest = path.join(remade, "imsmanifest.xml");
  const read = (expression) => execFileSync("xmllint", ["--xpath", expression, manifest], { encoding: "utf8" }).trim();
  check(
    "a package made with --exercises 10 --mastery-score 80 --reading-mode says so in its manifest, valid",
    read(`string(//${local("datafromlms")})`) === "exercices=10;voix=1" && read(`string(//${local("masteryscore")})`) === "80" && validation(manifest).status === 0,
    read(`string(//${local("datafromlms")})`),
  );
}

// The platform's pages, on 127.0.0.1: the runtime, and the package's page under /package/. The
// runtime is scorm-again's, behind an object of the same calls that writes each call down, with
// the runtime's error code after it.
const runtimeScript = readFileSync(path.join(modules, "scorm-again", "dist", "scorm12.js"));
// `setup`: the platform's own script after its runtime is made (what it knows of the pupil from
// an earlier session, a runtime that behaves otherwise).
function platformPage(launchData, masteryScore, content, setup = "") {
  return `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Plateforme</title><link rel="icon" href="data:,">
<script src="/scorm12.js"></script>
<script>
const runtime = new Scorm12API({ logLevel: 5 });
runtime.cmi.launch_data = ${JSON.stringify(launchData)};
runtime.cmi.student_data.mastery_score = ${JSON.stringify(masteryScore)};
runtime.cmi.core.student_id = "eleve-4217";
runtime.cmi.core.student_name = "Dupont, Camille";
window.calls = [];
window.API = {};
for (const name of ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit", "LMSGetLastError", "LMSGetErrorString", "LMSGetDiagnostic"])
  window.API[name] = (...args) => {
    const result = runtime[name](...args);
    window.calls.push({ name, args, result: String(result), error: String(runtime.LMSGetLastError()) });
    return result;
  };
window.finalValues = () => runtime.renderCMIToJSONObject();
${setup}
</script></head><body>${content}</body></html>`;
}
const pages = new Map();
const requests = [];
const server = createServer((request, response) => {
  requests.push(request.headers.host + request.url);
  const url = new URL(request.url, "http://127.0.0.1");
  if (url.pathname === "/scorm12.js") {
    response.writeHead(200, { "Content-Type": "text/javascript" });
    response.end(runtimeScript);
  } else if (url.pathname === "/package/index.html") {
    // No unload event, as Chrome is making the default: a record finished on unload is lost.
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Permissions-Policy": "unload=()" });
    response.end(readFileSync(packagedPage));
  } else if (pages.has(url.pathname)) {
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
    response.end(pages.get(url.pathname));
  } else {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const port = server.address().port;
const Frame = '<iframe src="/package/index.html" title="ALGEBRINO" width="1000" height="620"></iframe>';
pages.set("/frame.html", platformPage("exercices=5", "", Frame));
pages.set("/opener.html", platformPage("exercices=2", "75", "<p>Plateforme</p>"));
pages.set("/foreign.html", platformPage("exercices=5", "", Frame.replace("/package/", `http://localhost:${port}/package/`)));
// The page two frames under the runtime, as some players nest it.
pages.set("/nested.html", platformPage("exercices=5", "", Frame.replace("/package/index.html", "/middle.html")));
pages.set("/middle.html", `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Lecteur</title></head><body>${Frame}</body></html>`);
// A runtime that refuses to open the session.
pages.set(
  "/refusing.html",
  platformPage("exercices=5", "", Frame, 'const open = window.API.LMSInitialize; window.API.LMSInitialize = (...a) => (open(...a), "false");'),
);
// A pupil who completed, or passed, the lesson in an earlier session.
const earlier = (status) => `runtime.loadFromJSON({ core: { lesson_status: "${status}" } });`;
pages.set("/completed.html", platformPage("exercices=1", "", Frame, earlier("completed")));
// A phone's frame: the board in its narrow arrangement, "Valider" laid out under its row.
pages.set("/narrow.html", platformPage("exercices=2", "", Frame.replace('width="1000" height="620"', 'width="390" height="844"')));
pages.set("/passed.html", platformPage("exercices=1", "75", Frame, earlier("passed")));

// What Moodle accepts of what a SCORM 1.2 package writes (its 1.2 data model's types and
// vocabularies, and the score's range): a list of what is wrong with each value written.
const Timespan = /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/;
const Decimal = /^-?\d{1,10}(\.\d+)?$/;
const Rules = [
  [/^cmi\.core\.lesson_status$/, (v) => ["passed", "completed", "failed", "incomplete", "browsed"].includes(v)],
  [/^cmi\.core\.score\.(raw|min|max)$/, (v) => Decimal.test(v) && Number(v) >= 0 && Number(v) <= 100],
  [/^cmi\.core\.session_time$/, (v) => Timespan.test(v)],
  [/^cmi\.interactions\.\d+\.id$/, (v) => /^[A-Za-z0-9_-]{1,255}$/.test(v)],
  [/^cmi\.interactions\.\d+\.type$/, (v) => ["true-false", "choice", "fill-in", "matching", "performance", "sequencing", "likert", "numeric"].includes(v)],
  [/^cmi\.interactions\.\d+\.student_response$/, (v) => v.length <= 255 && /^[\x20-\x7e]*$/.test(v)],
  [/^cmi\.interactions\.\d+\.result$/, (v) => ["correct", "wrong", "unanticipated", "neutral"].includes(v) || Decimal.test(v)],
  [/^cmi\.interactions\.\d+\.latency$/, (v) => Timespan.test(v)],
];
function platformProblems(calls) {
  const problems = [];
  let interactions = 0;
  for (const { name, args } of calls) {
    if (name === "LMSGetValue" && /student_(id|name)/.test(args[0])) problems.push("reads " + args[0]);
    if (name !== "LMSSetValue") continue;
    const [element, value] = args;
    const rule = Rules.find(([pattern]) => pattern.test(element));
    if (!rule) problems.push(`writes ${element}, which it has no reason to`);
    else if (typeof value !== "string" || !rule[1](value)) problems.push(`${element} = ${JSON.stringify(value)}`);
    const n = /^cmi\.interactions\.(\d+)\./.exec(element);
    if (n && Number(n[1]) > interactions) problems.push(`${element} before cmi.interactions.${interactions}`);
    if (n && Number(n[1]) === interactions && element.endsWith(".id")) interactions += 1;
  }
  return problems;
}

const playwright = await loadPlaywright(modules);
const browser = await launch(playwright);

// A pupil's play in `where` (a page or a frame): the level chosen, a new statement, its rows
// answered right from the reference model, the rows in `wrong` first answered wrong, and only
// the first `rows` rows answered (all of them without it). Returns what the platform is to be
// told of it.
async function play(where, level, wrong = [], rows = 4) {
  await where.locator(control("ComboBox1")).fill(String(level));
  await where.locator(control("Button1")).click();
  const statement = await where.locator("#consigne").textContent();
  const right = rightRows(oraclePath, 0, String(level), exerciseOf(statement));
  let firstRight = 0;
  for (const [index, answers] of right.slice(0, rows).entries()) {
    const row = index + 1;
    if (wrong.includes(row)) {
      for (const [box, text] of Object.entries(answers)) await where.locator(control("Edit" + box)).fill(text + "9");
      await where.locator(control("Button2")).click();
    } else {
      firstRight += 1;
    }
    for (const [box, text] of Object.entries(answers)) await where.locator(control("Edit" + box)).fill(text);
    await where.locator(control("Button2")).click();
  }
  const last = right[right.length - 1];
  return { level, statement, rows: right.length, firstRight, answer: Object.values(last).join(" "), wrong: wrong.length > 0 };
}
// Nothing kept in the browser: no cookie, nothing in any origin's storage or databases.
async function keepsNothing(context, what) {
  const kept = await context.storageState({ indexedDB: true });
  check(what, kept.cookies.length === 0 && kept.origins.length === 0, JSON.stringify(kept));
}
const ready = (frame) => frame.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 15000 });
function watch(page) {
  const problems = [];
  page.on("pageerror", (error) => problems.push("page error: " + error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push("console: " + message.text());
  });
  return problems;
}

try {
  // In a frame of the platform's page.
  {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1100, height: 700 } });
    const page = await context.newPage();
    const problems = watch(page);
    await page.goto(`http://127.0.0.1:${port}/frame.html`);
    const frame = page.frames().find((f) => f.url().endsWith("/package/index.html"));
    await ready(frame);
    const board = page.frameLocator("iframe");
    const played = [];
    played.push(await play(board, 1));
    played.push(await play(board, 1, [2]));
    played.push(await play(board, 3));
    await play(board, 3, [], 1); // left after row 1: "Nouvelle consigne" again
    played.push(await play(board, 3, [3]));
    played.push(await play(board, 3));
    await board.locator(control("Button4")).click();
    const calls = await page.evaluate(() => window.calls);
    const values = await page.evaluate(() => window.finalValues());
    writeFileSync(path.join(outputDir, "calls-frame.json"), JSON.stringify({ calls, values }, null, 1));

    const own = calls.filter((c) => c.name !== "LMSGetLastError");
    check("the session opened once, first", own[0]?.name === "LMSInitialize" && own.filter((c) => c.name === "LMSInitialize").length === 1);
    check("finished once, last, on « Quitter »", own[own.length - 1]?.name === "LMSFinish" && own.filter((c) => c.name === "LMSFinish").length === 1);
    const commits = own.map((c, i) => (c.name === "LMSCommit" ? i : -1)).filter((i) => i >= 0);
    const latencies = own.map((c, i) => (c.name === "LMSSetValue" && /^cmi\.interactions\.\d+\.latency$/.test(c.args[0]) ? i : -1)).filter((i) => i >= 0);
    check(
      "one commit after each finished exercise, none before",
      commits.length === 5 && latencies.length === 5 && latencies.every((at, k) => at < commits[k] && (k === 0 || commits[k - 1] < at)),
      JSON.stringify({ commits, latencies }),
    );
    const statuses = own.filter((c) => c.name === "LMSSetValue" && c.args[0] === "cmi.core.lesson_status").map((c) => c.args[1]);
    check("incomplete until the fifth exercise, then completed", JSON.stringify(statuses) === '["incomplete","completed"]', statuses.join(", "));
    check("every call is taken: each error code 0", calls.every((c) => c.error === "0"), JSON.stringify(calls.filter((c) => c.error !== "0")));
    const problemsSeen = platformProblems(calls);
    check("every value written is one Moodle takes", problemsSeen.length === 0, problemsSeen.join("; "));

    const rows = played.reduce((sum, p) => sum + p.rows, 0);
    const firstRight = played.reduce((sum, p) => sum + p.firstRight, 0);
    const score = String(Math.round((100 * firstRight) / rows));
    const core = values.cmi.core;
    check(`the score is ${score} (${firstRight} rows right at first out of ${rows}), out of 0 to 100`, core.score.raw === score && core.score.min === "0" && core.score.max === "100", JSON.stringify(core.score));
    check("the lesson is completed", core.lesson_status === "completed", core.lesson_status);
    check("a session time", Timespan.test(core.session_time ?? "") || Timespan.test(own.find((c) => c.args[0] === "cmi.core.session_time")?.args[1] ?? ""));
    const interactions = Object.values(values.cmi.interactions ?? {}).filter((i) => i && typeof i === "object" && "id" in i);
    check("one interaction per finished exercise", interactions.length === 5, String(interactions.length));
    played.forEach((p, k) => {
      const i = interactions[k] ?? {};
      check(
        `interaction ${k + 1}: level ${p.level}, « ${p.statement} », ${p.wrong ? "wrong" : "correct"}`,
        i.id === `exercice-${k + 1}-niveau-${p.level}` &&
          i.type === "fill-in" &&
          i.student_response === `${p.statement} = ${p.answer}` &&
          i.result === (p.wrong ? "wrong" : "correct") &&
          Timespan.test(i.latency),
        JSON.stringify(i),
      );
    });
    check("no page error, no console message", problems.length === 0, problems.join("; "));
    await keepsNothing(context, "nothing kept in the browser: the platform keeps the record");
    await context.close();
  }

  // In a window the platform opened, which the pupil closes.
  {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1100, height: 700 } });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/opener.html`);
    const [popup] = await Promise.all([context.waitForEvent("page"), page.evaluate(() => void window.open("/package/index.html", "algebrino"))]);
    const problems = watch(popup);
    await ready(popup.mainFrame());
    const first = await play(popup, 1, [1]);
    let statuses = () => page.evaluate(() => window.calls.filter((c) => c.name === "LMSSetValue" && c.args[0] === "cmi.core.lesson_status").map((c) => c.args[1]));
    check("one exercise of the two the platform asks: still incomplete", JSON.stringify(await statuses()) === '["incomplete"]');
    const second = await play(popup, 1);
    const score = Math.round((100 * (first.firstRight + second.firstRight)) / (first.rows + second.rows));
    check(`the second: passed, with ${score} against the mastery score 75`, score >= 75 && JSON.stringify(await statuses()) === '["incomplete","passed"]', JSON.stringify(await statuses()));
    check("not finished while the window is open", (await page.evaluate(() => window.calls.filter((c) => c.name === "LMSFinish").length)) === 0);
    await popup.close();
    await page.waitForFunction(() => window.calls.some((c) => c.name === "LMSFinish"), null, { timeout: 5000 }).catch(() => {});
    const calls = await page.evaluate(() => window.calls);
    writeFileSync(path.join(outputDir, "calls-window.json"), JSON.stringify(calls, null, 1));
    const own = calls.filter((c) => c.name !== "LMSGetLastError");
    check("the window closed: finished once, its session time written", own.filter((c) => c.name === "LMSFinish").length === 1 && own[own.length - 1].name === "LMSFinish" && own.some((c) => c.args[0] === "cmi.core.session_time"));
    check("every call taken there too", calls.every((c) => c.error === "0"));
    check("no page error there", problems.length === 0, problems.join("; "));
    await context.close();
  }

  // The protocol at its edges: the runtime two frames up; one that refuses the session; each
  // interaction's latency its own exercise's.
  {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1100, height: 700 } });
    const page = await context.newPage();
    const own = async () => (await page.evaluate(() => window.calls)).filter((c) => c.name !== "LMSGetLastError");
    const named = (calls, name) => calls.filter((c) => c.name === name);
    const statusesOf = (calls) => named(calls, "LMSSetValue").filter((c) => c.args[0] === "cmi.core.lesson_status").map((c) => c.args[1]);
    const open = async (where, frames) => {
      await page.goto(`http://127.0.0.1:${port}${where}`);
      await ready(page.frames().find((f) => f.url().endsWith("/package/index.html")));
      let board = page.frameLocator("iframe");
      for (let i = 1; i < frames; ++i) board = board.frameLocator("iframe");
      return board;
    };

    let board = await open("/nested.html", 2);
    await play(board, 1);
    let calls = await own();
    check(
      "two frames under the runtime: the session opened, the exercise recorded",
      named(calls, "LMSInitialize").length === 1 && calls.some((c) => c.args[0] === "cmi.interactions.0.id") && named(calls, "LMSCommit").length === 1,
      JSON.stringify(calls.map((c) => c.name)),
    );

    board = await open("/refusing.html", 1);
    await play(board, 1);
    await board.locator(control("Button4")).click();
    calls = await own();
    check("a runtime that refuses the session is asked nothing more", calls.length === 1 && calls[0].name === "LMSInitialize", JSON.stringify(calls));

    board = await open("/frame.html", 1);
    const timed = async (level) => {
      const started = Date.now();
      const played = await play(board, level);
      return { played, seconds: (Date.now() - started) / 1000 };
    };
    const first = await timed(1);
    await page.waitForTimeout(2500); // the pupil thinks before the next one
    const second = await timed(1);
    calls = await own();
    const latency = (k) => {
      const value = calls.find((c) => c.args[0] === `cmi.interactions.${k}.latency`)?.args[1] ?? "";
      const [h, m, s] = value.split(":").map(Number);
      return h * 3600 + m * 60 + s;
    };
    check(
      `each latency its exercise's (${latency(0)} s for ${first.seconds} s, ${latency(1)} s for ${second.seconds} s)`,
      [first, second].every((e, k) => latency(k) <= e.seconds + 0.3 && latency(k) >= e.seconds - 1.5),
      JSON.stringify(calls.filter((c) => /latency/.test(c.args[0] ?? ""))),
    );
    await context.close();
  }

  // "Quitter" in a frame, where the board starts again, then more exercises, then the frame's page
  // leaving: the session opened once, finished once, nothing written or committed once finished.
  {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1100, height: 700 } });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/frame.html`);
    await ready(page.frames().find((f) => f.url().endsWith("/package/index.html")));
    const board = page.frameLocator("iframe");
    await play(board, 1);
    await board.locator(control("Button4")).click();
    await page.waitForTimeout(300); // the board starts again
    await ready(page.frames().find((f) => f.url().endsWith("/package/index.html")));
    await play(board, 1);
    // The frame's page goes (its pagehide), the platform's stays to be read.
    await page.evaluate(() => (document.querySelector("iframe").src = "about:blank"));
    await page.waitForTimeout(500);
    const calls = (await page.evaluate(() => window.calls)).filter((c) => c.name !== "LMSGetLastError");
    const finishedAt = calls.findIndex((c) => c.name === "LMSFinish");
    check(
      "after « Quitter »: no second session, nothing written or committed, finished once",
      calls.filter((c) => c.name === "LMSInitialize").length === 1 &&
        calls.filter((c) => c.name === "LMSFinish").length === 1 &&
        finishedAt >= 0 &&
        calls.slice(finishedAt + 1).length === 0,
      JSON.stringify(calls.slice(Math.max(0, finishedAt - 1)).map((c) => [c.name, c.args[0]])),
    );
    check("every call taken", (await page.evaluate(() => window.calls)).every((c) => c.error === "0"));
    await context.close();
  }

  // The record is the rules' verdicts, whatever the layout: in a phone's frame, the same figures.
  {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 500, height: 900 } });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/narrow.html`);
    const frame = page.frames().find((f) => f.url().endsWith("/package/index.html"));
    await ready(frame);
    check("the phone's frame shows the narrow arrangement", await frame.evaluate(() => document.documentElement.classList.contains("narrow")));
    const board = page.frameLocator("iframe");
    const played = [await play(board, 3, [2]), await play(board, 2)];
    const values = await page.evaluate(() => window.finalValues());
    const interactions = Object.values(values.cmi.interactions ?? {}).filter((i) => i && typeof i === "object" && "id" in i);
    const rows = played.reduce((sum, p) => sum + p.rows, 0);
    const firstRight = played.reduce((sum, p) => sum + p.firstRight, 0);
    check(
      "in a phone's frame: the same record, each row judged as the rules judged it",
      values.cmi.core.lesson_status === "completed" &&
        values.cmi.core.score.raw === String(Math.round((100 * firstRight) / rows)) &&
        interactions.length === 2 &&
        interactions.every((i, k) => i.result === (played[k].wrong ? "wrong" : "correct") && i.student_response === `${played[k].statement} = ${played[k].answer}`),
      JSON.stringify({ core: values.cmi.core, interactions }),
    );
    await context.close();
  }

  // A lesson completed, or passed, in an earlier session stays so, whatever this one scores.
  for (const [where, status] of [
    ["/completed.html", "completed"],
    ["/passed.html", "passed"],
  ]) {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1100, height: 700 } });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}${where}`);
    await ready(page.frames().find((f) => f.url().endsWith("/package/index.html")));
    const board = page.frameLocator("iframe");
    await play(board, 3, [1, 2, 3, 4]); // every row wrong at first: a score under any mastery
    await board.locator(control("Button4")).click();
    await page.waitForFunction(() => window.calls.some((c) => c.name === "LMSFinish"), null, { timeout: 5000 }).catch(() => {});
    const calls = await page.evaluate(() => window.calls);
    const written = calls.filter((c) => c.name === "LMSSetValue" && c.args[0] === "cmi.core.lesson_status").map((c) => c.args[1]);
    const values = await page.evaluate(() => window.finalValues());
    check(
      `a lesson already ${status} is left ${status}`,
      written.length === 0 && values.cmi.core.lesson_status === status && calls.some((c) => c.args[0] === "cmi.core.score.raw"),
      JSON.stringify({ written, status: values.cmi.core.lesson_status }),
    );
    await context.close();
  }

  // In a frame of another origin: no runtime found, nothing done.
  {
    const context = await browser.newContext({ locale: "fr-FR", viewport: { width: 1100, height: 700 } });
    const page = await context.newPage();
    const problems = watch(page);
    requests.length = 0;
    const browserRequests = [];
    page.on("request", (request) => browserRequests.push(request.url()));
    await page.goto(`http://127.0.0.1:${port}/foreign.html`);
    const frame = page.frames().find((f) => f.url().endsWith("/package/index.html"));
    await ready(frame);
    const board = page.frameLocator("iframe");
    await play(board, 1);
    await board.locator(control("Button4")).click();
    const calls = await page.evaluate(() => window.calls);
    check("a frame of another origin calls no runtime", calls.length === 0, JSON.stringify(calls));
    const expected = [`http://127.0.0.1:${port}/foreign.html`, `http://127.0.0.1:${port}/scorm12.js`, `http://localhost:${port}/package/index.html`];
    check("and requests nothing but itself", JSON.stringify(browserRequests) === JSON.stringify(expected), browserRequests.join(", "));
    await keepsNothing(context, "and keeps nothing");
    check("and raises no error", problems.length === 0, problems.join("; "));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
endChecks();
