// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's board, started by the opening (opening.js) once the first frame is painted: the
// controls of the window description, written into the page and laid out for that frame by the
// opening and the page's style, arranged (arrangement.js) and bound to what they do (controls.js),
// what was pressed before handed to them; then, once the board is painted with its fonts, the rest
// of the page's script run (what the rules' window needs: its view, view.js, the live regions, the
// record, the voice, the warm-up) and the rules compiled and their window made on the controls'
// view. What the pupil does is handed to the rules: clicks, taps and gestures (gestures.js),
// typing (typing.js), keys; a press that comes before the rules are ready is held, and carried out
// once they are. The learning platform's record is fed with the rules' verdicts
// (learning_record.js); reading aloud (voice.js); the rules warmed up (warm_up.js). FORM and the
// files named before this one are in the same script; the rest of the page's script and the rules'
// (AlgebrinoRules) come after it, as text, in the order the page is made with (make_page.py).

"use strict";

(function (app) {
  const board = document.getElementById("board");
  let rules = null;
  let layout = null; // the board's arrangement in the browser's window
  let record = null; // the learning platform's record, where one opened the page
  let voice = null; // the page's voice, once the rules are there
  const readingAsked = /(?:^|[?&#;])voix=1(?:$|[&;#])/.test(location.search + location.hash);

  // The board as the page opened it, kept to make it again ("Quitter" where the page cannot
  // close) and for the warm-up's board that nobody sees.
  // (What the pupil typed before this script ran is not kept: each box as the page has it.)
  const pristine = board.cloneNode(true);
  for (const e of pristine.querySelectorAll("input")) e.value = e.defaultValue;
  let form = null; // the rules' window
  let controls = new Map(); // name -> element
  let shown = null; // the view of the controls shown
  const held = []; // what the pupil pressed before the rules were ready, in order

  function seed() {
    const value = new Uint32Array(1);
    crypto.getRandomValues(value);
    return value[0];
  }

  // A handler of the rules' window, once it is there (held until then); the board arranged
  // again after it.
  function call(handler) {
    if (!form) {
      held.push(handler);
      return;
    }
    try {
      shown.run(() => handler(form));
    } finally {
      if (layout.narrow) layout.arrange();
    }
  }

  // What the boxes of a row hold, as typed, those shown one after the other.
  function rowText(row) {
    return FORM.boardMap.boxes
      .filter((box) => box.row === row && shown.view.Visible(box.name))
      .map((box) => shown.view.Text(box.name))
      .join(" ");
  }

  // What the learning platform records of what a handler did: a new exercise, a row judged.
  function recorded(done) {
    if (done.drawn) record.exercise(form.ExerciseLevel(), shown.view.Caption("consigne"));
    const verdict = done.verdict;
    if (verdict) record.validated(verdict.row, verdict.right, verdict.finished, verdict.finished ? rowText(verdict.row) : "");
  }

  // A control's events bound to what the window description says they do (controls.js).
  function bind(name, e) {
    const press = (event) => {
      const handler = app.Controls.handler(name, event);
      return handler && ((f) => recorded(handler(f)));
    };
    const click = press("OnClick");
    if (click)
      e.addEventListener("click", () => {
        if (!app.Gestures.endsLongPress(e)) call(click);
      });
    // "Écouter" and the owl: a right click or a long press turns the reading mode on or off.
    if (name === "Button5" || name === "Image1") app.Gestures.watchLongPress(e, () => call((f) => f.ToggleReadingMode()));
    const change = press("OnChange");
    if (change) e.addEventListener("input", () => call(change));
    // A box's hint comes with a double-click, a double-tap and F1.
    const doubleClick = press("OnDblClick");
    if (doubleClick) {
      e.addEventListener("dblclick", () => {
        if (app.Gestures.lastPointer() !== "touch") call(doubleClick);
      });
      app.Gestures.watchDoubleTap(e, () => call(doubleClick));
    }
    const help = press("OnHelp");
    if (help)
      e.addEventListener("keydown", (event) => {
        if (event.key === "F1") {
          event.preventDefault();
          call(help);
        }
      });
    if (name.startsWith("Edit")) app.Typing.watch(e);
    if (e.tagName === "BUTTON") {
      // No button is the window's default: Enter presses nothing; Space presses the button.
      e.addEventListener("keydown", (event) => {
        if (event.key === "Enter") event.preventDefault();
      });
    }
  }

  // The board's controls: those the page opened with, or a new copy of them (fresh, as when the
  // program starts); the bubble's texts, which the form lays over its picture, said so to the
  // style.
  function adoptBoard(fresh) {
    if (fresh) board.replaceChildren(...pristine.cloneNode(true).childNodes);
    controls = app.Controls.adopt(board);
    if (fresh) for (const c of FORM.controls) app.Controls.placeAsForm(c, controls.get(c.name), layout.narrow);
    for (const name of layout.structure.bubbleTexts) controls.get(name).classList.add("on-picture");
  }
  // The board's controls bound to what they do.
  function bindControls() {
    layout.unwatchAll();
    for (const [name, e] of controls) bind(name, e);
    for (const e of controls.values()) if (e.tagName !== "INPUT") layout.watch(e);
  }

  // The rules' window on the board, as when the program starts.
  function startRules() {
    if (form) form.delete();
    form = null;
    app.Announcer.clear();
    shown = app.View.create(controls, {
      // A device without a French voice: the owl says so, once the handler has returned.
      speak: (text, asked) =>
        voice.speak(text, () => {
          if (asked) setTimeout(() => call((f) => f.VoiceUnavailable()), 0);
        }),
      announce: app.Announcer.announce,
      showError: app.ErrorBox.show,
      // "Quitter": the learning platform's record finished. A page can close only a window a
      // script opened; elsewhere the board goes back to what it was when the page was opened.
      close: () => {
        record.finish();
        window.close();
        setTimeout(restart, 0);
      },
      narrow: () => layout.narrow,
      settled: () => {
        if (layout.narrow) layout.arrange();
      },
    });
    form = new rules.Window(shown.view, seed());
    // The reading mode from the start, where the pupil's link (algebrino.html?voix=1) or the
    // learning platform's launch data (voix=1) asks for it.
    if (readingAsked || record.readingMode) form.SetReadingMode(true);
  }

  function restart() {
    adoptBoard(true);
    bindControls();
    startRules();
    layout.arrange();
    focusFirst();
  }

  // As in a window that opens, the first control in the tab order has the focus (opening.js);
  // and when the browser's window comes back with nothing of the board focused, it has it again.
  const focusFirst = app.Opening.focusFirst;
  // A pupil who goes elsewhere before a box takes the focus keeps the focus where they went; a
  // key pressed before goes into the box, as in the window, however fast it comes.
  document.addEventListener("pointerdown", () => shown && shown.dropFocus(), true);
  document.addEventListener("keydown", () => shown && shown.focusNow(), true);
  document.addEventListener("focusin", (event) => shown && shown.dropFocus(event.target));
  function nothingFocused() {
    return !document.activeElement || document.activeElement === document.body;
  }
  window.addEventListener("focus", () => {
    if (form && nothingFocused()) focusFirst();
  });

  document.addEventListener("keydown", (event) => {
    const errorOpen = app.ErrorBox.isOpen();
    if (event.key === "F2" && !errorOpen) {
      event.preventDefault();
      call((f) => f.RepeatStatement());
    } else if (event.key === "F4" && !errorOpen && !event.altKey && !event.ctrlKey && !event.metaKey) {
      // F4 is "Écouter"; Shift+F4 turns the reading mode on or off.
      event.preventDefault();
      call((f) => (event.shiftKey ? f.ToggleReadingMode() : f.Listen()));
    } else if (event.key === "F1") {
      event.preventDefault(); // the browser's own help is not the program's
    } else if ((event.key === "Tab" || event.keyCode === 9) && form && !errorOpen && nothingFocused()) {
      // The control that had the focus has gone ("Valider" after the last row): as in the
      // window, Tab leads back to the first control and Shift+Tab to the last, where the
      // browser would go on from the place of the one gone, out of the board. (WebKitGTK names
      // Shift+Tab's key "Unidentified", its key code that of Tab.)
      event.preventDefault();
      const tabbed = [...board.querySelectorAll("button, input")].filter((e) => !e.hidden);
      tabbed[event.shiftKey ? tabbed.length - 1 : 0].focus();
    }
  });
  // An on-screen keyboard that covers the focused box: the box is brought above it.
  if (window.visualViewport)
    window.visualViewport.addEventListener("resize", () => {
      const e = document.activeElement;
      if (e && board.contains(e)) e.scrollIntoView({ block: "nearest", inline: "nearest" });
    });

  // Where the rules cannot run, the board's place says why, in French.
  function unavailable(message) {
    document.documentElement.classList.add("unavailable");
    board.textContent = "";
    const text = document.createElement("p");
    text.className = "unavailable";
    text.textContent = message;
    board.appendChild(text);
    document.body.dataset.ready = "unavailable";
  }

  // The rules there: their window on the board, what was pressed meanwhile carried out.
  function rulesReady() {
    record = app.LearningRecord.open();
    voice = app.Voice.open();
    startRules();
    layout.arrange();
    board.removeAttribute("aria-busy");
    document.body.dataset.ready = "true";
    performance.mark("board-ready"); // how long the page takes to open (bench/web.mjs)
    // What the pupil pressed meanwhile, carried out in order.
    for (const handler of held.splice(0)) call(handler);
    app.WarmUp.oncePainted(rules, pristine);
  }
  if (typeof WebAssembly !== "object") {
    unavailable(
      "ALGEBRINO ne peut pas fonctionner dans ce navigateur : il a besoin de WebAssembly, que ce navigateur " +
        "n'a pas ou qu'un réglage de sécurité a désactivé (comme le mode Isolement sur iPhone et iPad). " +
        "Ouvrez cette page dans un autre navigateur, ou sans ce réglage.",
    );
  } else {
    // The board painted by the parser (scaled by the opening, or on a small screen laid out by the
    // page's style), and this script run once that first frame is painted: the board arranged and
    // bound; the rules' WebAssembly compiled from the page itself once it is painted with its fonts.
    layout = app.Arrangement.layOut(board, () => controls, app.Controls.placeAsForm);
    adoptBoard(false);
    document.documentElement.classList.add("arranged"); // (the page's style no longer lays it out)
    layout.arrange();
    bindControls();
    app.Opening.bound(); // what was pressed before, handed to the board
    performance.mark("board-bound"); // (web/tests/opening_test.mjs)
    // The rules once the board is painted with its fonts (or, in a tab out of sight, which
    // paints nothing, a moment later) and their script, after this one in the page, has been
    // read by the parser. The board's texts show once their fonts are ready: compiled before that
    // frame, the rules would hold it back.
    const painted = new Promise((resolve) => {
      document.fonts.ready.then(() => requestAnimationFrame(() => setTimeout(resolve, 0)));
      setTimeout(resolve, 500);
    });
    const parsed = new Promise((resolve) => {
      if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", resolve, { once: true });
      else resolve();
    });
    Promise.all([painted, parsed]).then(() => {
      try {
        // (In the page as text, so that the browser does not compile them before the first paint.)
        app.Opening.run("later");
        app.Opening.run("rules");
        AlgebrinoRules({
          onRuntimeInitialized() {
            rules = this;
            rulesReady();
          },
        });
      } catch (error) {
        unavailable("ALGEBRINO n'a pas pu démarrer dans ce navigateur. Ouvrez cette page de nouveau, ou dans un autre navigateur.");
      }
    });
  }
})((window.Algebrino = window.Algebrino || {}));
