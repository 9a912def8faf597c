// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include "platform/exceptions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

#include <limits>

namespace algebrino::platform {

QColor ToQColor(TColor colour, const QPalette& palette)
{
    if (colour == clWindow)
        return palette.color(QPalette::Active, QPalette::Base);
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

namespace {

AccessibilityObserver& Observer()
{
    static AccessibilityObserver observer;
    return observer;
}

} // namespace

void SetAccessibilityObserver(AccessibilityObserver observer)
{
    Observer() = std::move(observer);
}

void NotifyAccessibility(QObject* object, int event)
{
    if (Observer())
        Observer()(object, event);
    QAccessibleEvent notice(object, static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&notice);
}

void SetControlVisible(QWidget* control, bool visible)
{
    if (!visible && control->hasFocus())
        control->clearFocus();
    control->setVisible(visible);
}

namespace {

class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        static const bool factoryInstalled = [] {
            QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
                if (key == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
                    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
                return nullptr;
            });
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        setObjectName(QStringLiteral("announcer"));
        setGeometry(0, 0, 1, 1); // nothing of it is drawn
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

} // namespace

void Announce(QWidget* window, const QString& text)
{
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->hide();
    announcer->setAccessibleName(text);
    if (Observer())
        Observer()(announcer, QAccessible::ObjectShow);
    announcer->show();
}

// --- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_)
        adjustSize();
    // A label's accessible name is its text: a screen reader hears the new statement or advice.
    NotifyAccessibility(this, QAccessible::NameChanged);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

// --- TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // A line edit stops at 32,767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::SetColor(TColor colour)
{
    colour_ = colour;
    ApplyColour();
}

void TEdit::ApplyColour()
{
    // The Base role of every colour group, so that the box shows its colour whether it has the
    // focus or not, and whether it is read-only or not.
    QPalette p = palette();
    const QColor c = ToQColor(colour_, QApplication::palette(this));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, c);
    setPalette(p);
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The system's text-field colour may change while the program runs.
    if (event->type() == QEvent::ApplicationPaletteChange && colour_ == clWindow)
        ApplyColour();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (OnDblClick)
        Guarded([this] { OnDblClick(this); });
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnHelp && event->matches(QKeySequence::HelpContents)) {
        event->accept();
        Guarded([this] { OnHelp(this); });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// --- TButton

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Guarded([this] { OnClick(this); });
    });
}

// --- TComboBox

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (OnChange)
            Guarded([this] { OnChange(this); });
    });
}

// --- TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {}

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

#include "controls.moc"
