// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours and pictures: what a TColor stands for on screen, and the picture control TImage.

#include "platform/controls.h"
#include "runtime/colour.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace algebrino::platform {

// The colour a TColor stands for in a widget's palette: system colours from the palette.
QColor ToQColor(TColor colour, const QPalette& palette);

// A picture. With Proportional, scaled down to fit, aspect kept, at the top left; with
// Transparent, the pixels of the colour of the bottom left pixel are not drawn.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ PictureFile WRITE SetPictureFile)
    Q_PROPERTY(QString vectorFile READ VectorFile WRITE SetVectorFile)
    Q_PROPERTY(bool proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)

public:
    explicit TImage(QWidget* parent = nullptr);

    QImage Picture() const;
    // The picture from a file or a resource; the window description names it this way.
    QString PictureFile() const { return pictureFile_; }
    void SetPictureFile(const QString& file);
    // The drawing the picture was made from (SVG). On a screen with more device pixels than
    // logical ones, the picture is drawn from it at the screen's resolution instead of enlarged.
    QString VectorFile() const { return vectorFile_; }
    void SetVectorFile(const QString& file);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    void SetVisible(bool visible) { SetControlVisible(this, visible); }

    // The rectangle the picture is drawn into, in the control's coordinates.
    QRect PictureRect() const;

    TNotifyEvent OnClick; // a click or a tap on the picture

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage TransparentScaled(const QSize& pixels) const;
    QImage Rendered(const QSize& pixels) const;

    QString pictureFile_;
    QString vectorFile_;
    mutable QImage picture_; // decoded from pictureFile_ when first needed, not at start
    bool proportional_ = false;
    bool transparent_ = false;
    QPixmap cache_; // the picture as drawn, made again only when something changes
    bool pressed_ = false;
};

} // namespace algebrino::platform
