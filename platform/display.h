// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace algebrino::platform {

// On X11 and Wayland, without a display that answers, the toolkit stops with an error of its own
// and an abort. Called before the application object exists, this says `sentence` on the
// standard error instead and ends the program with status 1: at once when no display is named
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM), or when the toolkit finds that the one named does
// not answer. Elsewhere it does nothing.
void RequireDisplay(std::string sentence);

} // namespace algebrino::platform
