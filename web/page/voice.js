// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's voice: what the rules ask to be read aloud (French words already: no sign reaches
// it), read by the browser's speech synthesis in a French voice of the device itself. A voice
// that sends the text to a server is never used: the page sends nothing. The device's own voices
// are those the browser says are local, and in Firefox speech-dispatcher's, which it does not say
// are (Debian's speech-dispatcher speaks on the device). Each sentence is an utterance of its own
// (Chrome cuts a long one after about fifteen seconds); a new text cancels the one being read;
// it is handed to the browser within the tap or key that asked for it (iOS reads nothing asked
// for later). Nothing here waits for the voice: a voice that fails or never answers leaves the
// board as it is.
//
//   const voice = Algebrino.Voice.open();
//   voice.speak(text, unavailable)   reads text; calls unavailable() where the device has no
//                                    French voice (nothing is read then)

"use strict";

(function (app) {
  function pageVoice() {
    const synthesis = typeof speechSynthesis === "object" && typeof SpeechSynthesisUtterance === "function" ? speechSynthesis : null;
    let chosen = null;
    // The French voice of the device: of France first, then of another French-speaking country;
    // the browser's default among them first; no variant ("+") of another voice.
    function choose() {
      let best = null;
      let bestRank = Infinity;
      for (const v of synthesis.getVoices()) {
        const lang = (v.lang || "").replace("_", "-").toLowerCase();
        const own = v.localService || (v.voiceURI || "").startsWith("urn:moz-tts:speechd:");
        if (!own || !(lang === "fr" || lang.startsWith("fr-"))) continue;
        const rank = (lang === "fr-fr" ? 0 : 4) + (v.name.includes("+") ? 2 : 0) + (v.default ? 0 : 1);
        if (rank < bestRank) [best, bestRank] = [v, rank];
      }
      chosen = best;
    }
    if (synthesis) {
      choose();
      // The voices of some browsers (Chrome, through speech-dispatcher on Linux) come a moment
      // after the page.
      synthesis.addEventListener("voiceschanged", choose);
    }

    // The sentences of a text, each with its final mark.
    function sentences(text) {
      return (text.match(/[^.!?:;]+[.!?:;]*/g) || []).map((s) => s.trim()).filter((s) => s);
    }

    function read(text) {
      synthesis.cancel();
      for (const sentence of sentences(text)) {
        const utterance = new SpeechSynthesisUtterance(sentence);
        utterance.voice = chosen;
        utterance.lang = chosen.lang;
        synthesis.speak(utterance);
      }
    }
    // The voices not listed yet (Chrome lists speech-dispatcher's a moment, or with many voices a
    // few seconds, after the page opens): the text is read once they are, or said unavailable
    // after five seconds without them; a later text takes its place.
    let waiting = null;
    return {
      speak(text, unavailable) {
        if (!synthesis) return unavailable();
        if (!chosen) choose();
        if (chosen) return read(text);
        if (synthesis.getVoices().length > 0) return unavailable();
        const first = !waiting;
        waiting = { text, unavailable };
        if (!first) return;
        const settle = () => {
          const { text: last, unavailable: tell } = waiting;
          waiting = null;
          synthesis.removeEventListener("voiceschanged", listed);
          clearTimeout(timer);
          choose();
          if (chosen) read(last);
          else tell();
        };
        const listed = () => synthesis.getVoices().length > 0 && settle();
        const timer = setTimeout(settle, 5000);
        synthesis.addEventListener("voiceschanged", listed);
      },
    };
  }

  app.Voice = { open: pageVoice };
})((window.Algebrino = window.Algebrino || {}));
