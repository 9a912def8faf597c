// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace algebrino::platform {

// The application's default handling of an exception that escapes an event handler: the
// message, with a full stop, in a modal error box; then the program goes on.
//
// The box goes through a presenter that tests may replace, so that no test waits on a dialog.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& message)>;

// Installs a presenter and returns the one it replaces. An empty presenter restores the
// message box.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

// The text shown for an exception: its message with a full stop appended.
QString ExceptionText(const std::exception& error);

void ShowException(const std::exception& error);

// Qt does not carry exceptions through its event loop, so every handler runs inside this.
template <typename Handler> void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
}

} // namespace algebrino::platform
