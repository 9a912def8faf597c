// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The record a learning platform keeps of the pupil's exercises, where the page is opened by one
// as a SCORM 1.2 package: its runtime is the object API of a frame above the page or of the
// window that opened it. Where there is none (the file opened from a disk, a key or a web
// server), nothing here does anything, and the page calls, sends and keeps nothing.
//
// With a runtime: the session opened once; the lesson "incomplete" until the pupil has finished
// as many exercises as the package asks ("exercices=N" in its launch data, 5 without), then
// "completed", or "passed" or "failed" against the platform's mastery score where the package
// sets one; a status already "completed" or "passed" is never taken back. The score is the share
// of the rows of the finished exercises that were right at their first "Valider", 0 to 100. Each
// finished exercise is an interaction: its number and level, the statement with the pupil's last
// row, whether every row was right at its first "Valider", how long it took. All is committed
// after each finished exercise, and the session finished on "Quitter" or when the page goes away.
// Nothing is read of who the pupil is. A call the runtime refuses is left at that: the pupil
// plays on, and the teacher's report shows what came.
//
//   const record = Algebrino.LearningRecord.open();
//   record.exercise(level, statement)           a new statement
//   record.validated(row, right, done, answer)  "Valider" on `row`: right or not, the exercise done
//   record.finish()                             "Quitter"
//   record.readingMode                          the launch data asks that everything be read
//                                               aloud ("voix=1", beside "exercices=N")

"use strict";

(function (app) {
  const DefaultExercises = 5;
  const FramesSearched = 10;

  function learningRecord() {
    const api = learningRuntime();
    const idle = { exercise() {}, validated() {}, finish() {}, readingMode: false };
    if (!api) return idle;

    const call = (name, ...args) => {
      let result = "";
      try {
        result = String(api[name](...args));
        api.LMSGetLastError(); // a refusal is the runtime's to log; the pupil is told nothing
      } catch {
        // A runtime that throws is no reason to stop the exercise.
      }
      return result;
    };
    if (call("LMSInitialize", "") !== "true") return idle;
    const opened = Date.now();

    const launchData = call("LMSGetValue", "cmi.launch_data");
    const asked = /(?:^|[;&,\s])exercices=(\d{1,4})(?:$|[;&,\s])/.exec(launchData);
    const readingMode = /(?:^|[;&,\s])voix=1(?:$|[;&,\s])/.test(launchData);
    const required = asked && Number(asked[1]) >= 1 ? Number(asked[1]) : DefaultExercises;
    const masteryText = call("LMSGetValue", "cmi.student_data.mastery_score").trim();
    const mastery = /^\d{1,3}(\.\d+)?$/.test(masteryText) && Number(masteryText) <= 100 ? Number(masteryText) : null;
    const earlier = call("LMSGetValue", "cmi.core.lesson_status");
    const keepStatus = earlier === "completed" || earlier === "passed";
    let interactions = Number(call("LMSGetValue", "cmi.interactions._count")) || 0;
    if (!keepStatus) call("LMSSetValue", "cmi.core.lesson_status", "incomplete");

    let current = null; // the exercise under way
    let finished = 0; // exercises finished in this session
    let rows = 0; // their rows
    let rightFirst = 0; // of those, the rows right at their first "Valider"
    let closed = false;

    function finish() {
      if (closed) return;
      closed = true;
      call("LMSSetValue", "cmi.core.session_time", timespan(Date.now() - opened));
      call("LMSFinish", "");
    }
    window.addEventListener("pagehide", finish);

    return {
      readingMode,
      exercise(level, statement) {
        if (closed) return;
        current = { level, statement, started: Date.now(), wrong: new Set(), rightFirst: 0 };
      },
      validated(row, right, done, answer) {
        if (closed || !current) return;
        if (!right) current.wrong.add(row);
        else if (!current.wrong.has(row)) current.rightFirst += 1;
        if (!done) return;
        finished += 1;
        rows += row; // the last row's number is the exercise's count of rows
        rightFirst += current.rightFirst;
        const n = "cmi.interactions." + interactions + ".";
        interactions += 1;
        call("LMSSetValue", n + "id", "exercice-" + finished + "-niveau-" + current.level);
        call("LMSSetValue", n + "type", "fill-in");
        call("LMSSetValue", n + "student_response", (current.statement + " = " + answer).replace(/\u2212/g, "-").slice(0, 255));
        call("LMSSetValue", n + "result", current.wrong.size === 0 ? "correct" : "wrong");
        call("LMSSetValue", n + "latency", timespan(Date.now() - current.started));
        current = null;
        const score = Math.round((100 * rightFirst) / rows);
        call("LMSSetValue", "cmi.core.score.min", "0");
        call("LMSSetValue", "cmi.core.score.max", "100");
        call("LMSSetValue", "cmi.core.score.raw", String(score));
        if (!keepStatus && finished >= required) {
          const status = mastery === null ? "completed" : score >= mastery ? "passed" : "failed";
          call("LMSSetValue", "cmi.core.lesson_status", status);
        }
        call("LMSCommit", "");
      },
      finish,
    };
  }

  // SCORM 1.2's time span, HHHH:MM:SS.SS (hours on two to four digits).
  function timespan(milliseconds) {
    const hundredths = Math.min(Math.max(0, Math.round(milliseconds / 10)), 9999 * 360000 + 359999);
    const two = (n) => String(n).padStart(2, "0");
    const hours = Math.floor(hundredths / 360000);
    const minutes = Math.floor(hundredths / 6000) % 60;
    const seconds = Math.floor(hundredths / 100) % 60;
    return two(hours) + ":" + two(minutes) + ":" + two(seconds) + "." + two(hundredths % 100);
  }

  // The runtime, where a frame above the page (the nearest first) or the window that opened it
  // (or a frame above that) has one. A frame of another origin cannot be read: it has none.
  function learningRuntime() {
    const runtimeOf = (w) => {
      try {
        return w && w.API && typeof w.API.LMSInitialize === "function" ? w.API : null;
      } catch {
        return null;
      }
    };
    const above = (start) => {
      let w = start;
      for (let i = 0; w && i <= FramesSearched; ++i) {
        const api = runtimeOf(w);
        if (api) return api;
        let parent = null;
        try {
          parent = w.parent;
        } catch {
          return null;
        }
        if (!parent || parent === w) return null;
        w = parent;
      }
      return null;
    };
    let opener = null;
    try {
      opener = window.opener;
    } catch {
      opener = null;
    }
    return (window.parent !== window ? above(window.parent) : null) || (opener ? above(opener) : null);
  }

  app.LearningRecord = { open: learningRecord, DefaultExercises, timespan };
})((window.Algebrino = window.Algebrino || {}));
