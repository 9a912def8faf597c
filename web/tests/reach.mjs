// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a pupil can reach everything the page shows: measured in the page (playwright's or
// WebDriver's), judged here.

// The board as measured in the page: the layout viewport, what scrolls, every shown control's
// place in the document.
export async function measure(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    const controls = [];
    for (const e of document.querySelectorAll("#board .control")) {
      if (e.hidden || getComputedStyle(e).display === "none") continue;
      const r = e.getBoundingClientRect();
      controls.push({
        name: e.id,
        target: e.matches("button, input"),
        left: r.left + scrollX,
        top: r.top + scrollY,
        right: r.right + scrollX,
        bottom: r.bottom + scrollY,
      });
    }
    return {
      width: root.clientWidth,
      innerWidth,
      scrollWidth: root.scrollWidth,
      scrollHeight: root.scrollHeight,
      narrow: root.classList.contains("narrow"),
      controls,
    };
  });
}

// Everything within reach, nothing over anything else, targets large enough: the problems found.
// `laidOver`: what the form lays over its picture, which may stand over it in the form's
// arrangement.
export function reachProblems(m, laidOver = []) {
  const problems = [];
  if (m.scrollWidth > m.width) problems.push(`scrolls sideways: ${m.scrollWidth} px in ${m.width}`);
  if (m.innerWidth > m.width) problems.push(`the viewport widened to ${m.innerWidth} px`);
  for (const c of m.controls) {
    if (c.left < -0.5 || c.right > m.width + 0.5 || c.top < -0.5 || c.bottom > m.scrollHeight + 0.5)
      problems.push(`${c.name} out of reach at ${[c.left, c.top, c.right, c.bottom].map(Math.round)}`);
  }
  const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  for (let i = 0; i < m.controls.length; ++i)
    for (let j = i + 1; j < m.controls.length; ++j) {
      const [a, b] = [m.controls[i], m.controls[j]];
      const onPicture = !m.narrow && ((a.name === "Image1" && laidOver.includes(b.name)) || (b.name === "Image1" && laidOver.includes(a.name)));
      if (!onPicture && overlap(a, b)) problems.push(`${a.name} and ${b.name} overlap`);
    }
  // WCAG 2.5.8: 24 x 24 at least, or a 24 px circle on the target's centre clear of every other
  // target and of the other small ones' circles; in the narrow arrangement, for fingers, 44 x 44.
  const targets = m.controls.filter((c) => c.target);
  const small = (c) => c.right - c.left < 24 - 0.01 || c.bottom - c.top < 24 - 0.01;
  const centre = (c) => [(c.left + c.right) / 2, (c.top + c.bottom) / 2];
  const distanceTo = (c, [x, y]) => Math.hypot(Math.max(c.left - x, 0, x - c.right), Math.max(c.top - y, 0, y - c.bottom));
  for (const t of targets) {
    const [w, h] = [t.right - t.left, t.bottom - t.top];
    if (m.narrow) {
      if (w < 44 - 0.01 || h < 44 - 0.01) problems.push(`${t.name} is ${w.toFixed(1)} x ${h.toFixed(1)}, under 44 x 44`);
    } else if (small(t)) {
      const c = centre(t);
      for (const o of targets) {
        if (o === t) continue;
        const d = small(o) ? Math.hypot(c[0] - centre(o)[0], c[1] - centre(o)[1]) - 12 : distanceTo(o, c);
        if (d < 12) problems.push(`${t.name} is ${w.toFixed(1)} x ${h.toFixed(1)} and too near ${o.name}`);
      }
    }
  }
  return problems;
}
