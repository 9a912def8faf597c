// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace algebrino::platform {

// The programs draw in Comic Sans MS and Times New Roman (the pupil's window both, the teacher's
// sheets Times New Roman). Where either is not installed, the programs' own close substitutes
// (Comic Neue, Liberation Serif) are used, so that they look the same on every machine. The toolkit's font database
// belongs to the application, so the choice is made once per run, when the first window is made; a substitute's files
// are read when first needed.
class FallbackFonts {
public:
    static FallbackFonts& Instance();

    // Reads the substitutes of the families the first frame is drawn in (the buttons and the
    // level box), if they are missing.
    void LoadFirstFrame();
    // Reads the substitutes that the statement, the symbols and the boxes are drawn in.
    void LoadStatement();
    // Reads the substitute of one family, if it is missing.
    void LoadFamily(const QString& family);

    // The family actually used for a family the window description names.
    QString UsedFamily(const QString& family) const;

private:
    struct Fallback {
        QString family;
        QString substitute;
        QStringList files;
        bool firstFrame;      // drawn in the first frame; the other waits for the first statement
        bool missing = false; // not installed: the substitute stands for it
        bool loaded = false;  // the substitute's files are in the font database
    };

    FallbackFonts();
    static void Load(Fallback& fallback);

    std::vector<Fallback> fallbacks_;
};

inline QString UsedFamily(const QString& family)
{
    return FallbackFonts::Instance().UsedFamily(family);
}

// Gives each widget of the tree that carries the properties "fontFamily" and "fontPixelHeight"
// (and perhaps "fontStyle": "italic", "bold italic") its font, at that character height in
// pixels, in the family that UsedFamily chooses. The window description keeps fonts this way
// since its own font entries know only point sizes.
void ApplyStoredFonts(QWidget* root);

} // namespace algebrino::platform
