// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"
#include "platform/display.h"
#include "window/jeu.h"

#include <string>

// Names the program in a French message for the display requirement before the application object
// exists, then initializes, creates the form and returns the result of Run as exit code.
int main(int, char** argv)
{
    algebrino::platform::RequireDisplay(
        std::string("ALGEBRINO a besoin d'un écran : lancez-le dans une session graphique, "
                    "ou sans écran avec « xvfb-run ") +
        argv[0] + " ».");
    algebrino::platform::TApplication application(argv[0]);
    application.Initialize();
    application.CreateForm(algebrino::Form1);
    return application.Run();
}
