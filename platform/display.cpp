// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/display.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace algebrino::platform {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
namespace {

// Held in static storage because the message handler below converts to a plain function pointer
// and so can capture nothing.
std::string& Sentence()
{
    static std::string sentence;
    return sentence;
}

// Leaves through _Exit, so no static destructor or exit handler runs while the toolkit may be half
// built.
[[noreturn]] void NoDisplay()
{
    std::fprintf(stderr, "%s\n", Sentence().c_str());
    std::_Exit(1);
}

bool DisplayNamed()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set but empty counts as unset: DISPLAY="" alone names no display.
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

void RequireDisplay(std::string sentence)
{
    Sentence() = std::move(sentence);
    if (!DisplayNamed())
        NoDisplay();
    // The toolkit reports a display it cannot reach as a fatal message before it aborts.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Any other message, fatal ones included, goes on to the handler installed before; a fatal
        // one still aborts after that.
        if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
            NoDisplay();
        if (previous)
            previous(type, context, message);
    });
}
#else
void RequireDisplay(std::string) {}
#endif

} // namespace algebrino::platform
