// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What a TColor stands for on screen, and the picture control.

#include "platform/graphics.h"

#include "platform/exceptions.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace algebrino::platform {

QColor ToQColor(TColor colour, const QPalette& palette)
{
    if (colour == clWindow)
        return palette.color(QPalette::Active, QPalette::Base);
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

// --- TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {}

// A click: the left button pressed and released on the picture.
void TImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && OnClick)
        Guarded([this] { OnClick(this); });
    QWidget::mouseReleaseEvent(event);
}

void TImage::SetPictureFile(const QString& file)
{
    pictureFile_ = file;
    picture_ = QImage();
    cache_ = QPixmap();
    update();
}

QImage TImage::Picture() const
{
    if (picture_.isNull() && !pictureFile_.isEmpty())
        picture_ = QImage(pictureFile_);
    return picture_;
}

void TImage::SetVectorFile(const QString& file)
{
    vectorFile_ = file;
    cache_ = QPixmap();
    update();
}

void TImage::SetProportional(bool on)
{
    proportional_ = on;
    cache_ = QPixmap();
    update();
}

void TImage::SetTransparent(bool on)
{
    transparent_ = on;
    cache_ = QPixmap();
    update();
}

QRect TImage::PictureRect() const
{
    const QImage picture = Picture();
    if (picture.isNull())
        return {};
    QSize size = picture.size();
    if (proportional_ && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), size);
}

void TImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cache_ = QPixmap();
}

QImage TImage::TransparentScaled(const QSize& pixels) const
{
    QImage image = Picture().convertToFormat(QImage::Format_ARGB32);
    if (transparent_) {
        // The colour of the bottom left pixel is the background: it is not drawn.
        const QRgb background = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == background)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    // Scaling after removing the background keeps the lines smooth and the rest clear.
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TImage::Rendered(const QSize& pixels) const
{
    // Through the image-format plugin, so that the SVG library is loaded only on such screens.
    QImageReader reader(vectorFile_);
    reader.setScaledSize(pixels);
    QImage drawing = reader.read();
    if (drawing.isNull())
        return TransparentScaled(pixels);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, drawing);
    painter.end();
    if (transparent_) {
        // A black drawing on white: how dark a pixel is, is how opaque it is.
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qPremultiply(qRgba(0, 0, 0, 255 - qGray(line[x])));
        }
    }
    return image;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (Picture().isNull())
        return;
    const QRect target = PictureRect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (cache_.isNull() || cache_.size() != pixels) {
        cache_ = QPixmap::fromImage(ratio > 1 && !vectorFile_.isEmpty() ? Rendered(pixels) : TransparentScaled(pixels));
        cache_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), cache_);
}

} // namespace algebrino::platform
