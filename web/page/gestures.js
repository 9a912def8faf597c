// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The gestures of a touch screen that stand for a mouse's (Algebrino.Gestures): a double-tap is
// a double-click, a long press (or a right click) opens what a context menu would.
//
//   Algebrino.Gestures.watchDoubleTap(e, act)   act() at a double-tap on e
//   Algebrino.Gestures.watchLongPress(e, act)   act() at a long press on e or a right click
//   Algebrino.Gestures.endsLongPress(e)         whether the click that comes ends a long press
//   Algebrino.Gestures.lastPointer()            the kind of the last pointer: mouse, pen, touch

"use strict";

(function (app) {
  let lastPointer = "mouse";
  document.addEventListener("pointerdown", (event) => (lastPointer = event.pointerType), true);

  // A double-tap: two taps in a row on the same element, the second within 400 ms of the first.
  // The browser may make a dblclick of it too: a dblclick that follows touches is left to this.
  let lastTap = { target: null, time: -Infinity }; // (event times count from the page's opening;
  // a press the opening kept before the board was bound, from when it came: opening.js)
  let doubleTapped = null; // the element of the double-tap the current pointerup ends
  document.addEventListener(
    "pointerup",
    (event) => {
      if (event.pointerType !== "touch") return;
      const time = app.Opening.timeOf(event);
      const double = event.target === lastTap.target && time - lastTap.time < 400;
      doubleTapped = double ? event.target : null;
      lastTap = double ? { target: null, time: -Infinity } : { target: event.target, time };
    },
    true,
  );
  function watchDoubleTap(e, act) {
    e.addEventListener("pointerup", (event) => {
      if (event.pointerType === "touch" && doubleTapped === e) act();
    });
  }

  // A long press: a finger held 600 ms without moving, ended on the element. It is taken when the
  // finger is lifted, within the gesture, so that iOS lets the confirmation be read; the browser's
  // own menu of a long press (contextmenu) is refused there, and a right click is taken at once.
  let longPressed = null; // the element whose long press the coming click ends
  function watchLongPress(e, act) {
    let down = null;
    e.addEventListener("pointerdown", (event) => {
      down = event.pointerType === "touch" ? { x: event.clientX, y: event.clientY, time: app.Opening.timeOf(event) } : null;
    });
    e.addEventListener("pointermove", (event) => {
      if (down && Math.hypot(event.clientX - down.x, event.clientY - down.y) > 10) down = null;
    });
    e.addEventListener("pointercancel", () => (down = null));
    e.addEventListener("pointerup", (event) => {
      const held = down && app.Opening.timeOf(event) - down.time >= 600;
      down = null;
      if (!held) return;
      longPressed = e;
      setTimeout(() => {
        if (longPressed === e) longPressed = null; // no click followed
      }, 500);
      act();
    });
    e.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      if (lastPointer !== "touch") act();
    });
  }
  // The click that ends a long press is not a tap: said once.
  function endsLongPress(e) {
    if (longPressed !== e) return false;
    longPressed = null;
    return true;
  }

  app.Gestures = { watchDoubleTap, watchLongPress, endsLongPress, lastPointer: () => lastPointer };
})((window.Algebrino = window.Algebrino || {}));
