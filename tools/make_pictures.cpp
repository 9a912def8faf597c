// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes every picture the program ships from its editable source, into the source tree:
//   make_pictures SOURCE_DIR            writes them
//   make_pictures --check SOURCE_DIR    says which committed ones differ from their sources
//
// window/pictures/bubble.svg -> window/pictures/bubble.png, the 800 x 500 one-bit bubble;
// window/icons/window.xpm    -> window-64.png, window-128.png, its doubles for dense screens;
// window/icons/algebrino.xpm -> algebrino-32.png ... algebrino-256.png for the desktop's icon
//                               theme, and algebrino.ico for the Windows program;
// worksheet/icons/algebrino-fiches.xpm -> the same for the teacher's program.
// The icons are pixel art: they are enlarged by whole factors, each pixel a square block.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    QString file; // relative to the source tree
    QImage image;
};

QImage Bubble(const QString& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, 800, 500));
    painter.end();
    // One bit per pixel, white background: every pixel darker than mid grey is black.
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

QImage Enlarged(const QImage& icon, int size)
{
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every derived picture, or an empty list when a source cannot be read.
std::vector<Picture> Derive(const QDir& source)
{
    const QImage bubble = Bubble(source.filePath(QStringLiteral("window/pictures/bubble.svg")));
    const QImage window(source.filePath(QStringLiteral("window/icons/window.xpm")));
    const QImage program(source.filePath(QStringLiteral("window/icons/algebrino.xpm")));
    const QImage sheets(source.filePath(QStringLiteral("worksheet/icons/algebrino-fiches.xpm")));
    if (bubble.isNull() || window.isNull() || program.isNull() || sheets.isNull())
        return {};
    std::vector<Picture> pictures{{QStringLiteral("window/pictures/bubble.png"), bubble}};
    for (int size : {64, 128})
        pictures.push_back({QStringLiteral("window/icons/window-%1.png").arg(size), Enlarged(window, size)});
    const struct {
        QString folder, name;
        QImage icon;
    } programs[] = {{QStringLiteral("window/icons"), QStringLiteral("algebrino"), program},
                    {QStringLiteral("worksheet/icons"), QStringLiteral("algebrino-fiches"), sheets}};
    for (const auto& [folder, name, icon] : programs) {
        pictures.push_back({QStringLiteral("%1/%2.ico").arg(folder, name), icon});
        for (int size : {32, 64, 128, 256})
            pictures.push_back({QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(size), Enlarged(icon, size)});
    }
    return pictures;
}

bool SamePixels(const QImage& a, const QImage& b)
{
    return !a.isNull() && !b.isNull() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: make_pictures [--check] SOURCE_DIR\n");
        return 2;
    }
    // Drawing into images needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir source(QString::fromLocal8Bit(argv[argc - 1]));
    const std::vector<Picture> pictures = Derive(source);
    if (pictures.empty()) {
        std::fprintf(stderr, "make_pictures: cannot read the sources under %s\n", argv[argc - 1]);
        return 1;
    }
    int failures = 0;
    for (const Picture& picture : pictures) {
        const QString path = source.filePath(picture.file);
        if (check) {
            if (!SamePixels(QImage(path), picture.image)) {
                std::fprintf(stderr, "%s differs from its source: run make_pictures\n", qPrintable(picture.file));
                ++failures;
            }
        } else if (!picture.image.save(path)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
