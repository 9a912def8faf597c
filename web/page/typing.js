// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil types into a box (Algebrino.Typing): each minus typed or pasted shown as the minus
// sign, as its text is told to screen readers: every reader says "moins" for it, where a hyphen
// after a letter ("3x-5") is said by none. The rules read the hyphen back (the view's Text). What
// is typed, pasted or dropped is changed before it goes in; a composition (a phone's keyboard,
// handwriting) is left to end first, then its hyphens are changed; an undo or a redo is left as
// it is; a text longer than the box takes is cut.
//
//   Algebrino.Typing.watch(e)   a box of the board

"use strict";

(function (app) {
  const Minus = "\u2212";

  // A box's text with each hyphen as the minus sign, cut to what the box still takes.
  function asTyped(e, text) {
    const room = e.maxLength - (e.value.length - (e.selectionEnd - e.selectionStart));
    return text.replace(/-/g, Minus).slice(0, Math.max(0, room));
  }
  // Puts text in place of the selection as the pupil's own typing: through the editing commands,
  // which keep the undo history, the caret after it and a composition under way untouched.
  function insertTyped(e, text) {
    if (!document.execCommand("insertText", false, text)) {
      e.setRangeText(text, e.selectionStart, e.selectionEnd, "end");
      e.dispatchEvent(new Event("input", { bubbles: true }));
    }
  }
  // The hyphens left in a box (a composition ended, an engine without beforeinput) made minus
  // signs one by one, the caret and the selection kept where they were.
  let changingSigns = false; // (each change is an input of its own, left alone)
  function minusSigns(e) {
    if (changingSigns || !e.value.includes("-")) return;
    changingSigns = true;
    const [start, end, direction] = [e.selectionStart, e.selectionEnd, e.selectionDirection];
    for (let at = e.value.indexOf("-"); at >= 0; at = e.value.indexOf("-", at + 1)) {
      e.setSelectionRange(at, at + 1);
      insertTyped(e, Minus);
    }
    e.setSelectionRange(start, end, direction);
    changingSigns = false;
  }

  function watch(e) {
    e.addEventListener("beforeinput", (event) => {
      if (event.isComposing || !event.inputType.startsWith("insert") || event.inputType === "insertCompositionText") return;
      const text = event.data ?? (event.dataTransfer ? event.dataTransfer.getData("text/plain") : null);
      if (text === null) return;
      const typed = asTyped(e, text);
      if (typed === text) return;
      event.preventDefault();
      if (typed) insertTyped(e, typed);
    });
    e.addEventListener("compositionend", () => minusSigns(e));
    e.addEventListener("input", (event) => {
      if (!event.isComposing && !/^history/.test(event.inputType || "")) minusSigns(e);
    });
  }

  app.Typing = { watch };
})((window.Algebrino = window.Algebrino || {}));
