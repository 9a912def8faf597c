// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's error box (Algebrino.ErrorBox): a modal dialog with its message and "OK", which
// gives the focus back where it was when it closes.
//
//   Algebrino.ErrorBox.show(message)
//   Algebrino.ErrorBox.isOpen()

"use strict";

(function (app) {
  const box = document.getElementById("erreur");
  const message = document.getElementById("erreur-message");
  const ok = document.getElementById("erreur-ok");
  let afterError = null; // the control that had the focus when the box opened

  function show(text) {
    afterError = document.activeElement;
    message.textContent = text;
    if (!box.open) box.showModal();
    ok.focus();
  }

  ok.addEventListener("click", () => box.close());
  box.addEventListener("close", () => {
    if (afterError && afterError.isConnected) afterError.focus();
    afterError = null;
  });
  ok.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      box.close();
    }
  });

  app.ErrorBox = { show, isOpen: () => box.open };
})((window.Algebrino = window.Algebrino || {}));
