// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's board: the controls of the window description (FORM, written into the page when it
// is made), the view through which the rules reach them, and the events handed to the rules.
// FORM and AlgebrinoRules come before this script in the page.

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
        e.src = FORM.picture;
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
        break;
      default:
        throw new Error("unknown control " + c.kind);
    }
    e.id = c.name;
    e.classList.add("control");
    e.style.left = px(c.left);
    e.style.top = px(c.top);
    e.dataset.top = c.top;
    if (c.kind !== "TLabel" || !c.autoSize) {
      e.style.width = px(c.width);
      e.style.height = px(c.height);
    } else {
      e.style.minHeight = px(c.height);
    }
    if (c.font) e.style.font = fontOf(c);
    if (c.accessibleDescription) e.setAttribute("aria-description", c.accessibleDescription);
    e.hidden = !c.visible;
    return e;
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
      e.style.top = px(top);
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
      // take it as focused already and not say it. It takes the focus once it is there.
      const e = controls.get(name);
      focusing = e;
      setTimeout(() => {
        if (focusing === e && !e.hidden) e.focus();
        focusing = null;
        setTimeout(hideNow, FocusDelay); // once screen readers have been told of the focus
      }, FocusDelay);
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
    }
  }

  // A double-tap on a touch screen is a double-click.
  function watchDoubleTap(e, handler) {
    let lastTap = 0;
    e.addEventListener("pointerup", (event) => {
      if (event.pointerType !== "touch") return;
      const now = event.timeStamp;
      if (now - lastTap < 400) {
        lastTap = 0;
        call(handler);
      } else {
        lastTap = now;
      }
    });
  }

  function bind(name, e) {
    const handlers = {
      Button1: (f) => f.Button1Click(),
      Button2: (f) => f.Button2Click(),
      Button3: (f) => f.Button3Click(),
      Button4: (f) => f.Button4Click(),
    };
    if (handlers[name]) e.addEventListener("click", () => call(handlers[name]));
    if (name === "ComboBox1") e.addEventListener("input", () => call((f) => f.ComboBox1Change()));
    // A box whose hint comes with a double-click, a double-tap and F1 (the rules say which).
    const box = /^Edit(\d+)$/.exec(name);
    const hint = box && rules.GivesHint(Number(box[1])) ? (f) => f.BoxDblClick(Number(box[1])) : null;
    if (hint) {
      e.addEventListener("dblclick", () => call(hint));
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
      // by none. The rules read the hyphen back (Text).
      e.addEventListener("input", () => {
        if (!e.value.includes("-")) return;
        const [start, end] = [e.selectionStart, e.selectionEnd];
        e.value = e.value.replace(/-/g, "\u2212");
        e.setSelectionRange(start, end);
      });
    }
    if (e.tagName === "BUTTON") {
      // No button is the window's default: Enter presses nothing; Space presses the button.
      e.addEventListener("keydown", (event) => {
        if (event.key === "Enter") event.preventDefault();
      });
    }
  }

  // The board as it is when the program starts.
  function start() {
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
    focusFirst();
  }

  // As in a window that opens, the first control in the tab order has the focus; and when the
  // browser's window comes back with nothing of the board focused, it has it again.
  function focusFirst() {
    board.querySelector("button, input").focus();
  }
  // A pupil who goes elsewhere before a box takes the focus keeps the focus where they went.
  for (const type of ["pointerdown", "keydown"]) document.addEventListener(type, () => (focusing = null), true);
  document.addEventListener("focusin", (event) => {
    if (focusing && event.target !== focusing) focusing = null;
  });
  function nothingFocused() {
    return !document.activeElement || document.activeElement === document.body;
  }
  window.addEventListener("focus", () => {
    if (form && nothingFocused()) focusFirst();
  });

  // The board keeps its proportions and fills the browser's window.
  function fit() {
    const scale = Math.min(window.innerWidth / FORM.width, window.innerHeight / FORM.height);
    board.style.transform = "scale(" + scale + ")";
  }

  document.addEventListener("keydown", (event) => {
    if (event.key === "F2" && !errorBox.open) {
      event.preventDefault();
      call((f) => f.RepeatStatement());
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
  window.addEventListener("resize", fit);

  board.style.width = px(FORM.width);
  board.style.height = px(FORM.height);
  fit();

  // The rules' WebAssembly is compiled from the page itself, at once.
  let rules = null;
  AlgebrinoRules({
    onRuntimeInitialized() {
      rules = this;
      start();
      document.body.dataset.ready = "true";
      performance.mark("board-ready"); // how long the page takes to open (bench/web.mjs)
    },
  });
})();
