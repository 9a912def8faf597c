// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheets' page: the teacher's fields, the pages drawn as they will print, "Imprimer…". The
// sheets are drawn, keyed and laid out by the rules (AlgebrinoSheets: the desktop program's
// C++), from the pupil's window description (FORM, written into the page when it is made); this
// script only puts what they say into the page, in millimetres.

"use strict";

(function () {
  const fields = document.getElementById("champs");
  const status = document.getElementById("etat");
  const pagesLine = document.getElementById("pages");
  const sheetsShown = document.getElementById("feuilles");
  const Font = '"ALGEBRINO Liberation Serif"'; // the sheets' Times New Roman, as on the desktop
  const RefreshDelay = 120; // ms after the last change, as the desktop's window waits

  let rules = null;
  let C = null; // the rules' sizes, ranges and texts
  let rows = null; // the rows in millimetres
  // A4 and Letter hold as many exercises on a page: the pages are planned for the shorter of the
  // two, so that they print whole on either.
  let printable = 0;

  // A text's width in millimetres in the sheets' font, as a printer lays it out.
  const canvas = document.createElement("canvas").getContext("2d");
  const widths = new Map();
  function textWidth(text, font) {
    const key = font + "\n" + text;
    if (!widths.has(key)) {
      canvas.font = font;
      widths.set(key, (canvas.measureText(text).width * 25.4) / 96);
    }
    return widths.get(key);
  }
  const titleFont = () => `bold ${C.TitlePoints}pt ${Font}`;
  const levelFont = () => `${C.LevelPoints}pt ${Font}`;

  // Whether a title fits the title line of every page: the key's " — corrigé" and the widest
  // level and number beside it.
  function titleFits(title) {
    const widest = rules.LevelAndNumber(4, C.MaxSheetNumber);
    return textWidth(rules.TitleLine(title, true), titleFont()) <= C.RowsWidth - textWidth(widest, levelFont()) - C.TitleGap;
  }

  const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
  const mm = (n) => Math.round(n * 1000) / 1000 + "mm";
  // A sentence as the page says it: its capital and its full stop.
  const sentence = (text) => text.charAt(0).toUpperCase() + text.slice(1) + (/[.!?]$/.test(text) ? "" : ".");

  // The fields, each with its label and its access key (after "&" in the rules' labels).
  function labelled(text, id) {
    const at = text.indexOf("&");
    const key = text.charAt(at + 1);
    const shown = escape(text.slice(0, at)) + "<u>" + escape(key) + "</u>" + escape(text.slice(at + 2));
    return { html: shown, key: key.toLowerCase(), id };
  }
  function build() {
    const L = C.labels;
    const rowOf = (label, control, extra = "") =>
      `<div class="champ"><label for="${label.id}">${label.html}</label>${control}${extra}<p class="erreur" id="${label.id}-erreur" hidden></p></div>`;
    const number = (label, value, described = "") =>
      rowOf(label, `<input id="${label.id}" type="text" inputmode="numeric" autocomplete="off" spellcheck="false" size="8" accesskey="${label.key}" value="${value}" aria-describedby="${label.id}-erreur${described}">`);
    const level = labelled(L.Level, "niveau");
    const exercises = labelled(L.Exercises, "nombre");
    const versions = labelled(L.Versions, "versions");
    const key = labelled(L.WithKey, "corrige");
    const twoSided = labelled(L.TwoSided, "recto-verso");
    const title = labelled(L.Title, "titre");
    const sheet = labelled(L.Number, "numero");
    const newNumber = labelled(L.NewNumber, "nouveau-numero");
    const print = labelled(L.Print, "imprimer");
    fields.innerHTML =
      rowOf(level, `<select id="niveau" accesskey="${level.key}">${[1, 2, 3, 4].map((n) => `<option>${n}</option>`).join("")}</select>`) +
      number(exercises, C.DefaultExercises) +
      number(versions, C.MinVersions, " versions-aide") +
      `<p class="aide-champ" id="versions-aide">${escape(L.VersionsDescription)}.</p>` +
      `<div class="champ coche"><input id="corrige" type="checkbox" accesskey="${key.key}"><label for="corrige">${key.html}</label></div>` +
      `<div class="champ coche"><input id="recto-verso" type="checkbox" accesskey="${twoSided.key}" aria-describedby="recto-verso-aide"><label for="recto-verso">${twoSided.html}</label></div>` +
      `<p class="aide-champ" id="recto-verso-aide">${escape(L.TwoSidedDescription)}. Cochez-la si l'imprimante imprime recto verso : la page ne le sait pas de son dialogue d'impression.</p>` +
      rowOf(title, `<input id="titre" type="text" autocomplete="off" accesskey="${title.key}" value="${escape(C.DefaultTitle)}" aria-describedby="titre-erreur">`) +
      rowOf(
        sheet,
        `<input id="numero" type="text" inputmode="numeric" autocomplete="off" spellcheck="false" size="8" accesskey="${sheet.key}" aria-describedby="numero-erreur">`,
        ` <button type="button" id="nouveau-numero" accesskey="${newNumber.key}">${newNumber.html}</button>`,
      ) +
      `<div class="boutons"><button type="button" id="imprimer" accesskey="${print.key}">${print.html}</button></div>`;
  }

  const field = (id) => document.getElementById(id);
  function showRefusal(id, message) {
    const e = field(id);
    const note = field(id + "-erreur");
    if (message) {
      e.setAttribute("aria-invalid", "true");
      note.textContent = message;
      note.hidden = false;
    } else {
      e.removeAttribute("aria-invalid");
      note.textContent = "";
      note.hidden = true;
    }
  }
  function say(text) {
    // A message said again is said again: the status is emptied first.
    status.textContent = "";
    setTimeout(() => (status.textContent = text), 50);
  }

  // The request the fields make, with a refusal for each field whose value is refused: the
  // numbers taken as the command line takes them.
  function request() {
    const refusals = {};
    const take = (id, count) => {
      const taken = rules.TakeCount(count, field(id).value);
      if (taken.value === null) refusals[id] = taken.refusal;
      return taken.value;
    };
    const exercises = take("nombre", "Exercises");
    const versions = take("versions", "Versions");
    const number = take("numero", "SheetNumber");
    if (number !== null && versions !== null && number > rules.HighestFirstNumber(versions))
      refusals.numero = rules.FirstNumberRefusal(versions, number);
    return {
      level: Number(field("niveau").value),
      exercises,
      versions,
      number,
      withKey: field("corrige").checked,
      twoSided: field("recto-verso").checked,
      title: field("titre").value,
      refusals,
    };
  }

  // One thing of a page, placed in millimetres from the printable area's top left. Its style is
  // set through the CSSOM, which the page's policy allows where it forbids style attributes.
  function part(className, x, y, w, h, text = null, more = "") {
    const e = document.createElement("div");
    e.className = className;
    e.style.cssText = `left:${mm(x)};top:${mm(y)};width:${mm(w)};height:${mm(h)};${more}`;
    if (text !== null) e.textContent = text;
    return e;
  }

  // The pages of a request: each page's printable area on its sheet of paper.
  function pagesOf(r, versions) {
    const plan = rules.Pages(
      versions.map(() => ({ level: r.level, exercises: r.exercises })),
      r.withKey,
      printable,
      rows,
      r.twoSided,
    );
    const two = r.level >= 3;
    const block = rows.blockHeights[r.level - 1];
    const made = document.createDocumentFragment();
    for (const planned of plan) {
      const version = versions[planned.version];
      const level = rules.LevelAndNumber(r.level, version.number);
      const levelWidth = textWidth(level, levelFont());
      const paper = document.createElement("div");
      paper.className = "feuille";
      const page = document.createElement("div");
      page.className = "page";
      page.style.height = mm(printable);
      paper.appendChild(page);
      made.appendChild(paper);
      if (planned.blank) {
        // The back of the page before, left blank; said so in the preview, printed empty.
        paper.classList.add("blanche");
        paper.setAttribute("aria-label", "Page blanche");
        continue;
      }
      page.append(
        part("t titre", 0, 0, C.RowsWidth - levelWidth - C.TitleGap, C.HeaderHeight - 4, rules.TitleLine(r.title, planned.key), `font-size:${C.TitlePoints}pt`),
        part("t niveau", C.RowsWidth - levelWidth - 1, 0, levelWidth + 1, C.HeaderHeight - 4, level, `font-size:${C.LevelPoints}pt`),
        part("regle", 0, C.HeaderHeight - 3, C.RowsWidth, 0),
      );
      planned.exercises.forEach((index, k) => {
        const top = C.HeaderHeight + k * block;
        const exercise = version.exercises[index];
        page.append(
          part("t exercice", 0, top, C.HeadingWidth, C.HeadingHeight, rules.ExerciseHeading(index), `font-size:${C.HeadingPoints}pt`),
          part("t consigne", C.StatementLeft, top, C.RowsWidth - C.StatementLeft, C.HeadingHeight, exercise.statement, `font-size:${C.StatementPoints}pt`),
        );
        for (let row = 0; row < (two ? 4 : 2); ++row) {
          const rowTop = top + C.HeadingHeight + row * rows.pitch;
          for (const item of rows.rows[row]) {
            if (item.twoProductsOnly && !two) continue;
            const at = [item.x, rowTop + item.y, item.width, item.height];
            if (item.box === 0) {
              page.appendChild(part("t symbole", ...at, item.symbol, `font-size:${item.points}pt`));
            } else if (!planned.key) {
              page.appendChild(part("case", ...at));
            } else {
              // The key's text fits its box: its font made smaller where it would not.
              const text = exercise.key[item.box];
              const needed = textWidth(text, `italic ${C.KeyPoints}pt ${Font}`);
              const room = item.width - C.KeyRoom;
              const size = needed > room ? (C.KeyPoints * room) / needed : C.KeyPoints;
              page.appendChild(part("case t cle", ...at, text, `font-size:${Math.round(size * 100) / 100}pt`));
            }
          }
        }
      });
      page.appendChild(part("t pied", 0, printable - C.FooterHeight + 2, C.RowsWidth, C.FooterHeight - 2, planned.footer, `font-size:${C.FooterPoints}pt`));
    }
    return {
      pages: made,
      count: plan.length,
      keyPages: plan.filter((p) => p.key && !p.blank).length,
      blankPages: plan.filter((p) => p.blank).length,
    };
  }

  // The preview, drawn once after the last change.
  let pending = null;
  let shownRequest = null; // the request the pages shown were drawn for; null when none may print
  // (The page's state for its tests and benchmarks: body's data-drawing, "pending" from a change
  // to the pages drawn, then "done".)
  function changed() {
    clearTimeout(pending);
    pending = setTimeout(refresh, RefreshDelay);
    document.body.dataset.drawing = "pending";
  }
  function refresh() {
    clearTimeout(pending);
    pending = null;
    performance.mark("sheets-refresh"); // the wait after a change is over (bench/sheets.mjs)
    draw();
    document.body.dataset.drawing = "done";
  }
  function draw() {
    const r = request();
    // A refused value is said next to its field and to a screen reader, once each time it changes.
    for (const id of ["nombre", "versions", "numero"]) {
      const refusal = r.refusals[id] ? sentence(r.refusals[id]) : "";
      if (refusal && refusal !== field(id + "-erreur").textContent) say(refusal);
      showRefusal(id, refusal);
    }
    const refused = Object.keys(r.refusals);
    if (refused.length > 0) {
      shownRequest = null;
      sheetsShown.textContent = "";
      pagesLine.textContent = "Aperçu : aucune page tant qu'une valeur est refusée.";
      return;
    }
    const versions = rules.Versions(r.level, r.exercises, r.number, r.versions);
    if (versions.error) {
      shownRequest = null;
      sheetsShown.textContent = "";
      pagesLine.textContent =
        "Le corrigé de cette fiche serait refusé par le programme de l'élève : la fiche n'est pas faite. (" + versions.error + ")";
      return;
    }
    const made = pagesOf(r, versions);
    sheetsShown.replaceChildren(made.pages);
    pagesLine.textContent = rules.PreviewLine(made.count, made.keyPages, made.blankPages);
    shownRequest = r;
  }

  // A refused title is not taken: the keystroke or the paste is undone, and the page says why.
  let acceptedTitle = "";
  function titleTyped() {
    const e = field("titre");
    if (titleFits(e.value)) {
      acceptedTitle = e.value;
      showRefusal("titre", "");
      changed();
      return;
    }
    const caret = Math.max(0, (e.selectionStart ?? e.value.length) - (e.value.length - acceptedTitle.length));
    e.value = acceptedTitle;
    e.setSelectionRange(caret, caret);
    if (field("titre-erreur").textContent !== C.TitleTooLong) say(C.TitleTooLong);
    showRefusal("titre", C.TitleTooLong);
  }

  function newNumber() {
    const versions = rules.TakeCount("Versions", field("versions").value).value ?? C.MinVersions;
    const highest = rules.HighestFirstNumber(versions);
    const draw = new Uint32Array(1);
    crypto.getRandomValues(draw);
    field("numero").value = String(C.MinSheetNumber + (draw[0] % (highest - C.MinSheetNumber + 1)));
    changed();
  }

  function print() {
    if (pending !== null) refresh();
    if (!shownRequest) {
      const first = ["nombre", "versions", "numero"].find((id) => field(id).getAttribute("aria-invalid") === "true");
      if (first) {
        field(first).focus();
        say("La fiche n'est pas imprimée : " + field(first + "-erreur").textContent);
      } else {
        say(pagesLine.textContent); // the key refused: the sheet is not made
      }
      return;
    }
    window.print();
  }

  function start() {
    rows = rules.Rows(FORM.controls);
    printable = Math.min(297, 279.4) - 2 * C.Margin;
    build();
    acceptedTitle = field("titre").value;
    for (const id of ["niveau", "corrige", "recto-verso"]) field(id).addEventListener("change", changed);
    for (const id of ["nombre", "versions", "numero"]) field(id).addEventListener("input", changed);
    field("titre").addEventListener("input", titleTyped);
    field("nouveau-numero").addEventListener("click", newNumber);
    field("imprimer").addEventListener("click", print);
    // Printed from the browser's menu too: the pages of the fields as they are.
    window.addEventListener("beforeprint", () => {
      if (pending !== null) refresh();
    });
    newNumber();
    refresh();
    document.body.dataset.ready = "true";
    performance.mark("sheets-ready");
  }

  if (typeof WebAssembly !== "object") {
    status.textContent =
      "Cette page ne peut pas fonctionner dans ce navigateur : elle a besoin de WebAssembly, que ce navigateur n'a pas " +
      "ou qu'un réglage de sécurité a désactivé. Ouvrez-la dans un autre navigateur, ou sans ce réglage.";
    document.body.dataset.ready = "unavailable";
    return;
  }
  AlgebrinoSheets({
    onRuntimeInitialized() {
      rules = this;
      C = rules.Constants();
      // The widths are measured in the sheets' own font: once it is there.
      const faces = [titleFont(), levelFont(), `italic ${C.KeyPoints}pt ${Font}`, `bold ${C.HeadingPoints}pt ${Font}`];
      Promise.all(faces.map((face) => document.fonts.load(face))).then(start);
    },
  });
})();
