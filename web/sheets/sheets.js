// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheets' page: the teacher's fields, the pages drawn as they will print, "Imprimer…". The
// sheets are taken from the fields, drawn, keyed, laid out and composed page by page by the
// rules (AlgebrinoSheets: the desktop program's C++), from the pupil's window description (FORM,
// written into the page when it is made); this script measures texts in the sheets' font for
// them and turns each page's items into elements, in millimetres.

"use strict";

(function () {
  const fields = document.getElementById("champs");
  const status = document.getElementById("etat");
  const pagesLine = document.getElementById("pages");
  const sheetsShown = document.getElementById("feuilles");
  const Font = '"ALGEBRINO Liberation Serif"'; // the sheets' Times New Roman, as on the desktop

  let rules = null;
  let C = null; // the rules' ranges, texts and styles
  let sheets = null; // the rules' sheets, laid out from the description

  // A text's width in millimetres in the sheets' font, as a printer lays it out.
  const canvas = document.createElement("canvas").getContext("2d");
  const fontOf = (points, bold, italic) => `${italic ? "italic " : ""}${bold ? "bold " : ""}${points}pt ${Font}`;
  function textWidth(text, points, bold, italic) {
    canvas.font = fontOf(points, bold, italic);
    return (canvas.measureText(text).width * 25.4) / 96;
  }
  const titleFits = (title) => sheets.TitleFits(title, textWidth);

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

  // What the fields hold, as typed: the rules take the numbers as the command line takes them.
  function request() {
    return {
      level: Number(field("niveau").value),
      exercises: field("nombre").value,
      versions: field("versions").value,
      number: field("numero").value,
      withKey: field("corrige").checked,
      twoSided: field("recto-verso").checked,
      title: field("titre").value,
    };
  }
  const Counted = { nombre: "Exercises", versions: "Versions", numero: "SheetNumber" }; // each field's count

  // One thing of a page, placed in millimetres from the printable area's top left. Its style is
  // set through the CSSOM, which the page's policy allows where it forbids style attributes.
  function part(className, x, y, w, h, more = "") {
    const e = document.createElement("div");
    e.className = className;
    e.style.cssText = `left:${mm(x)};top:${mm(y)};width:${mm(w)};height:${mm(h)};${more}`;
    return e;
  }

  // The elements of each kind of item, and how a text stands across its rectangle.
  const ClassOf = {
    title: "t titre",
    level: "t niveau",
    rule: "regle",
    heading: "t exercice",
    statement: "t consigne",
    symbol: "t symbole",
    box: "case",
    keyBox: "case t cle",
    footer: "t pied",
  };
  // A text's weight, slant and alignment across, as classes (sheets.css draws each).
  const Across = [" gauche", " centre", " droite"];
  const styleClasses = (flags) => (flags & 1 ? " gras" : "") + (flags & 2 ? " italique" : "") + Across[flags >> 2];

  // The pages the rules composed: each page's printable area on its sheet of paper.
  function pagesOf(made) {
    const classes = C.kinds.map((kind) => ClassOf[kind]);
    const items = made.items;
    const fragment = document.createDocumentFragment();
    for (const planned of made.pages) {
      const paper = document.createElement("div");
      paper.className = "feuille";
      const page = document.createElement("div");
      page.className = "page";
      paper.appendChild(page);
      fragment.appendChild(paper);
      if (planned.blank) {
        // The back of the page before, left blank; said so in the preview, printed empty.
        paper.classList.add("blanche");
        paper.setAttribute("aria-label", "Page blanche");
        continue;
      }
      for (let i = planned.first; i < planned.first + planned.count; ++i) {
        const at = 8 * i;
        const text = made.texts[items[at + 7]];
        let className = classes[items[at]];
        let more = "";
        if (text !== "") {
          className += styleClasses(items[at + 6]);
          more = `font-size:${Math.round(items[at + 5] * 100) / 100}pt`;
        }
        const e = part(className, items[at + 1], items[at + 2], items[at + 3], items[at + 4], more);
        if (text !== "") e.textContent = text;
        page.appendChild(e);
      }
    }
    return fragment;
  }

  // The preview, drawn once after the last change.
  let pending = null;
  let shownRequest = null; // the pages shown, as the rules made them; null when none may print
  // (The page's state for its tests and benchmarks: body's data-drawing, "pending" from a change
  // to the pages drawn, then "done".)
  function changed() {
    clearTimeout(pending);
    pending = setTimeout(refresh, C.RefreshDelay);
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
    const made = sheets.Refresh(request(), textWidth);
    // A refused value is said next to its field and to a screen reader, once each time it changes.
    for (const [id, count] of Object.entries(Counted)) {
      const refusal = made.refusals[count] ? sentence(made.refusals[count]) : "";
      if (refusal && refusal !== field(id + "-erreur").textContent) say(refusal);
      showRefusal(id, refusal);
    }
    if (Object.keys(made.refusals).length > 0) {
      shownRequest = null;
      sheetsShown.textContent = "";
      pagesLine.textContent = "Aperçu : aucune page tant qu'une valeur est refusée.";
      return;
    }
    if (made.error !== undefined) {
      shownRequest = null;
      sheetsShown.textContent = "";
      pagesLine.textContent =
        "Le corrigé de cette fiche serait refusé par le programme de l'élève : la fiche n'est pas faite. (" + made.error + ")";
      return;
    }
    // Every page's printable area and the outlines' width, said once for all of them.
    sheetsShown.style.setProperty("--largeur", mm(made.width));
    sheetsShown.style.setProperty("--hauteur", mm(made.height));
    sheetsShown.style.setProperty("--trait", mm(C.LineWidth));
    sheetsShown.replaceChildren(pagesOf(made));
    pagesLine.textContent = made.previewLine;
    shownRequest = made;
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
    sheets = new rules.SheetsPage(FORM.controls);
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
      const faces = C.styles.map((style) => fontOf(style.points, style.bold, style.italic));
      Promise.all(faces.map((face) => document.fonts.load(face))).then(start);
    },
  });
})();
