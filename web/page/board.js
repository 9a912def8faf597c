// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's board: the controls of the window description (FORM, written into the page when it
// is made), the view through which the rules reach them, and the events handed to the rules.
// FORM and AlgebrinoRules come before this script in the page, and arrangement.js (the narrow
// arrangement), learning_record.js (a learning platform's record) and voice.js (reading aloud)
// before it in the same script.

"use strict";

(function () {
  const board = document.getElementById("board");
  // Two live regions, present from the start, taking each announcement in turn: a text said
  // again arrives in a region that was empty, which every screen reader takes as new.
  const announcers = [document.getElementById("annonce"), document.getElementById("annonce-bis")];
  let announcing = 0;
  let lastAnnounced = null;
  const ZeroWidthSpace = "\u200b";
  const errorBox = document.getElementById("erreur");
  const errorMessage = document.getElementById("erreur-message");
  const errorOk = document.getElementById("erreur-ok");

  let form = null; // the rules' window
  let controls = new Map(); // name -> element
  let afterError = null; // the control that had the focus when the error box opened
  let focusing = null; // the control that takes the focus in a moment
  // How long a box just shown waits for the focus: the browser tells screen readers of what it
  // shows in batches, a few tenths of a second apart at most.
  const FocusDelay = 200;
  // The longest text a box takes: more than any answer needs; a longer paste is cut.
  const MaxLength = 60;
  const Minus = "\u2212";

  function px(n) {
    return n + "px";
  }

  function fontOf(c) {
    const family = FORM.fonts[c.font.family];
    const style = c.font.style || "";
    return (
      (style.includes("italic") ? "italic " : "") +
      (style.includes("bold") ? "bold " : "") +
      px(c.font.pixelHeight) +
      " " +
      family
    );
  }

  // One control of the description as an element of the page.
  function makeControl(c) {
    let e;
    switch (c.kind) {
      case "TLabel":
        if (c.buddy) {
          e = document.createElement("label");
          e.htmlFor = c.buddy;
        } else {
          e = document.createElement("div");
        }
        e.textContent = c.text;
        if (c.accessibleName && c.accessibleName !== c.text) {
          // A symbol of the board: said by its name ("égal", "fois").
          e.setAttribute("role", "img");
          e.setAttribute("aria-label", c.accessibleName);
        }
        e.className = c.autoSize ? "label autosize" : "label";
        if (c.wordWrap) e.classList.add("wrap");
        break;
      case "TImage":
        e = document.createElement("img");
        e.alt = c.accessibleName;
        e.draggable = false;
        break;
      case "TButton":
        e = document.createElement("button");
        e.type = "button";
        e.textContent = c.text;
        if (c.accessibleName && c.accessibleName !== c.text) e.setAttribute("aria-label", c.accessibleName);
        break;
      case "TComboBox": {
        e = document.createElement("input");
        e.type = "text";
        e.value = c.text;
        const list = document.createElement("datalist");
        list.id = c.name + "-liste";
        for (const item of c.items) {
          const option = document.createElement("option");
          option.value = item;
          list.appendChild(option);
        }
        board.appendChild(list);
        e.setAttribute("list", list.id);
        e.autocomplete = "off";
        e.inputMode = "numeric"; // a touch keyboard of digits
        e.maxLength = MaxLength;
        break;
      }
      case "TEdit":
        e = document.createElement("input");
        e.type = "text";
        e.setAttribute("aria-label", c.accessibleName);
        e.autocomplete = "off";
        e.spellcheck = false;
        e.setAttribute("autocapitalize", "off");
        e.setAttribute("autocorrect", "off");
        e.maxLength = MaxLength;
        break;
      default:
        throw new Error("unknown control " + c.kind);
    }
    e.id = c.name;
    e.classList.add("control");
    e.dataset.top = c.top;
    placeAsForm(c, e);
    if (c.font) e.style.font = fontOf(c);
    if (c.accessibleDescription) e.setAttribute("aria-description", c.accessibleDescription);
    if (c.toolTip) e.title = c.toolTip;
    e.hidden = !c.visible;
    return e;
  }

  // A control at its place and size in the form (the board is then scaled as a whole). The
  // picture is the arrangement's from the start, hidden or not, so that the browser has read it
  // before the owl first speaks: the owl on its bubble, or in the narrow arrangement the owl alone.
  function placeAsForm(c, e) {
    e.style.left = px(c.left);
    e.style.top = px(Number(e.dataset.top));
    e.style.maxWidth = "";
    if (c.kind === "TButton") {
      // A caption that needs a second line (the pupil's own text spacing) makes it taller.
      e.style.width = px(c.width);
      e.style.height = "";
      e.style.minHeight = px(c.height);
    } else if (c.kind !== "TLabel" || !c.autoSize) {
      e.style.width = px(c.width);
      e.style.height = px(c.height);
      e.style.minHeight = "";
    } else {
      e.style.width = "";
      e.style.height = "";
      e.style.minHeight = px(c.height);
    }
    if (c.kind === "TImage") {
      const picture = narrow ? FORM.owl.picture : FORM.picture;
      if (e.getAttribute("src") !== picture) e.src = picture;
    }
    e.classList.remove("bubble");
  }

  // What the rules call on the page: WebView.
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
      if (!narrow) e.style.top = px(top);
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
          if (narrow) arrange();
        }, FocusDelay);
      }, FocusDelay);
    },
    Speak(text, asked) {
      // A device without a French voice: the owl says so, once the handler has returned.
      voice.speak(text, () => {
        if (asked) setTimeout(() => call((f) => f.VoiceUnavailable()), 0);
      });
    },
    Announce(text) {
      // Orca drops a live region's text when it is the text it was given last: a message said
      // again carries, every other time, a zero-width space, which nobody hears or sees.
      const said = text === lastAnnounced ? text + ZeroWidthSpace : text;
      lastAnnounced = said === text ? text : null;
      announcers[announcing].textContent = "";
      announcing = 1 - announcing;
      announcers[announcing].textContent = said;
    },
    ShowError(message) {
      afterError = document.activeElement;
      errorMessage.textContent = message;
      if (!errorBox.open) errorBox.showModal();
      errorOk.focus();
    },
    Close() {
      // A page can close only a window a script opened; elsewhere the board goes back to what
      // it was when the page was opened.
      window.close();
      setTimeout(start, 0);
    },
  };

  // The box waiting for the focus takes it now.
  function focusNow() {
    const e = focusing;
    focusing = null;
    if (e && !e.hidden && e.isConnected) e.focus();
  }

  function seed() {
    const value = new Uint32Array(1);
    crypto.getRandomValues(value);
    return value[0];
  }

  // The buttons a handler hid, hidden once it has given the focus (SetVisible).
  const hidingLater = new Set();
  let inHandler = false;
  function hideNow() {
    for (const e of hidingLater) e.hidden = true;
    hidingLater.clear();
  }

  function call(handler) {
    if (!form) return;
    inHandler = true;
    try {
      handler(form);
    } finally {
      inHandler = false;
      if (!focusing) hideNow();
      if (narrow) arrange();
    }
  }

  // A double-tap on a touch screen is a double-click: two taps in a row on the same box, the
  // second within 400 ms of the first. The browser may make a dblclick of it too: a dblclick
  // that follows touches is left to this (bind).
  let lastTap = { target: null, time: -Infinity }; // (event times count from the page's opening)
  let doubleTapped = null; // the element of the double-tap the current pointerup ends
  document.addEventListener(
    "pointerup",
    (event) => {
      if (event.pointerType !== "touch") return;
      const double = event.target === lastTap.target && event.timeStamp - lastTap.time < 400;
      doubleTapped = double ? event.target : null;
      lastTap = double ? { target: null, time: -Infinity } : { target: event.target, time: event.timeStamp };
    },
    true,
  );
  function watchDoubleTap(e, handler) {
    e.addEventListener("pointerup", (event) => {
      if (event.pointerType === "touch" && doubleTapped === e) call(handler);
    });
  }
  // A long press: a finger held 600 ms without moving, ended on the control. It is taken when the
  // finger is lifted, within the gesture, so that iOS lets the confirmation be read; the browser's
  // own menu of a long press (contextmenu) is refused there, and a right click is taken at once.
  let longPressed = null; // the control whose long press the coming click ends
  function watchLongPress(e) {
    let down = null;
    e.addEventListener("pointerdown", (event) => {
      down = event.pointerType === "touch" ? { x: event.clientX, y: event.clientY, time: event.timeStamp } : null;
    });
    e.addEventListener("pointermove", (event) => {
      if (down && Math.hypot(event.clientX - down.x, event.clientY - down.y) > 10) down = null;
    });
    e.addEventListener("pointercancel", () => (down = null));
    e.addEventListener("pointerup", (event) => {
      const held = down && event.timeStamp - down.time >= 600;
      down = null;
      if (!held) return;
      longPressed = e;
      setTimeout(() => {
        if (longPressed === e) longPressed = null; // no click followed
      }, 500);
      call((f) => f.ToggleReadingMode());
    });
    e.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      if (lastPointer !== "touch") call((f) => f.ToggleReadingMode());
    });
  }
  let lastPointer = "mouse"; // the kind of the last pointer pressed: mouse, pen or touch
  document.addEventListener("pointerdown", (event) => (lastPointer = event.pointerType), true);

  // A box's text with each hyphen as the minus sign, cut to what the box still takes.
  function asTyped(e, text) {
    const room = MaxLength - (e.value.length - (e.selectionEnd - e.selectionStart));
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

  function bind(name, e) {
    const handlers = {
      Button1: (f) => {
        f.Button1Click();
        record.exercise(f.ExerciseLevel(), view.Caption("consigne"));
      },
      Button2: (f) => {
        // The rules say what they decided of the row.
        const verdict = f.Button2Click();
        if (verdict.row) record.validated(verdict.row, verdict.right, verdict.finished, verdict.finished ? rowText(verdict.row) : "");
      },
      Button3: (f) => f.Button3Click(),
      Button4: (f) => {
        record.finish();
        f.Button4Click();
      },
      Button5: (f) => f.Button5Click(),
      Image1: (f) => f.Image1Click(),
    };
    if (handlers[name])
      e.addEventListener("click", () => {
        if (longPressed === e) longPressed = null; // the end of a long press, not a tap
        else call(handlers[name]);
      });
    // "Écouter" and the owl: a right click or a long press turns the reading mode on or off.
    if (name === "Button5" || name === "Image1") watchLongPress(e);
    if (name === "ComboBox1") e.addEventListener("input", () => call((f) => f.ComboBox1Change()));
    // A box whose hint comes with a double-click, a double-tap and F1 (the rules say which).
    const box = /^Edit(\d+)$/.exec(name);
    const hint = box && rules.GivesHint(Number(box[1])) ? (f) => f.BoxDblClick(Number(box[1])) : null;
    if (hint) {
      e.addEventListener("dblclick", () => {
        if (lastPointer !== "touch") call(hint);
      });
      watchDoubleTap(e, hint);
      e.addEventListener("keydown", (event) => {
        if (event.key === "F1") {
          event.preventDefault();
          call(hint);
        }
      });
    }
    if (name.startsWith("Edit")) {
      // A box shows each minus typed or pasted as the minus sign, as its text is told to screen
      // readers: every reader says "moins" for it, where a hyphen after a letter ("3x-5") is said
      // by none. The rules read the hyphen back (Text). What is typed, pasted or dropped is
      // changed before it goes in; a composition (a phone's keyboard, handwriting) is left to
      // end first, then its hyphens are changed; an undo or a redo is left as it is.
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
    if (e.tagName === "BUTTON") {
      // No button is the window's default: Enter presses nothing; Space presses the button.
      e.addEventListener("keydown", (event) => {
        if (event.key === "Enter") event.preventDefault();
      });
    }
  }

  // What the boxes of a row hold, as typed, those shown one after the other.
  function rowText(row) {
    return boardMap.boxes
      .filter((box) => box.row === row && view.Visible(box.name))
      .map((box) => view.Text(box.name))
      .join(" ");
  }

  // The board as it is when the program starts.
  function start() {
    resized.disconnect();
    if (form) form.delete();
    form = null;
    hidingLater.clear();
    focusing = null;
    for (const e of controls.values()) e.remove();
    for (const list of board.querySelectorAll("datalist")) list.remove();
    controls = new Map();
    for (const c of FORM.controls) {
      const e = makeControl(c);
      controls.set(c.name, e);
      board.appendChild(e);
      bind(c.name, e);
    }
    for (const region of announcers) region.textContent = "";
    lastAnnounced = null;
    form = new rules.Window(view, seed());
    // The reading mode from the start, where the pupil's link (algebrino.html?voix=1) or the
    // learning platform's launch data (voix=1) asks for it.
    if (readingAsked || record.readingMode) form.SetReadingMode(true);
    for (const name of structure.bubbleTexts) controls.get(name).classList.add("on-picture");
    for (const e of controls.values()) if (e.tagName !== "INPUT") resized.observe(e);
    arrange();
    focusFirst();
  }

  // As in a window that opens, the first control in the tab order has the focus; and when the
  // browser's window comes back with nothing of the board focused, it has it again.
  function focusFirst() {
    board.querySelector("button, input").focus();
  }
  // A pupil who goes elsewhere before a box takes the focus keeps the focus where they went; a
  // key pressed before goes into the box, as in the window, however fast it comes.
  document.addEventListener("pointerdown", () => (focusing = null), true);
  document.addEventListener("keydown", () => focusNow(), true);
  document.addEventListener("focusin", (event) => {
    if (focusing && event.target !== focusing) focusing = null;
  });
  function nothingFocused() {
    return !document.activeElement || document.activeElement === document.body;
  }
  window.addEventListener("focus", () => {
    if (form && nothingFocused()) focusFirst();
  });

  // The board in the page: the form's arrangement, scaled to fill the browser's window while it
  // makes the text no smaller than in the window; else the narrow arrangement (arrangement.js),
  // its text at the form's sizes, scrolled up and down where it is taller than the screen. The
  // window's size is its layout viewport's, which neither the board, nor a pinch, nor an
  // on-screen keyboard changes; the browser's zoom and text size do.
  //
  // The browser's zoom enlarges the board by its own factor: the text's scale is the one that
  // fits the window at 100 % (never below the form's size), whatever the zoom, where fitting the
  // zoomed window would undo the zoom. Where the form at that scale no longer fits the window,
  // the narrow arrangement takes it, at that scale too. The zoom is told by the device pixels a
  // CSS pixel takes now against when the page opened: a page opened zoomed (a browser keeps a
  // zoom chosen earlier) takes that zoom for its 100 %, and grows from there.
  let narrow = false;
  let structure = null; // the board's structure for the narrow arrangement
  const byName = new Map(FORM.controls.map((c) => [c.name, c]));
  // The window's size, read again only when it may have changed (a resize, a zoom, a scroll bar
  // that comes or goes): read at each arrangement, after a handler's changes, it would lay the
  // page out once more than the arrangement's own measures do.
  let windowSize = null;
  function readWindowSize() {
    const root = document.documentElement;
    return { width: root.clientWidth, height: root.clientHeight };
  }
  const pixelsAtOpening = window.devicePixelRatio || 1;
  function browserZoom() {
    return (window.devicePixelRatio || 1) / pixelsAtOpening;
  }
  function arrange() {
    const root = document.documentElement;
    if (!windowSize) windowSize = readWindowSize();
    const fit = Math.min(windowSize.width / FORM.width, windowSize.height / FORM.height);
    const zoom = browserZoom();
    const scale = Math.max(1, Math.min((windowSize.width * zoom) / FORM.width, (windowSize.height * zoom) / FORM.height));
    const wanted = structure !== null && fit < scale - 1e-6;
    if (wanted !== narrow) {
      narrow = wanted;
      root.classList.toggle("narrow", narrow);
      for (const [name, e] of controls) placeAsForm(byName.get(name), e);
    }
    if (!narrow) {
      board.style.width = px(FORM.width);
      board.style.height = px(FORM.height);
      board.style.transform = "scale(" + scale + ")";
      return;
    }
    board.style.transform = "none";
    // Laid out at the form's text sizes on a board as much narrower as the scale enlarges it.
    const width = windowSize.width / scale;
    const inner = width - 2 * Narrow.margin;
    board.style.width = px(width);
    const shown = (name) => {
      const e = controls.get(name);
      return e && !e.hidden;
    };
    // Every size set first, then all read at once: one layout of the page, not one a control.
    for (const [name, e] of controls) if (!e.hidden) narrowSize(byName.get(name), e, inner);
    const sizes = new Map();
    for (const [name, e] of controls)
      if (!e.hidden) {
        const r = e.getBoundingClientRect();
        sizes.set(name, { width: r.width, height: r.height });
      }
    const size = (name) => sizes.get(name);
    const { places, height } = narrowPlaces(structure, width, size, shown, (name) => Number(controls.get(name).dataset.top));
    for (const [name, place] of places) {
      const e = controls.get(name);
      e.style.left = px(place.left);
      e.style.top = px(place.top);
    }
    board.style.height = px(height);
    if (scale > 1) board.style.transform = "scale(" + scale + ")";
  }
  // A control's size in the narrow arrangement, set on it (the page then measures it): what a
  // finger presses at least Narrow.target square, a label as large as its text, the bubble's
  // text in its bubble, the picture the owl alone; nothing wider than the board.
  function narrowSize(c, e, inner) {
    const target = (n) => Math.max(n, Narrow.target);
    e.style.maxWidth = px(inner);
    switch (c.kind) {
      case "TLabel":
        if (structure.bubbleTexts.includes(c.name)) {
          const picture = controls.get(structure.picture);
          e.classList.toggle("bubble", !picture.hidden);
          e.style.width = px(Math.min(inner, Narrow.bubbleWidth));
          e.style.height = "";
          e.style.minHeight = "";
        } else {
          e.style.width = "";
          e.style.height = "";
        }
        break;
      case "TImage":
        e.style.width = px(FORM.owl.width);
        e.style.height = px(FORM.owl.height);
        break;
      case "TButton":
        e.style.width = px(Math.min(inner, target(c.width)));
        e.style.height = "";
        e.style.minHeight = px(target(c.height));
        break;
      default:
        e.style.width = px(Math.min(inner, target(c.width)));
        e.style.height = px(target(c.height));
    }
  }
  // A label or a button whose text grows (the fonts arrived, the pupil's own text spacing) is
  // given room at the next frame.
  let arranging = false;
  const resized = new ResizeObserver(() => {
    if (!narrow || arranging) return;
    arranging = true;
    requestAnimationFrame(() => {
      arranging = false;
      arrange();
    });
  });

  document.addEventListener("keydown", (event) => {
    if (event.key === "F2" && !errorBox.open) {
      event.preventDefault();
      call((f) => f.RepeatStatement());
    } else if (event.key === "F4" && !errorBox.open && !event.altKey && !event.ctrlKey && !event.metaKey) {
      // F4 is "Écouter"; Shift+F4 turns the reading mode on or off.
      event.preventDefault();
      call((f) => (event.shiftKey ? f.ToggleReadingMode() : f.Listen()));
    } else if (event.key === "F1") {
      event.preventDefault(); // the browser's own help is not the program's
    } else if ((event.key === "Tab" || event.keyCode === 9) && form && !errorBox.open && nothingFocused()) {
      // The control that had the focus has gone ("Valider" after the last row): as in the
      // window, Tab leads back to the first control and Shift+Tab to the last, where the
      // browser would go on from the place of the one gone, out of the board. (WebKitGTK names
      // Shift+Tab's key "Unidentified", its key code that of Tab.)
      event.preventDefault();
      const shown = [...board.querySelectorAll("button, input")].filter((e) => !e.hidden);
      shown[event.shiftKey ? shown.length - 1 : 0].focus();
    }
  });
  errorOk.addEventListener("click", () => errorBox.close());
  errorBox.addEventListener("close", () => {
    if (afterError && afterError.isConnected) afterError.focus();
    afterError = null;
  });
  errorOk.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      errorBox.close();
    }
  });
  function windowChanged() {
    windowSize = null;
    arrange();
  }
  window.addEventListener("resize", windowChanged);
  // A scroll bar that comes or goes (the board grew or shrank) changes the page's width, and the
  // window fires nothing for it; the root's box does change.
  new ResizeObserver(() => {
    const now = readWindowSize();
    if (windowSize && (now.width !== windowSize.width || now.height !== windowSize.height)) windowChanged();
  }).observe(document.documentElement);
  // An on-screen keyboard that covers the focused box: the box is brought above it.
  if (window.visualViewport)
    window.visualViewport.addEventListener("resize", () => {
      const e = document.activeElement;
      if (e && board.contains(e)) e.scrollIntoView({ block: "nearest", inline: "nearest" });
    });
  document.fonts.addEventListener("loadingdone", arrange);

  // The board is arranged once it is built (start): arranged before, while still empty, it
  // would cost the opening a layout of its own.
  board.style.width = px(FORM.width);
  board.style.height = px(FORM.height);

  // A handler's first run compiles the rules' WebAssembly it calls (browsers compile it function
  // by function, when first called), which a slow phone's pupil would wait for at their first
  // "Nouvelle consigne" and "Valider". Once the board is painted, a window of the rules that
  // nobody sees, on a view that only keeps what it is told, draws an exercise at each level and
  // judges a wrong first row of it, so that the pupil's own first clicks find them compiled.
  function warmUp() {
    const state = new Map(FORM.controls.map((c) => [c.name, { text: c.text || "", visible: c.visible, top: c.top }]));
    const kept = (name) => state.get(name);
    const unseen = {
      SetVisible: (name, visible) => (kept(name).visible = visible),
      SetCaption: (name, text) => (kept(name).text = text),
      Caption: (name) => kept(name).text,
      Text: (name) => (name.startsWith("Edit") ? "0" : kept(name).text),
      Clear: (name) => (kept(name).text = ""),
      SetReadOnly() {},
      SetColor() {},
      SetTop: (name, top) => (kept(name).top = top),
      Top: (name) => kept(name).top,
      Visible: (name) => kept(name).visible,
      SetFocus() {},
      Announce() {},
      Speak() {},
      ShowError() {},
      Close() {},
    };
    const unseenForm = new rules.Window(unseen, 1); // (its exercises are nobody's: any seed)
    try {
      for (const level of byName.get("ComboBox1").items) {
        kept("ComboBox1").text = level;
        unseenForm.ComboBox1Change();
        unseenForm.Button1Click();
        unseenForm.Button2Click();
        unseenForm.Button3Click();
      }
    } finally {
      unseenForm.delete();
    }
    performance.mark("rules-warmed"); // (bench/web.mjs waits for it, as a pupil's first click does)
  }
  function warmUpOncePainted() {
    const idle = window.requestIdleCallback || ((f) => setTimeout(f, 0));
    requestAnimationFrame(() => idle(warmUp, { timeout: 1000 }));
  }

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

  // The rules' WebAssembly is compiled from the page itself, at once.
  let rules = null;
  let boardMap = null; // the rules' map of the boxes and symbols
  let record = null; // the learning platform's record, where one opened the page (learning_record.js)
  const voice = pageVoice(); // (voice.js)
  const readingAsked = /(?:^|[?&#;])voix=1(?:$|[&;#])/.test(location.search + location.hash);
  if (typeof WebAssembly !== "object") {
    unavailable(
      "ALGEBRINO ne peut pas fonctionner dans ce navigateur : il a besoin de WebAssembly, que ce navigateur " +
        "n'a pas ou qu'un réglage de sécurité a désactivé (comme le mode Isolement sur iPhone et iPad). " +
        "Ouvrez cette page dans un autre navigateur, ou sans ce réglage.",
    );
  } else {
    try {
      AlgebrinoRules({
        onRuntimeInitialized() {
          rules = this;
          boardMap = rules.BoardMap();
          structure = describeBoard(FORM, boardMap);
          record = learningRecord();
          start();
          document.body.dataset.ready = "true";
          performance.mark("board-ready"); // how long the page takes to open (bench/web.mjs)
          warmUpOncePainted();
        },
      });
    } catch (error) {
      unavailable("ALGEBRINO n'a pas pu démarrer dans ce navigateur. Ouvrez cette page de nouveau, ou dans un autre navigateur.");
    }
  }
})();
