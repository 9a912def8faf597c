// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/pages.h"

#include "platform/fonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace algebrino::worksheet {

namespace {

using namespace sheets; // the sizes, the rows and the page plan

// The window's controls, with their places and captions, read from its description (the pupil's
// window is made from the same file).
std::vector<FormControl> WindowControls()
{
    QFile file(QStringLiteral(":/window/form1.ui"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("the window's description is not in the program");
    std::vector<FormControl> controls;
    QXmlStreamReader xml(&file);
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget")) {
            FormControl control;
            control.name = xml.attributes().value(QLatin1String("name")).toString().toStdString();
            controls.push_back(control);
        } else if (xml.name() == QLatin1String("property")) {
            property = xml.attributes().value(QLatin1String("name")).toString();
        } else if (controls.empty()) {
            continue;
        } else if (property == QLatin1String("geometry")) {
            FormControl& control = controls.back();
            const auto read = [&xml](const char* element) {
                xml.readNextStartElement();
                if (xml.name() != QLatin1String(element))
                    throw std::logic_error("the window's description has a geometry out of order");
                return xml.readElementText().toInt();
            };
            if (xml.name() == QLatin1String("rect")) {
                control.x = read("x");
                control.y = read("y");
                control.width = read("width");
                control.height = read("height");
            }
            property.clear();
        } else if (property == QLatin1String("text") && xml.name() == QLatin1String("string")) {
            controls.back().text = xml.readElementText().toStdString();
            property.clear();
        }
    }
    if (xml.hasError())
        throw std::logic_error("the window's description cannot be read");
    return controls;
}

const SheetRows& Rows()
{
    static const SheetRows rows = LayRows(WindowControls());
    return rows;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont PageFont(qreal pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting); // the glyphs where the font designs them, for print
    font.setBold(bold);
    return font;
}

QFont TitleFont()
{
    return PageFont(TitlePoints, true);
}

QFont LevelFont()
{
    return PageFont(LevelPoints);
}

QString LevelAndNumber(const SheetRequest& request)
{
    return Text(sheets::LevelAndNumber(request.level, request.number));
}

QString TitleLine(const QString& title, bool key)
{
    return Text(sheets::TitleLine(title.toStdString(), key));
}

// A text's width in millimetres, as a printer lays it out (at 600 dots an inch, unhinted).
qreal TextWidth(const QString& text, const QFont& font)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(23622); // 600 dots an inch
        image.setDotsPerMeterY(23622);
        return image;
    }();
    return QFontMetricsF(font, &device).horizontalAdvance(text) * 25.4 / 600;
}

// The printable area's size in millimetres.
QSizeF Printable(const QPageLayout& layout)
{
    return layout.paintRect(QPageLayout::Millimeter).size();
}

// Draws in millimetres, from the printable area's top left, on a device of any resolution.
class PagePainter {
public:
    explicit PagePainter(QPagedPaintDevice& device) : device_(device), painter_(&device)
    {
        scale_ = device.logicalDpiX() / 25.4;
        painter_.setPen(QPen(Qt::black, 0.25 * scale_));
        painter_.setBrush(Qt::NoBrush);
    }

    QRectF Rect(qreal x, qreal y, qreal w, qreal h) const { return {x * scale_, y * scale_, w * scale_, h * scale_}; }

    void Text(const QRectF& mm, const QString& text, const QFont& font, int flags)
    {
        painter_.setFont(font);
        painter_.drawText(Rect(mm.x(), mm.y(), mm.width(), mm.height()), flags, text);
    }

    // A text that fits its box: its font made smaller where it would not.
    void FittedText(const QRectF& mm, const QString& text, QFont font)
    {
        const QFontMetricsF metrics(font, &device_);
        const qreal room = (mm.width() - KeyRoom) * scale_;
        const qreal needed = metrics.horizontalAdvance(text);
        if (needed > room)
            font.setPointSizeF(font.pointSizeF() * room / needed);
        Text(mm, text, font, Qt::AlignCenter);
    }

    void Box(const QRectF& mm) { painter_.drawRect(Rect(mm.x(), mm.y(), mm.width(), mm.height())); }
    void Rule(qreal y, qreal width) { painter_.drawLine(QPointF(0, y * scale_), QPointF(width * scale_, y * scale_)); }
    void NewPage() { device_.newPage(); }
    bool Active() const { return painter_.isActive(); }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    qreal scale_ = 1;
};

// The title on the left, the level and number on the right, the page's place among its sheet's
// pages or its key's at the bottom (a teacher hands them out apart); painted in reading order.
void PaintHeader(PagePainter& page, const QSizeF& paper, const Sheet& sheet, const PagePlan::Page& planned)
{
    const QString level = LevelAndNumber(sheet.request);
    const qreal levelWidth = TextWidth(level, LevelFont());
    // The title was measured before: it fits beside the widest number.
    page.Text({0, 0, paper.width() - levelWidth - TitleGap, HeaderHeight - 4},
              TitleLine(sheet.request.title, planned.key), TitleFont(), Qt::AlignLeft | Qt::AlignVCenter);
    page.Text({paper.width() - levelWidth - 1, 0, levelWidth + 1, HeaderHeight - 4}, level, LevelFont(),
              Qt::AlignRight | Qt::AlignVCenter);
    page.Rule(HeaderHeight - 3, paper.width());
}

void PaintFooter(PagePainter& page, const QSizeF& paper, const PagePlan::Page& planned)
{
    page.Text({0, paper.height() - FooterHeight + 2, paper.width(), FooterHeight - 2}, Text(PageNumber(planned)),
              PageFont(FooterPoints), Qt::AlignCenter);
}

void PaintExercise(PagePainter& page, const QSizeF& paper, const Sheet& sheet, int index, bool key, qreal top)
{
    const SheetExercise& exercise = sheet.exercises[static_cast<std::size_t>(index)];
    const bool two = HasTwoProducts(sheet.request.level);
    page.Text({0, top, HeadingWidth, HeadingHeight}, Text(ExerciseHeading(index)), PageFont(HeadingPoints, true),
              Qt::AlignLeft | Qt::AlignVCenter);
    page.Text({StatementLeft, top, paper.width() - StatementLeft, HeadingHeight},
              QString::fromStdString(exercise.statement), StatementFont(StatementPoints),
              Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < RowCount(sheet.request.level); ++row) {
        const qreal rowTop = top + HeadingHeight + row * Rows().pitch;
        for (const RowItem& item : SheetRow(row + 1)) {
            if (item.twoProductsOnly && !two)
                continue;
            const QRectF place = item.place.translated(0, rowTop);
            if (item.box == 0) {
                page.Text(place, item.symbol, PageFont(item.points), Qt::AlignCenter);
                continue;
            }
            page.Box(place);
            if (key)
                page.FittedText(place, QString::fromStdString(exercise.key.Box[static_cast<std::size_t>(item.box)]),
                                StatementFont(KeyPoints));
        }
    }
}

// The pages to paint, in order: a printer's page range, and its copies where its system does not
// make them.
std::vector<std::size_t> PagesToPaint(const PagePlan& plan, QPagedPaintDevice& device)
{
    auto* printer = dynamic_cast<QPrinter*>(&device);
    const bool ranged = printer ? printer->printRange() == QPrinter::PageRange : !device.pageRanges().isEmpty();
    const QPageRanges ranges = device.pageRanges();
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < plan.pages.size(); ++i)
        if (!ranged || ranges.contains(static_cast<int>(i) + 1))
            selected.push_back(i);
    const int copies = printer && !printer->supportsMultipleCopies() ? std::max(1, printer->copyCount()) : 1;
    std::vector<std::size_t> order;
    if (printer && printer->collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            order.insert(order.end(), selected.begin(), selected.end());
    } else {
        for (std::size_t page : selected)
            order.insert(order.end(), static_cast<std::size_t>(copies), page);
    }
    return order;
}

} // namespace

QPageLayout SheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(Margin, Margin, Margin, Margin),
                       QPageLayout::Millimeter);
}

bool PaperHoldsSheets(const QPageLayout& layout)
{
    const QSizeF paper = Printable(layout);
    return PaperHolds(paper.width(), paper.height(), Rows());
}

const std::vector<RowItem>& SheetRow(int row)
{
    static const std::array<std::vector<RowItem>, 4> rows = [] {
        std::array<std::vector<RowItem>, 4> made;
        for (std::size_t r = 0; r < 4; ++r)
            for (const sheets::RowItem& item : Rows().rows[r])
                made[r].push_back({item.box, Text(item.symbol), QRectF(item.x, item.y, item.width, item.height),
                                   item.twoProductsOnly, item.points});
        return made;
    }();
    if (row < 1 || row > 4)
        throw std::out_of_range("a sheet has rows 1 to 4");
    return rows[static_cast<std::size_t>(row - 1)];
}

bool TitleFits(const QString& title)
{
    SheetRequest widest;
    widest.level = 4;
    widest.number = MaxSheetNumber; // the widest level and number
    return TextWidth(TitleLine(title, true), TitleFont()) <=
           RowsWidth - TextWidth(LevelAndNumber(widest), LevelFont()) - TitleGap;
}

namespace {

PagePlan Plan(const Sheets& versions, const QPageLayout& layout, bool twoSided)
{
    std::vector<PlannedSheet> planned;
    for (const Sheet& sheet : versions)
        planned.push_back({sheet.request.level, static_cast<int>(sheet.exercises.size())});
    const bool withKey = !versions.empty() && versions.front().request.withKey;
    return {sheets::PlanPages(planned, withKey, Printable(layout).height(), Rows(), twoSided)};
}

} // namespace

PagePlan PlanPages(const Sheets& versions, const QPageLayout& layout)
{
    return Plan(versions, layout, !versions.empty() && versions.front().request.twoSided);
}

bool PaintSheets(const Sheets& sheets, QPagedPaintDevice& device, PageChoice choice)
{
    const QPageLayout layout = device.pageLayout();
    if (!PaperHoldsSheets(layout))
        return false;
    bool twoSided = !sheets.empty() && sheets.front().request.twoSided;
    if (auto* printer = dynamic_cast<QPrinter*>(&device); printer && choice == PageChoice::AsDeviceSays)
        twoSided = printer->duplex() == QPrinter::DuplexLongSide || printer->duplex() == QPrinter::DuplexShortSide;
    const PagePlan plan = Plan(sheets, layout, twoSided);
    std::vector<std::size_t> order;
    if (choice == PageChoice::All)
        for (std::size_t i = 0; i < plan.pages.size(); ++i)
            order.push_back(i);
    else
        order = PagesToPaint(plan, device);
    if (order.empty())
        return false;
    const QSizeF paper = Printable(layout);
    PagePainter page(device);
    if (!page.Active())
        return false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PagePlan::Page& planned = plan.pages[order[i]];
        const Sheet& sheet = sheets[static_cast<std::size_t>(planned.version)];
        if (i > 0)
            page.NewPage();
        if (planned.blank)
            continue; // the back of the page before: nothing on it
        PaintHeader(page, paper, sheet, planned);
        qreal top = HeaderHeight;
        for (int index : planned.exercises) {
            PaintExercise(page, paper, sheet, index, planned.key, top);
            top += BlockHeight(sheet.request.level, Rows());
        }
        PaintFooter(page, paper, planned);
    }
    return true;
}

void PrepareFonts()
{
    platform::FallbackFonts::Instance().LoadFamily(QStringLiteral("Times New Roman"));
}

QFont StatementFont(qreal pointSize)
{
    QFont font = PageFont(pointSize);
    font.setItalic(true);
    return font;
}

} // namespace algebrino::worksheet
