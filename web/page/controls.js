// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the window description as elements of the page (Algebrino.Controls): written
// into the page when it is made (make_page.py), each with its names, caption and state, and its
// place, size and font in the form in the page's style (the board is then scaled as a whole).
//
//   const controls = Algebrino.Controls.adopt(root)   name -> element, the description's controls
//                                                    in root (the board, or a copy of it)
//   Algebrino.Controls.placeAsForm(c, e, narrow)     back at its place in the form, or readied for
//                                                    the narrow arrangement (its picture)
//   Algebrino.Controls.handler(name, event)          what the description binds to the event
//                                                    ("OnClick", "OnChange", "OnDblClick",
//                                                    "OnHelp") of a control: (form) => what the
//                                                    rules' window did (its Handle), or null

"use strict";

(function (app) {
  let formPicture = null; // the picture as the form shows it, owl and bubble

  function adopt(root) {
    const controls = new Map();
    for (const c of FORM.controls) {
      const e = root.querySelector("#" + c.name);
      if (!e) throw new Error("the board has no control " + c.name);
      if (c.kind === "TImage" && formPicture === null) formPicture = e.getAttribute("src");
      controls.set(c.name, e);
    }
    return controls;
  }

  // A control at its place and size in the form, which the page's style gives it; its top as
  // the rules last set it. The picture is the arrangement's from the start, hidden or not, so
  // that the browser has read it before the owl first speaks: the owl on its bubble, or in the
  // narrow arrangement the owl alone.
  function placeAsForm(c, e, narrow) {
    e.style.left = "";
    e.style.top = e.dataset.top + "px";
    e.style.width = "";
    e.style.height = "";
    e.style.minHeight = "";
    e.style.maxWidth = "";
    if (c.kind === "TImage") {
      const picture = narrow ? FORM.owl.picture : formPicture;
      if (e.getAttribute("src") !== picture) e.src = picture;
    }
    e.classList.remove("bubble");
  }

  // Each control's events and the handler each runs, as the window description names them.
  const events = new Map(FORM.controls.map((c) => [c.name, c.events || {}]));
  function handler(name, event) {
    const named = (events.get(name) || {})[event];
    return named ? (form) => form.Handle(named, name) : null;
  }

  app.Controls = { adopt, placeAsForm, handler };
})((window.Algebrino = window.Algebrino || {}));
