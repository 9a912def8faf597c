// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// ALGEBRINO's own start-up, step for step as main.cpp, with a watch on the first frame.
#include "bench/first_frame.h"
#include "platform/application.h"
#include "window/jeu.h"

int main(int, char** argv)
{
    algebrino::platform::TApplication application(argv[0]);
    application.Initialize();
    application.CreateForm(algebrino::Form1);
    algebrino::bench::FirstFrame watch(algebrino::Form1);
    return application.Run();
}
