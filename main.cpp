// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"
#include "window/jeu.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// On X11 and Wayland, without a display that answers, the toolkit would stop with an error of
// its own (and an abort); say it plainly instead, naming the program as it was started.
const char* startedAs = "algebrino";

[[noreturn]] void NoDisplay()
{
    std::fprintf(stderr,
                 "ALGEBRINO a besoin d'un écran : lancez-le dans une session graphique, ou sans écran avec "
                 "« xvfb-run %s ».\n",
                 startedAs);
    std::_Exit(1);
}

bool DisplaySet()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The toolkit reports a display it cannot reach as a fatal message before it aborts.
void WatchForUnreachableDisplay()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
            NoDisplay();
        if (previous)
            previous(type, context, message);
    });
}
#endif

} // namespace

int main(int, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    startedAs = argv[0];
    if (!DisplaySet())
        NoDisplay();
    WatchForUnreachableDisplay();
#endif
    algebrino::platform::TApplication application(argv[0]);
    application.Initialize();
    application.CreateForm(algebrino::Form1);
    return application.Run();
}
