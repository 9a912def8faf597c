#pragma once

#include <QString>
#include <QWidget>

namespace algebrino {

// The window is drawn in Comic Sans MS and Times New Roman. Where either is not installed, the
// program's own close substitutes (Comic Neue, Liberation Serif) are registered and used, so
// that the window looks the same on every machine. Runs once; later calls do nothing.
void RegisterFallbackFonts();

// The family actually used for a family the window description names.
QString UsedFamily(const QString& family);

// Gives each widget of the tree that carries a "fontPixelHeight" property its font at that
// character height in pixels, in the family that UsedFamily chooses.
void ApplyStoredFonts(QWidget* root);

} // namespace algebrino
