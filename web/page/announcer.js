// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board says to a screen reader (Algebrino.Announcer): two live regions, present from
// the start, taking each announcement in turn, so that a text said again arrives in a region
// that was empty, which every screen reader takes as new.
//
//   Algebrino.Announcer.announce(text)
//   Algebrino.Announcer.clear()          the board as it opens: nothing said yet

"use strict";

(function (app) {
  const regions = [document.getElementById("annonce"), document.getElementById("annonce-bis")];
  const ZeroWidthSpace = "\u200b";
  let announcing = 0;
  let lastAnnounced = null;

  function announce(text) {
    // Orca drops a live region's text when it is the text it was given last: a message said
    // again carries, every other time, a zero-width space, which nobody hears or sees.
    const said = text === lastAnnounced ? text + ZeroWidthSpace : text;
    lastAnnounced = said === text ? text : null;
    regions[announcing].textContent = "";
    announcing = 1 - announcing;
    regions[announcing].textContent = said;
  }

  function clear() {
    for (const region of regions) region.textContent = "";
    lastAnnounced = null;
  }

  app.Announcer = { announce, clear };
})((window.Algebrino = window.Algebrino || {}));
