// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"

#include "platform/exceptions.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace algebrino::platform {

void TranslateToolkit(const QString& language)
{
    static QTranslator* translator = nullptr;
    if (translator)
        return;
    translator = new QTranslator(QCoreApplication::instance()); // lives as long as the toolkit
    // A program that carries the translations has them among its resources.
    const QString file = QStringLiteral("qtbase_") + language;
    if (translator->load(file, QStringLiteral(":/translations")) ||
        translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::DoCreate()
{
    Guarded([this] { FormCreate(this); });
}

TApplication::TApplication(const char* programName) : argv_{const_cast<char*>(programName), nullptr}
{
    app_ = std::make_unique<QApplication>(argc_, argv_);
}

TApplication::~TApplication()
{
    // The window and its controls go before the toolkit they live on.
    forms_.clear();
    app_.reset();
}

void TApplication::Initialize()
{
    QApplication::setApplicationName(QStringLiteral("algebrino"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.algebrino.algebrino")); // the menu entry
    QApplication::setQuitOnLastWindowClosed(true);
}

int TApplication::Run()
{
    if (forms_.empty())
        return 0;
    forms_.front()->show();
    return QApplication::exec();
}

} // namespace algebrino::platform
