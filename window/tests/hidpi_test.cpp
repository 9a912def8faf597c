// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Run with QT_SCALE_FACTOR=2: the window keeps its logical geometry and draws its picture from
// the vector drawing at the screen's resolution, not as an enlarged bitmap.

#include "testing/board.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

using namespace algebrino;
using algebrino::test::Board;

namespace {

// The picture over the window's face, the way the window composes it.
QImage OverFace(const QImage& picture, const QColor& face)
{
    // RGB32 holds no alpha, so the face has to be laid down before the picture: where the picture
    // is transparent the face stays, and a half-transparent edge blends with it.
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(face);
    QPainter painter(&out);
    painter.drawImage(0, 0, picture);
    return out;
}

// Averages the absolute grey difference over the pixels of a, from 0 for equal images to 255 for
// black against white. b is read at the coordinates of a, so it must be at least as large.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void geometryStaysInLogicalPixels();
    void pictureIsDrawnFromItsVectorSource();
};

void HighDpiTest::geometryStaysInLogicalPixels()
{
    Board board;
    QCOMPARE(board->devicePixelRatioF(), 2.0);
    QCOMPARE(board->size(), QSize(982, 593));
    QCOMPARE(board->Edit1->geometry(), QRect(72, 160, 73, 39));
    QCOMPARE(board->Edit1->font().pixelSize(), 27);
    board.Click(board->Button1);
    // Wrong answers keep the row open, so Valider must still be at 160 and the picture must be up.
    board.TypeRow(1, {"?", "?", "?", "?", "?"});
    board.Click(board->Button2);
    QCOMPARE(board->Button2->Top(), 160);
    QVERIFY(board->Image1->isVisible());
    QVERIFY(board->windowIcon().availableSizes().contains(QSize(64, 64)));
}

void HighDpiTest::pictureIsDrawnFromItsVectorSource()
{
    Board board;
    board->ShowAdvice(QStringLiteral(" "), true);
    const QRect rect = board->Image1->PictureRect().translated(board->Image1->pos());
    const QImage shown = board->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    // grab takes a logical rectangle but returns device pixels, hence twice the size at ratio 2.
    QCOMPARE(shown.size(), rect.size() * 2);
    const QColor face = board->palette().color(QPalette::Window);

    // What the drawing gives at this resolution, and what the enlarged bitmap would give.
    QSvgRenderer renderer(QStringLiteral(":/pictures/bubble.svg"));
    QImage drawn(shown.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Darkness becomes opacity: white gets alpha 0, black gets 255, and an edge pixel of grey 100
    // becomes black at alpha 155.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, qRgba(0, 0, 0, 255 - qGray(drawn.pixel(x, y))));
    QImage bitmap = QImage(QStringLiteral(":/pictures/bubble.png")).convertToFormat(QImage::Format_ARGB32);
    // Light pixels are cleared before the enlargement, so that the smooth scaling blurs the edges
    // of the lines, as an enlarged bitmap would look.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (qGray(bitmap.pixel(x, y)) > 128)
                bitmap.setPixel(x, y, qRgba(0, 0, 0, 0));
    bitmap = bitmap.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double fromDrawing = MeanDifference(shown, OverFace(drawn, face));
    const double fromBitmap = MeanDifference(shown, OverFace(bitmap, face));
    qInfo("mean difference from the drawing %.2f, from the enlarged bitmap %.2f", fromDrawing, fromBitmap);
    QVERIFY(fromDrawing < 0.5);
    // The relative bound proves that the measure can tell the two sources apart; a small first
    // difference alone would not show it.
    QVERIFY(fromBitmap > 2 * fromDrawing);
}

QTEST_MAIN(HighDpiTest)
#include "hidpi_test.moc"
