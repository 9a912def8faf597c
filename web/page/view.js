// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The view through which the rules reach the board's controls (Algebrino.View): the WebView
// interface of the rules, whose method names are the C++ view's, on a map of name -> element;
// and when a box takes the focus, and a button hidden by a handler goes.
//
//   const shown = Algebrino.View.create(controls, hooks)
//     hooks: speak(text, asked), announce(text), showError(message), close(), narrow() (the
//     narrow arrangement is the board's), settled() (a box shown has taken the focus)
//   new rules.Window(shown.view, seed)
//   shown.run(() => form.Handle("Button1Click", "Button1"))   a handler of the rules, on this view
//   shown.focusNow()                       the box waiting for the focus takes it now
//   shown.dropFocus(unless)                no box takes the focus, unless it is `unless`

"use strict";

(function (app) {
  // How long a box just shown waits for the focus: the browser tells screen readers of what it
  // shows in batches, a few tenths of a second apart at most.
  const FocusDelay = 200;

  function create(controls, hooks) {
    let focusing = null; // the control that takes the focus in a moment
    // The buttons a handler hid, hidden once it has given the focus (SetVisible).
    const hidingLater = new Set();
    let inHandler = false;

    function hideNow() {
      for (const e of hidingLater) e.hidden = true;
      hidingLater.clear();
    }
    function focusNow() {
      const e = focusing;
      focusing = null;
      if (e && !e.hidden && e.isConnected) e.focus();
    }

    const view = {
      SetVisible(name, visible) {
        const e = controls.get(name);
        if (!visible && inHandler && e.tagName === "BUTTON") {
          // A button that goes while a button has the focus: Orca takes it for the focused button
          // gone and moves on silently to the next control, which then takes the focus unsaid. It
          // goes once the focus the handler gave has been told.
          hidingLater.add(e);
          return;
        }
        hidingLater.delete(e);
        e.hidden = !visible;
      },
      SetCaption(name, text) {
        controls.get(name).textContent = text;
      },
      Caption(name) {
        return controls.get(name).textContent;
      },
      Text(name) {
        return controls.get(name).value.replace(/\u2212/g, "-");
      },
      Clear(name) {
        controls.get(name).value = "";
      },
      SetReadOnly(name, readOnly) {
        controls.get(name).readOnly = readOnly;
      },
      SetColor(name, colour, wrong, description) {
        const e = controls.get(name);
        e.style.backgroundColor = colour;
        // Marked by more than its colour: a dark frame (board.css), and in the system's colours
        // where the system imposes its own.
        e.classList.toggle("wrong", wrong);
        if (wrong) {
          e.setAttribute("aria-invalid", "true");
          e.setAttribute("aria-description", description);
        } else {
          e.removeAttribute("aria-invalid");
          e.removeAttribute("aria-description");
        }
      },
      SetTop(name, top) {
        const e = controls.get(name);
        e.dataset.top = top;
        if (!hooks.narrow()) e.style.top = top + "px";
      },
      Top(name) {
        return Number(controls.get(name).dataset.top);
      },
      Visible(name) {
        const e = controls.get(name);
        return !e.hidden && !hidingLater.has(e);
      },
      SetFocus(name) {
        // A box just shown is not yet in the browser's accessibility tree: focused at once, it
        // would be announced to screen readers with its caret before its focus, and Orca would
        // take it as focused already and not say it. It takes the focus once it is there, or at
        // the first key the pupil presses before, which then goes into it (focusNow).
        const e = controls.get(name);
        focusing = e;
        setTimeout(() => {
          if (focusing === e) focusNow();
          // Once screen readers have been told of the focus.
          setTimeout(() => {
            hideNow();
            hooks.settled();
          }, FocusDelay);
        }, FocusDelay);
      },
      Speak(text, asked) {
        hooks.speak(text, asked);
      },
      Announce(text) {
        hooks.announce(text);
      },
      ShowError(message) {
        hooks.showError(message);
      },
      Close() {
        hooks.close();
      },
    };

    return {
      view,
      run(handler) {
        inHandler = true;
        try {
          handler();
        } finally {
          inHandler = false;
          if (!focusing) hideNow();
        }
      },
      focusNow,
      dropFocus(unless = null) {
        if (focusing !== unless) focusing = null;
      },
    };
  }

  app.View = { create };
})((window.Algebrino = window.Algebrino || {}));
