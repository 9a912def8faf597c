#include "window/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QVariant>

namespace algebrino {

namespace {

struct Fallback {
    const char* family;
    const char* substitute;
    const char* files[3];
    bool atStart; // needed for the first frame; the others wait for the first statement
    bool registered;
};

Fallback fallbacks[] = {
    {"Comic Sans MS", "Comic Neue", {":/fonts/ComicNeue-Regular.otf", nullptr, nullptr}, true, false},
    {"Times New Roman",
     "Liberation Serif",
     {":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Italic.ttf",
      ":/fonts/LiberationSerif-BoldItalic.ttf"},
     false,
     false},
};

// Families replaced by the program's own, filled by RegisterFallbackFonts.
QHash<QString, QString>& Replaced()
{
    static QHash<QString, QString> replaced;
    return replaced;
}

void Register(Fallback& fallback)
{
    if (fallback.registered)
        return;
    fallback.registered = true;
    for (const char* file : fallback.files)
        if (file)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

} // namespace

void RegisterFallbackFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Only a real family counts: the system's aliases would give some other look-alike.
    const QStringList installed = QFontDatabase::families();
    for (auto& fallback : fallbacks) {
        const QString family = QString::fromLatin1(fallback.family);
        if (installed.contains(family, Qt::CaseInsensitive)) {
            fallback.registered = true; // nothing to register
            continue;
        }
        const QString substitute = QString::fromLatin1(fallback.substitute);
        QFont::insertSubstitution(family, substitute);
        Replaced().insert(family, substitute);
        if (fallback.atStart)
            Register(fallback);
    }
}

void RegisterStatementFonts()
{
    RegisterFallbackFonts();
    for (auto& fallback : fallbacks)
        Register(fallback);
}

QString UsedFamily(const QString& family)
{
    return Replaced().value(family, family);
}

void ApplyStoredFonts(QWidget* root)
{
    // The controls first, each given its whole font at once, then the window: every control
    // lays its text out once, in its final font.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.append(root);
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property("fontPixelHeight");
        if (!height.isValid())
            continue;
        const QString style = widget->property("fontStyle").toString();
        QFont font(UsedFamily(widget->property("fontFamily").toString()));
        font.setPixelSize(height.toInt());
        font.setItalic(style.contains(QLatin1String("italic")));
        font.setBold(style.contains(QLatin1String("bold")));
        widget->setFont(font);
    }
}

} // namespace algebrino
