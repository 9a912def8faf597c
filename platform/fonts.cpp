// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QVariant>

namespace algebrino::platform {

FallbackFonts& FallbackFonts::Instance()
{
    static FallbackFonts fonts;
    return fonts;
}

// The table of platform/fonts/substitutes.txt: each family, its substitute, the substitute's
// files inside the program (none in a build for a system that packages these fonts: the system's
// font configuration finds them) and whether the first frame is drawn in it.
FallbackFonts::FallbackFonts()
    : fallbacks_{
#include "font_substitutes.inc"
      }
{
    // Only a real family counts: the system's aliases would give some other look-alike.
    const QStringList installed = QFontDatabase::families();
    for (Fallback& fallback : fallbacks_) {
        fallback.missing = !installed.contains(fallback.family, Qt::CaseInsensitive);
        if (fallback.missing)
            QFont::insertSubstitution(fallback.family, fallback.substitute);
    }
}

void FallbackFonts::Load(Fallback& fallback)
{
    if (!fallback.missing || fallback.loaded)
        return;
    fallback.loaded = true;
    for (const QString& file : fallback.files)
        QFontDatabase::addApplicationFont(file);
}

void FallbackFonts::LoadFirstFrame()
{
    for (Fallback& fallback : fallbacks_)
        if (fallback.firstFrame)
            Load(fallback);
}

void FallbackFonts::LoadStatement()
{
    for (Fallback& fallback : fallbacks_)
        Load(fallback);
}

void FallbackFonts::LoadFamily(const QString& family)
{
    for (Fallback& fallback : fallbacks_)
        if (fallback.family == family)
            Load(fallback);
}

QString FallbackFonts::UsedFamily(const QString& family) const
{
    for (const Fallback& fallback : fallbacks_)
        if (fallback.missing && fallback.family == family)
            return fallback.substitute;
    return family;
}

void ApplyStoredFonts(QWidget* root)
{
    // The controls first, each given its whole font at once, then the window: every control
    // lays its text out once, in its final font.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.append(root);
    const FallbackFonts& fonts = FallbackFonts::Instance();
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property("fontPixelHeight");
        if (!height.isValid())
            continue;
        const QString style = widget->property("fontStyle").toString();
        QFont font(fonts.UsedFamily(widget->property("fontFamily").toString()));
        font.setPixelSize(height.toInt());
        font.setItalic(style.contains(QLatin1String("italic")));
        font.setBold(style.contains(QLatin1String("bold")));
        widget->setFont(font);
    }
}

} // namespace algebrino::platform
