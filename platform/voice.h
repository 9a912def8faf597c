// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's voice: texts read aloud in French by the system's speech engine (on Linux
// speech-dispatcher through Qt's speech module, on Windows SAPI), for a pupil who reads with
// difficulty. The texts are
// French words already: no sign of mathematics reaches the engine.

#include <QObject>
#include <QString>

#include <functional>

class QThread;

namespace algebrino::platform {

class VoiceWorker;

class TVoice : public QObject {
    Q_OBJECT

public:
    explicit TVoice(QObject* parent = nullptr);
    ~TVoice() override;

    // Reads text aloud, stopping what is being read. Returns at once: the engine is reached from
    // a thread of its own, first when a text is read, so that an engine that is slow to start,
    // fails or never answers leaves the window answering the pupil. `asked` when the pupil asked
    // for it: where the device has no French voice, Unavailable is then emitted, and nothing is
    // read in another language.
    void Say(const QString& text, bool asked);

    // Whether a screen reader (or other assistive technology that speaks) is listening to the
    // program's announcements.
    static bool ScreenReaderRunning();

    // Tests may watch what is read, as the engine is handed it.
    using Observer = std::function<void(const QString& text)>;
    static void SetObserver(Observer observer);

signals:
    // A text the pupil asked for could not be read: the device has no French voice.
    void Unavailable();

private:
    QThread* thread_ = nullptr;
    VoiceWorker* worker_ = nullptr;
};

} // namespace algebrino::platform
