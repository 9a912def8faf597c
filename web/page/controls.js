// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the window description (FORM, written into the page when it is made) as
// elements of the page (Algebrino.Controls): each one's element, its caption, names, font, place
// and size in the form (the board is then scaled as a whole).
//
//   const e = Algebrino.Controls.make(c, board)    the element of control c, at its place
//   Algebrino.Controls.placeAsForm(c, e, narrow)   back at its place in the form, or readied for
//                                                  the narrow arrangement (its picture)

"use strict";

(function (app) {
  // The longest text a box takes: more than any answer needs; a longer paste is cut.
  const MaxLength = 60;

  const px = (n) => n + "px";

  function fontOf(c) {
    const family = FORM.fonts[c.font.family];
    const style = c.font.style || "";
    return (style.includes("italic") ? "italic " : "") + (style.includes("bold") ? "bold " : "") + px(c.font.pixelHeight) + " " + family;
  }

  // One control of the description as an element of the page; a level box's list goes into
  // `board` beside it.
  function make(c, board, narrow = false) {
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
    placeAsForm(c, e, narrow);
    if (c.font) e.style.font = fontOf(c);
    if (c.accessibleDescription) e.setAttribute("aria-description", c.accessibleDescription);
    if (c.toolTip) e.title = c.toolTip;
    e.hidden = !c.visible;
    return e;
  }

  // A control at its place and size in the form. The picture is the arrangement's from the
  // start, hidden or not, so that the browser has read it before the owl first speaks: the owl
  // on its bubble, or in the narrow arrangement the owl alone.
  function placeAsForm(c, e, narrow) {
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

  app.Controls = { make, placeAsForm, MaxLength };
})((window.Algebrino = window.Algebrino || {}));
