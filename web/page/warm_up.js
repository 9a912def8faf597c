// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules made ready before the pupil's first click (Algebrino.WarmUp). A handler's first run
// compiles the rules' WebAssembly it calls (browsers compile it function by function, when first
// called), which a slow phone's pupil would wait for at their first "Nouvelle consigne" and
// "Valider". Once the board is painted, a window of the rules on a board of the same controls
// that nobody sees, through the same view, draws an exercise at each level and judges a wrong
// first row of it, so that the pupil's own first clicks find them compiled.
//
//   Algebrino.WarmUp.oncePainted(rules, board)   board: a copy of the board as the page opened it

"use strict";

(function (app) {
  function warmUp(rules, pristine) {
    const controls = app.Controls.adopt(pristine.cloneNode(true)); // never in the page
    const quiet = () => {};
    const board = app.View.create(controls, {
      speak: quiet,
      announce: quiet,
      showError: quiet,
      close: quiet,
      narrow: () => false,
      settled: quiet,
    });
    const form = new rules.Window(board.view, 1); // (its exercises are nobody's: any seed)
    try {
      const press = (name, event) => {
        const handler = app.Controls.handler(name, event);
        board.run(() => handler(form));
      };
      for (const level of FORM.controls.find((c) => c.name === "ComboBox1").items) {
        controls.get("ComboBox1").value = level;
        press("ComboBox1", "OnChange");
        press("Button1", "OnClick"); // "Nouvelle consigne"
        for (const [name, e] of controls) if (name.startsWith("Edit")) e.value = "0"; // a first row, wrong
        press("Button2", "OnClick"); // "Valider"
        press("Button3", "OnClick"); // the bubble closed
      }
    } finally {
      form.delete();
    }
    performance.mark("rules-warmed"); // (bench/web.mjs waits for it, as a pupil's first click does)
  }

  function oncePainted(rules, pristine) {
    const idle = window.requestIdleCallback || ((f) => setTimeout(f, 0));
    requestAnimationFrame(() => idle(() => warmUp(rules, pristine), { timeout: 1000 }));
  }

  app.WarmUp = { oncePainted };
})((window.Algebrino = window.Algebrino || {}));
