// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Announcements on Windows, where Qt tells UI Automation nothing of a notification being shown:
// the text goes to the screen reader as a UI Automation notification event of the window.

#include <QString>
#include <QWidget>

namespace algebrino::platform {

// Raises the notification once the events of what the program is doing now have gone out (the
// focus moving to a box, say), so that a screen reader speaks the box's name first and the text
// after it. The notification asks to be said whole after what is being said: NVDA and Narrator
// cut the speech in progress for a notification of the "most recent" kinds, and for a focus
// change. Nothing is raised while no UI Automation client listens, nor on a Windows older than
// 10 version 1709, which has no notification event.
void RaiseUiaNotification(QWidget* window, const QString& text);

} // namespace algebrino::platform
