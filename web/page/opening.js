// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's opening (Algebrino.Opening), the one script of its head: the board, written into
// the page, is painted by the parser without waiting for the board's script. In a window the
// form fits, the board's scale is set here (the same the arrangement gives it, arrangement.js);
// on a screen smaller than the form, the page is said narrow here, and the page's style lays the
// board's first frame out in the narrow arrangement (unarranged.css). The board's script
// (#board-script, in the page as text: the window description and what binds and arranges the
// board) is run once the first frame is painted. The first control has the focus from then. A
// press that comes before the board is bound is kept and handed to it once it is.
//
//   FORM_SIZE                      the form's width and height, before this script in the page
//   Algebrino.Opening.smallWindow  the media query of a window smaller than the form
//   Algebrino.Opening.runBoard()   the first control focused, the board's script run after the
//                                  first frame (the page calls it once the board and its script
//                                  are parsed)
//   Algebrino.Opening.bound()      the presses kept, handed to the board's controls and listeners
//                                  now bound, in order
//   Algebrino.Opening.timeOf(event)
//                                  when the pupil's press came (for one handed on, the moment of
//                                  the press kept, not of its copy)
//   Algebrino.Opening.run(id)      a script of the page kept as text (#id) run as the page's own
//                                  (the page's policy allows each by its hash)
//   Algebrino.Opening.focusFirst() the focus to the first control of the board

"use strict";

(function (app) {
  const root = document.documentElement;
  root.classList.add("scripted"); // the board is shown (board.css), where without scripts it says why

  // A window smaller than the form in either direction: the narrow arrangement's (arrangement.js).
  const smallWindow = `(max-width: ${FORM_SIZE.width - 1}px), (max-height: ${FORM_SIZE.height - 1}px)`;
  if (matchMedia(smallWindow).matches) root.classList.add("narrow");
  // Else the form's arrangement scaled to fill the window: as the page opens, its window's size
  // is the browser's (nothing scrolls) and the browser's zoom is the page's 100 %.
  else root.style.setProperty("--board-scale", String(Math.min(innerWidth / FORM_SIZE.width, innerHeight / FORM_SIZE.height)));

  // What the pupil does before the board is bound: kept as the browser gave it, then handed to
  // the element it went to, as the same event, once the board listens, with the moment it came
  // (timeOf: a long press or a double-tap begun meanwhile is timed from the pupil's own press).
  // What the board takes for itself does nothing of the browser's meanwhile either: F1 (the
  // browser's help), F2 and F4, Enter on a button (no button is the window's default), a right
  // click on the board (the owl's and "Écouter"'s is theirs: no browser's menu before it).
  const kinds = ["pointerdown", "pointerup", "pointercancel", "click", "dblclick", "contextmenu", "keydown", "input"];
  const kept = [];
  const cameAt = new WeakMap(); // an event handed on -> when the pupil's own came
  function keep(event) {
    if (!event.isTrusted) return;
    if (event.type === "keydown" && (["F1", "F2", "F4"].includes(event.key) || (event.key === "Enter" && event.target.tagName === "BUTTON"))) event.preventDefault();
    if (event.type === "contextmenu" && event.target.closest && event.target.closest("#board")) event.preventDefault();
    kept.push(event);
  }
  for (const kind of kinds) document.addEventListener(kind, keep, true);
  function bound() {
    for (const kind of kinds) document.removeEventListener(kind, keep, true);
    for (const event of kept.splice(0)) {
      if (!event.target.isConnected) continue;
      const copy = new event.constructor(event.type, event);
      cameAt.set(copy, event.timeStamp);
      event.target.dispatchEvent(copy);
    }
  }
  function timeOf(event) {
    return cameAt.has(event) ? cameAt.get(event) : event.timeStamp;
  }

  function run(id) {
    const script = document.createElement("script");
    script.textContent = document.getElementById(id).textContent;
    document.body.appendChild(script);
  }

  // As in a window that opens, the first control in the tab order has the focus (given as the
  // page is read, a screen reader reads the page through once it is loaded, from there).
  function focusFirst() {
    const first = document.getElementById("board").querySelector("button, input");
    if (first) first.focus(); // (none where the board says it cannot work)
  }

  // The board's script once the first frame is painted (or, in a tab out of sight, which paints
  // nothing, a moment later), once.
  function runBoard() {
    focusFirst();
    let ran = false;
    const once = () => {
      if (ran) return;
      ran = true;
      run("board-script");
    };
    requestAnimationFrame(() => setTimeout(once, 0));
    setTimeout(once, 500);
  }

  app.Opening = { smallWindow, runBoard, bound, timeOf, run, focusFirst };
})((window.Algebrino = window.Algebrino || {}));
