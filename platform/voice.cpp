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

#ifdef Q_OS_WIN
#include <windows.h>
// (after windows.h)
#include <sapi.h>
#elif defined(ALGEBRINO_SPEECH)
#include <QTextToSpeech>
#include <QVoice>
#endif

#include <memory>
#include <optional>
#include <utility>

namespace algebrino::platform {

namespace {

TVoice::Observer& VoiceObserver()
{
    static TVoice::Observer observer;
    return observer;
}

// A speech engine with a French voice, made on the voice's thread and used there only.
class Engine {
public:
    virtual ~Engine() = default;
    // Reads text, stopping what this engine reads.
    virtual void Say(const QString& text) = 0;
};

#ifdef Q_OS_WIN
// On Windows, SAPI: the voices the system's speech settings install (Hortense, Julie, Paul on a
// French Windows), through its voice object, asked for a French one by the language it speaks.
class SapiEngine final : public Engine {
public:
    static std::unique_ptr<Engine> Make()
    {
        if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
            return nullptr;
        ISpVoice* voice = nullptr;
        if (FAILED(
                CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&voice))))
            return nullptr;
        ISpObjectToken* french = FrenchVoice();
        const bool chosen = french && SUCCEEDED(voice->SetVoice(french));
        if (french)
            french->Release();
        if (!chosen) {
            voice->Release();
            return nullptr;
        }
        return std::unique_ptr<Engine>(new SapiEngine(voice));
    }
    ~SapiEngine() override { voice_->Release(); }

    void Say(const QString& text) override
    {
        // Asynchronous; what this voice was reading is dropped first, and only this voice's.
        voice_->Speak(reinterpret_cast<const wchar_t*>(text.utf16()), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML,
                      nullptr);
    }

private:
    explicit SapiEngine(ISpVoice* voice) : voice_(voice) {}

    // The first voice that speaks French: of France, then of Belgium, Canada, Switzerland,
    // Luxembourg, Monaco (the languages' numbers, as SAPI's voices list them).
    static ISpObjectToken* FrenchVoice()
    {
        ISpObjectTokenCategory* category = nullptr;
        if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                    reinterpret_cast<void**>(&category))))
            return nullptr;
        ISpObjectToken* found = nullptr;
        if (SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE))) {
            for (const wchar_t* language : {L"Language=40C", L"Language=80C", L"Language=C0C", L"Language=100C",
                                            L"Language=140C", L"Language=180C"}) {
                IEnumSpObjectTokens* tokens = nullptr;
                if (FAILED(category->EnumTokens(language, nullptr, &tokens)) || !tokens)
                    continue;
                ULONG fetched = 0;
                if (tokens->Next(1, &found, &fetched) != S_OK || fetched != 1)
                    found = nullptr;
                tokens->Release();
                if (found)
                    break;
            }
        }
        category->Release();
        return found;
    }

    ISpVoice* voice_;
};

std::unique_ptr<Engine> MakeEngine()
{
    return SapiEngine::Make();
}
#elif defined(ALGEBRINO_SPEECH)
// Elsewhere, Qt's speech module: on Linux speech-dispatcher, espeak-ng's French voice among
// those it drives.
class QtEngine final : public Engine {
public:
    static std::unique_ptr<Engine> Make()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            return nullptr;
        // (An engine made in a locale it has no voice for starts in its error state, which a
        // French voice chosen then ends.)
        auto speech = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        if (!ChooseFrenchVoice(*speech))
            return nullptr;
        return std::unique_ptr<Engine>(new QtEngine(std::move(speech)));
    }

    void Say(const QString& text) override
    {
        // Stopped only while it reads: speech-dispatcher's stop cancels what every program has
        // asked it to say, a screen reader's speech too.
        if (reading_ || speech_->state() != QTextToSpeech::Ready)
            speech_->stop();
        reading_ = true;
        speech_->say(text);
    }

private:
    explicit QtEngine(std::unique_ptr<QTextToSpeech> speech) : speech_(std::move(speech))
    {
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                         [this](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                                 reading_ = false;
                         });
    }

    // The engine's locale set to French (of France first), then, of its voices, one that is not
    // a variant of another ("French (France)" rather than "French (France)+Grandma"), female
    // first, as most French voices are the default ones.
    static bool ChooseFrenchVoice(QTextToSpeech& speech)
    {
        std::optional<QLocale> french;
        for (const QLocale& locale : speech.availableLocales())
            if (locale.language() == QLocale::French && (!french || locale.territory() == QLocale::France))
                french = locale;
        if (!french)
            return false;
        speech.setLocale(*french);
        std::optional<QVoice> chosen;
        const auto rank = [](const QVoice& voice) {
            return (voice.name().contains(QLatin1Char('+')) ? 2 : 0) + (voice.gender() == QVoice::Female ? 0 : 1);
        };
        for (const QVoice& voice : speech.availableVoices())
            if (voice.locale().language() == QLocale::French && (!chosen || rank(voice) < rank(*chosen)))
                chosen = voice;
        if (chosen)
            speech.setVoice(*chosen);
        return true;
    }

    std::unique_ptr<QTextToSpeech> speech_;
    bool reading_ = false; // a text handed to the engine, not yet read to its end
};

std::unique_ptr<Engine> MakeEngine()
{
    return QtEngine::Make();
}
#else
std::unique_ptr<Engine> MakeEngine()
{
    return nullptr; // built without a speech engine: no voice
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
        if (!tried_) {
            tried_ = true;
            engine_ = MakeEngine();
        }
        if (engine_)
            engine_->Say(next.first);
        else if (next.second)
            emit Unavailable();
    }

    QMutex mutex_;
    std::optional<std::pair<QString, bool>> pending_;
    bool tried_ = false;
    std::unique_ptr<Engine> engine_; // none where the device has no French voice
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
