#pragma once

#include <QString>
#include <QWidget>

namespace algebrino {

// The window is drawn in Comic Sans MS and Times New Roman. Where either is not installed, the
// program's own close substitutes (Comic Neue, Liberation Serif) are registered and used, so
// that the window looks the same on every machine. Runs once; later calls do nothing. Only the
// fonts of the first frame are read then; the statement's wait for RegisterStatementFonts.
void RegisterFallbackFonts();

// Reads the substitutes that the statement, the symbols and the boxes are drawn in, if the
// window needs them; called before the first statement is shown.
void RegisterStatementFonts();

// The family actually used for a family the window description names.
QString UsedFamily(const QString& family);

// Gives each widget of the tree that carries the properties "fontFamily" and "fontPixelHeight"
// (and perhaps "fontStyle": "italic", "bold italic") its font, at that character height in
// pixels, in the family that UsedFamily chooses. The window description keeps fonts this way
// since its own font entries know only point sizes.
void ApplyStoredFonts(QWidget* root);

} // namespace algebrino
