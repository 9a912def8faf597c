// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's arrangement in the browser's window (Algebrino.Arrangement): the form's, scaled to
// fill the window; or, on a screen on which the form scaled to fit would make its text smaller
// than in the window, the narrow arrangement: the same controls at the form's own text sizes,
// one band under the other (the buttons and the level box, the statement, each row of boxes, the
// owl and its bubble), each row wrapping by product, then by term, never between a box and its
// symbols. When it applies, each control's size in it and each one's place are here, from the
// board's structure (FORM.structure: its bands, its rows as products, terms and clusters, what
// follows a row, the bubble; web/narrow_arrangement.py reads it from the window description and
// the board's map when the page is made). The order of the controls in the page, and so the
// reading and tab order, is not touched (the page is made with a label just before the control
// it names, in a box of the two, for the first frame: make_page.py).
//
//   const layout = Algebrino.Arrangement.layOut(board, controls, placeAsForm);
//   layout.arrange()          after any change of the board; layout.narrow: which one it is;
//                             layout.structure: the board's structure (FORM.structure)
//   layout.windowChanged()    the window's size or zoom may have changed
//   layout.watch(e)           a control whose text may grow (the fonts, the pupil's text spacing)

"use strict";

(function (app) {
  // The arrangement's sizes and the board's structure (its bands, rows of boxes, followers and
  // bubble), read from the window description and the board's map when the page is made
  // (web/narrow_arrangement.py), which also writes the first frame's style from them.
  const Sizes = FORM.narrowSizes;

  function leaves(unit) {
    return Array.isArray(unit) ? unit.flatMap(leaves) : [unit];
  }

  // Units on lines of `width`, the lines after the first `indent` further in: a unit that does not
  // fit what is left of a line starts the next one, a unit wider than a line is split into its own.
  function flowLines(units, width, indent, size) {
    const lines = [[]];
    let used = 0;
    const span = (names) => names.reduce((w, n, i) => w + size(n).width + (i ? Sizes.gap : 0), 0);
    const room = () => width - (lines.length > 1 ? indent : 0);
    const put = (names) => {
      for (const n of names) {
        const line = lines[lines.length - 1];
        used += (line.length ? Sizes.gap : 0) + size(n).width;
        line.push(n);
      }
    };
    const newLine = () => {
      lines.push([]);
      used = 0;
    };
    const add = (unit) => {
      const names = leaves(unit);
      const line = lines[lines.length - 1];
      const w = span(names);
      if (used + (line.length ? Sizes.gap : 0) + w <= room()) return put(names);
      if (line.length && w <= width - indent) {
        newLine();
        return put(names);
      }
      if (Array.isArray(unit) && unit.length > 1) return unit.forEach(add);
      if (Array.isArray(unit)) return add(unit[0]);
      if (line.length) newLine();
      put(names);
    };
    units.forEach(add);
    return lines.filter((line) => line.length);
  }

  // The places of the shown controls in the narrow arrangement, on a board `width` wide: a map of
  // name -> {left, top}, and the board's height. `size(name)` is a control's size there,
  // `shown(name)` whether it is shown, `rowOf(name)` the top of the row a follower stands by.
  function places(structure, width, size, shown, rowOf) {
    const places = new Map();
    const inner = width - 2 * Sizes.margin;
    let y = Sizes.margin;
    const band = (units, indent = 0) => {
      const visible = (u) => (Array.isArray(u) ? u.map(visible).filter((v) => !Array.isArray(v) || v.length) : shown(u) ? u : []);
      const kept = units.map(visible).filter((u) => !Array.isArray(u) || leaves(u).length);
      if (!kept.length) return;
      for (const [i, line] of flowLines(kept, inner, indent, size).entries()) {
        const height = Math.max(...line.map((n) => size(n).height));
        let x = Sizes.margin + (i ? indent : 0);
        for (const n of line) {
          places.set(n, { left: x, top: y + (height - size(n).height) / 2 });
          x += size(n).width + Sizes.gap;
        }
        y += height + Sizes.lineGap;
      }
      y += Sizes.bandGap - Sizes.lineGap;
    };
    for (const units of structure.bands) band(units);
    const followers = structure.followers.filter(shown);
    for (const row of structure.rows) {
      // Lines after a row's first begin under its first box: past the "=" and what stands before it.
      const indent = row.lead.filter(shown).reduce((w, n) => w + size(n).width + Sizes.gap, 0);
      band(row.units, indent);
      for (const f of followers.filter((f) => rowOf(f) === row.top)) band([[f]], 0);
    }
    for (const f of followers.filter((f) => !structure.rows.some((r) => r.top === rowOf(f)))) band([[f]]);
    if (structure.picture && shown(structure.picture)) {
      // The bubble's text in a bubble of its own, the owl under its right end, its button on the left.
      const texts = structure.bubbleTexts.filter(shown);
      const buttons = structure.bubbleButtons.filter(shown);
      let bottom = y;
      for (const n of texts) {
        places.set(n, { left: Sizes.margin, top: y });
        bottom = Math.max(bottom, y + size(n).height);
      }
      const bubbleRight = Sizes.margin + Math.min(inner, structure.bubbleWidth);
      const owl = size(structure.picture);
      const lineHeight = Math.max(owl.height, ...buttons.map((n) => size(n).height));
      places.set(structure.picture, { left: bubbleRight - owl.width, top: bottom + Sizes.lineGap / 2 });
      let x = Sizes.margin;
      for (const n of buttons) {
        places.set(n, { left: x, top: bottom + Sizes.lineGap / 2 + (lineHeight - size(n).height) / 2 });
        x += size(n).width + Sizes.gap;
      }
      y = bottom + Sizes.lineGap / 2 + lineHeight + Sizes.margin;
    } else {
      // No bubble: its text (empty) takes no room.
      for (const n of [...structure.bubbleTexts, ...structure.bubbleButtons].filter(shown)) {
        places.set(n, { left: Sizes.margin, top: y });
        y += size(n).height;
      }
    }
    return { places, height: y };
  }

  const px = (n) => n + "px";

  // A control's size in the narrow arrangement, set on it (the page then measures it): what a
  // finger presses at least Sizes.target square, a label as large as its text, the bubble's text
  // in its bubble, the picture the owl alone; nothing wider than the board. (The first frame's
  // style gives the controls the window shows as it opens the same: narrow_arrangement.py.)
  function narrowSize(structure, c, e, inner, pictureShown) {
    // (Set over the form's place and size, which the page's style gives every control.)
    const target = (n) => Math.max(n, Sizes.target);
    e.style.maxWidth = px(inner);
    switch (c.kind) {
      case "TLabel":
        if (structure.bubbleTexts.includes(c.name)) {
          e.classList.toggle("bubble", pictureShown);
          e.style.width = px(Math.min(inner, structure.bubbleWidth));
          e.style.height = "auto";
          e.style.minHeight = "0";
        } else {
          e.style.width = "auto";
          e.style.height = "auto";
        }
        break;
      case "TImage":
        e.style.width = px(FORM.owl.width);
        e.style.height = px(FORM.owl.height);
        break;
      case "TButton":
        e.style.width = px(Math.min(inner, target(c.width)));
        e.style.height = "auto";
        e.style.minHeight = px(target(c.height));
        break;
      default:
        e.style.width = px(Math.min(inner, target(c.width)));
        e.style.height = px(target(c.height));
    }
  }

  // The board in the page: the form's arrangement, scaled to fill the browser's window while it
  // makes the text no smaller than in the window; else the narrow arrangement, its text at the
  // form's sizes, scrolled up and down where it is taller than the screen. The window's size is
  // its layout viewport's, which neither the board, nor a pinch, nor an on-screen keyboard changes;
  // the browser's zoom and text size do.
  //
  // The browser's zoom enlarges the board by its own factor: the text's scale is the one that
  // fits the window at 100 % (never below the form's size), whatever the zoom, where fitting the
  // zoomed window would undo the zoom. Where the form at that scale no longer fits the window,
  // the narrow arrangement takes it, at that scale too. The zoom is told by the device pixels a
  // CSS pixel takes now against when the page opened: a page opened zoomed (a browser keeps a
  // zoom chosen earlier) takes that zoom for its 100 %, and grows from there.
  //
  // `controls()` is the board's map of name -> element, `placeAsForm(c, e, narrow)` puts a control
  // back at its place in the form (or, narrow, readies it for the narrow arrangement). The page's
  // opening (opening.js) has given the board its first frame already: where the form fits, its
  // scale; where it does not, the narrow arrangement, laid out by the page's style
  // (unarranged.css), which this then keeps.
  function layOut(board, controls, placeAsForm) {
    const byName = new Map(FORM.controls.map((c) => [c.name, c]));
    const structure = FORM.structure;
    let laidOut = false; // whether the page has been laid out yet
    let narrow = null; // (not arranged yet)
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
      // For the first frame of a window the form fits, the window's size as the browser tells it
      // without laying the page out first (nothing scrolls yet). In a smaller one the page is laid
      // out anyway to measure the controls, and a phone's browser tells its window's size only
      // then (before, the page's first width, the form's).
      if (!windowSize && (laidOut || matchMedia(app.Opening.smallWindow).matches))
        windowSize = readWindowSize();
      const view = windowSize || { width: window.innerWidth, height: window.innerHeight };
      laidOut = true;
      const fit = Math.min(view.width / FORM.width, view.height / FORM.height);
      const zoom = browserZoom();
      const scale = Math.max(1, Math.min((view.width * zoom) / FORM.width, (view.height * zoom) / FORM.height));
      const wanted = fit < scale - 1e-6;
      if (wanted !== narrow) {
        narrow = wanted;
        root.classList.toggle("narrow", narrow);
        for (const [name, e] of controls()) placeAsForm(byName.get(name), e, narrow);
      }
      if (!narrow) {
        board.style.width = px(FORM.width);
        board.style.height = px(FORM.height);
        board.style.transform = "scale(" + scale + ")";
        return;
      }
      board.style.transform = "none";
      // Laid out at the form's text sizes on a board as much narrower as the scale enlarges it.
      const width = view.width / scale;
      const inner = width - 2 * Sizes.margin;
      board.style.width = px(width);
      const shown = (name) => {
        const e = controls().get(name);
        return e && !e.hidden;
      };
      // Every size set first, then all read at once: one layout of the page, not one a control.
      const pictureShown = shown(structure.picture);
      for (const [name, e] of controls()) if (!e.hidden) narrowSize(structure, byName.get(name), e, inner, pictureShown);
      const sizes = new Map();
      for (const [name, e] of controls())
        if (!e.hidden) {
          const r = e.getBoundingClientRect();
          sizes.set(name, { width: r.width, height: r.height });
        }
      const size = (name) => sizes.get(name);
      const laid = places(structure, width, size, shown, (name) => Number(controls().get(name).dataset.top));
      for (const [name, place] of laid.places) {
        const e = controls().get(name);
        e.style.left = px(place.left);
        e.style.top = px(place.top);
      }
      board.style.height = px(laid.height);
      if (scale > 1) board.style.transform = "scale(" + scale + ")";
    }
    function windowChanged() {
      windowSize = null;
      arrange();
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
    window.addEventListener("resize", windowChanged);
    // A scroll bar that comes or goes (the board grew or shrank) changes the page's width, and the
    // window fires nothing for it; the root's box does change.
    new ResizeObserver(() => {
      const now = readWindowSize();
      if (windowSize && (now.width !== windowSize.width || now.height !== windowSize.height)) windowChanged();
    }).observe(document.documentElement);
    document.fonts.addEventListener("loadingdone", arrange);
    return {
      structure,
      arrange,
      windowChanged,
      get narrow() {
        return narrow === true;
      },
      watch: (e) => resized.observe(e),
      unwatchAll: () => resized.disconnect(),
    };
  }

  app.Arrangement = { Sizes, places, layOut };
})((window.Algebrino = window.Algebrino || {}));
