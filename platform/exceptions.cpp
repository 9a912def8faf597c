// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/exceptions.h"

#include "runtime/sysutils.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace algebrino::platform {

namespace {

void ShowMessageBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("ALGEBRINO"), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // the message may quote what the pupil typed
    box.exec();
}

ErrorPresenter& Presenter()
{
    static ErrorPresenter presenter = ShowMessageBox;
    return presenter;
}

} // namespace

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
{
    ErrorPresenter previous = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : ErrorPresenter(ShowMessageBox);
    return previous;
}

QString ExceptionText(const std::exception& error)
{
    // The program's own exceptions keep their whole message; what() may stop at a zero byte.
    const auto* own = dynamic_cast<const Exception*>(&error);
    QString text = own ? QString::fromUtf8(own->Message().data(), static_cast<qsizetype>(own->Message().size()))
                       : QString::fromUtf8(error.what());
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void ShowException(const std::exception& error)
{
    try {
        Presenter()(QApplication::activeWindow(), ExceptionText(error));
    } catch (...) {
        // Reporting must never throw back into Qt.
    }
}

} // namespace algebrino::platform
