#include "window/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QVariant>

namespace algebrino {

namespace {

struct Fallback {
    const char* family;
    const char* substitute;
    const char* files[3];
};

const Fallback fallbacks[] = {
    {"Comic Sans MS", "Comic Neue", {":/fonts/ComicNeue-Regular.otf", nullptr, nullptr}},
    {"Times New Roman",
     "Liberation Serif",
     {":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Italic.ttf",
      ":/fonts/LiberationSerif-BoldItalic.ttf"}},
};

// Families replaced by the program's own, filled by RegisterFallbackFonts.
QHash<QString, QString>& Replaced()
{
    static QHash<QString, QString> replaced;
    return replaced;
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
    for (const auto& fallback : fallbacks) {
        const QString family = QString::fromLatin1(fallback.family);
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        bool registered = false;
        for (const char* file : fallback.files)
            if (file && QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0)
                registered = true;
        if (!registered)
            continue;
        const QString substitute = QString::fromLatin1(fallback.substitute);
        QFont::insertSubstitution(family, substitute);
        Replaced().insert(family, substitute);
    }
}

QString UsedFamily(const QString& family) { return Replaced().value(family, family); }

void ApplyStoredFonts(QWidget* root)
{
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property("fontPixelHeight");
        if (!height.isValid())
            continue;
        QFont font = widget->font();
        font.setFamilies({UsedFamily(font.family())});
        font.setPixelSize(height.toInt());
        widget->setFont(font);
    }
}

} // namespace algebrino
