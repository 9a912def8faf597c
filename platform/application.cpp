#include "platform/application.h"

#include "platform/exceptions.h"

namespace algebrino::platform {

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
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.algebrino.Algebrino")); // the menu entry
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
