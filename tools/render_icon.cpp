// Enlarges the 32 x 32 pixel-art icon by whole factors, each pixel a square block, so the
// larger renderings keep its look:  render_icon ICON.xpm OUTPUT.png SIZE
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon ICON.xpm OUTPUT.png SIZE\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[3]);
    if (icon.isNull() || size < icon.width() || size % icon.width() != 0) {
        std::fprintf(stderr, "render_icon: cannot make %s at %d pixels\n", argv[1], size);
        return 1;
    }
    const QImage out = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return out.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
