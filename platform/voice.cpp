// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's voice, on a thread of its own: the speech engine is made there at the first text
// read, and every text is handed to it there, so that nothing the engine does (start a speech
// server, wait for one that does not answer) ever holds up the window.

#include "platform/voice.h"

#include <QAccessible>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#ifdef ALGEBRINO_SPEECH
#include <QTextToSpeech>
#include <QVoice>
#endif

#include <optional>
#include <utility>

namespace algebrino::platform {

namespace {

TVoice::Observer& VoiceObserver()
{
    static TVoice::Observer observer;
    return observer;
}

#ifdef ALGEBRINO_SPEECH
// The engines that speak through the system's own voices, in the order they are tried: on Linux
// speech-dispatcher (espeak-ng's French voice among those it drives), on Windows SAPI, whose
// voices the system's speech settings install.
QStringList Engines()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("sapi"), QStringLiteral("winrt")};
#else
    return {QStringLiteral("speechd")};
#endif
}

// A French voice of the engine: the engine's locale set to French (of France first), then, of
// its voices, one that is not a variant of another ("French (France)" rather than
// "French (France)+Grandma"), female first, as most French voices are the default ones.
bool ChooseFrenchVoice(QTextToSpeech& speech)
{
    const QList<QLocale> locales = speech.availableLocales();
    std::optional<QLocale> french;
    for (const QLocale& locale : locales)
        if (locale.language() == QLocale::French && (!french || locale.territory() == QLocale::France))
            french = locale;
    if (!french)
        return false;
    speech.setLocale(*french);
    const QList<QVoice> voices = speech.availableVoices();
    std::optional<QVoice> chosen;
    const auto rank = [](const QVoice& voice) {
        return (voice.name().contains(QLatin1Char('+')) ? 2 : 0) + (voice.gender() == QVoice::Female ? 0 : 1);
    };
    for (const QVoice& voice : voices)
        if (voice.locale().language() == QLocale::French && (!chosen || rank(voice) < rank(*chosen)))
            chosen = voice;
    if (chosen)
        speech.setVoice(*chosen);
    return true;
}
#endif

} // namespace

// Lives on the voice's thread; takes the latest text handed to it, so that texts asked for while
// the engine was busy are not read one after the other, only the last.
class VoiceWorker final : public QObject {
    Q_OBJECT

public:
    void Hand(const QString& text, bool asked)
    {
        QMutexLocker lock(&mutex_);
        const bool posted = pending_.has_value();
        pending_ = {text, asked};
        if (!posted)
            QMetaObject::invokeMethod(this, &VoiceWorker::ReadPending, Qt::QueuedConnection);
    }

signals:
    void Unavailable();

private:
    void ReadPending()
    {
        std::pair<QString, bool> next;
        {
            QMutexLocker lock(&mutex_);
            if (!pending_)
                return;
            next = std::move(*pending_);
            pending_.reset();
        }
        if (!Ready()) {
            if (next.second)
                emit Unavailable();
            return;
        }
#ifdef ALGEBRINO_SPEECH
        // Stopped only while it reads: speech-dispatcher's stop cancels what every program has
        // asked it to say, a screen reader's speech too.
        if (reading_ || speech_->state() != QTextToSpeech::Ready)
            speech_->stop();
        reading_ = true;
        speech_->say(next.first);
#endif
    }

    // The engine made, with a French voice, at the first text; false where there is none.
    bool Ready()
    {
#ifdef ALGEBRINO_SPEECH
        if (!tried_) {
            tried_ = true;
            const QStringList available = QTextToSpeech::availableEngines();
            for (const QString& engine : Engines()) {
                if (!available.contains(engine))
                    continue;
                // (An engine made in a locale it has no voice for starts in its error state,
                // which a French voice chosen then ends.)
                auto* speech = new QTextToSpeech(engine, this);
                if (ChooseFrenchVoice(*speech)) {
                    speech_ = speech;
                    connect(speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
                        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                            reading_ = false;
                    });
                    break;
                }
                delete speech;
            }
        }
        return speech_ != nullptr;
#else
        return false;
#endif
    }

    QMutex mutex_;
    std::optional<std::pair<QString, bool>> pending_;
#ifdef ALGEBRINO_SPEECH
    bool tried_ = false;
    bool reading_ = false; // a text handed to the engine, not yet read to its end
    QTextToSpeech* speech_ = nullptr;
#endif
};

TVoice::TVoice(QObject* parent) : QObject(parent) {}

TVoice::~TVoice()
{
    if (!thread_)
        return;
    thread_->quit();
    // An engine that never answers holds its thread: it is left to end with the program, which
    // must not wait for it.
    if (thread_->wait(1000))
        delete thread_;
}

void TVoice::Say(const QString& text, bool asked)
{
    if (const Observer& observer = VoiceObserver()) {
        observer(text);
        return;
    }
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("voice"));
        worker_ = new VoiceWorker;
        worker_->moveToThread(thread_);
        connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        connect(worker_, &VoiceWorker::Unavailable, this, &TVoice::Unavailable, Qt::QueuedConnection);
        thread_->start();
    }
    worker_->Hand(text, asked);
}

bool TVoice::ScreenReaderRunning()
{
    return QAccessible::isActive();
}

void TVoice::SetObserver(Observer observer)
{
    VoiceObserver() = std::move(observer);
}

} // namespace algebrino::platform

#include "voice.moc"
