// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"
#include "window/jeu.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit would stop with an error of its own; say it plainly instead.
bool DisplayAvailable()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int, char** argv)
{
    if (!DisplayAvailable()) {
        std::fputs("ALGEBRINO a besoin d'un écran : lancez-le dans une session graphique, ou sans écran avec "
                   "« xvfb-run build/algebrino ».\n",
                   stderr);
        return 1;
    }
    algebrino::platform::TApplication application(argv[0]);
    application.Initialize();
    application.CreateForm(algebrino::Form1);
    return application.Run();
}
