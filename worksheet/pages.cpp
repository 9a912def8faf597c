// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/pages.h"

#include "platform/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

namespace algebrino::worksheet {

namespace {

using namespace sheets; // the sizes, the rows, the page plan and its composition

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
    // The loop's memory is property, the name of the last property opened, kept until its value is
    // met. Values go to the latest widget started, so a widget's own properties must stand before
    // the widgets nested in it.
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
            // Takes the next child and insists on its name, so the four must come as x, y, width,
            // height. readElementText stops at the child's end tag, ready for the next call.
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
    // atEnd is also true after an error, so a damaged description ends the loop early: without
    // this test a partial list of controls would be returned.
    if (xml.hasError())
        throw std::logic_error("the window's description cannot be read");
    return controls;
}

const SheetRows& Rows()
{
    // Read and laid out at the first call, then shared by planning, composition and the paper
    // test. If that throws, nothing is kept and the next call tries again.
    static const SheetRows rows = LayRows(WindowControls());
    return rows;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Measuring and painting both take their font here, which keeps a width found by PrintedWidth true
// of the text PagePainter draws.
QFont FontOf(const TextStyle& style)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(style.points);
    font.setHintingPreference(QFont::PreferNoHinting); // the glyphs where the font designs them, for print
    font.setBold(style.bold);
    if (style.italic)
        font.setItalic(true);
    return font;
}

// A text's width in millimetres, as a printer lays it out (at 600 dots an inch, unhinted).
double PrintedWidth(std::string_view text, const TextStyle& style)
{
    // One pixel is enough: the image is never drawn on and just lends the metrics its resolution.
    // 600 / 0.0254 gives 23622 dots a metre.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(23622); // 600 dots an inch
        image.setDotsPerMeterY(23622);
        return image;
    }();
    // The advance is in dots, and 25.4 / 600 turns it into millimetres: 1200 dots make 50.8 mm.
    return QFontMetricsF(FontOf(style), &device)
               .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
           25.4 / 600;
}

// The printable area's size in millimetres.
QSizeF Printable(const QPageLayout& layout)
{
    return layout.paintRect(QPageLayout::Millimeter).size();
}

int Flags(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center:
        break;
    }
    return Qt::AlignCenter;
}

// Draws a page's items in millimetres, from the printable area's top left, on a device of any
// resolution.
class PagePainter {
public:
    explicit PagePainter(QPagedPaintDevice& device) : device_(device), painter_(&device)
    {
        // Dots for one millimetre: at 600 dots an inch about 23.6, so an item 10 mm from the left
        // starts near dot 236.
        scale_ = device.logicalDpiX() / 25.4;
        painter_.setPen(QPen(Qt::black, LineWidth * scale_));
        painter_.setBrush(Qt::NoBrush);
    }

    void Paint(const PageItem& item)
    {
        const QRectF place(item.x * scale_, item.y * scale_, item.width * scale_, item.height * scale_);
        switch (item.kind) {
        case ItemKind::Rule:
            painter_.drawLine(place.topLeft(), place.topRight());
            return;
        case ItemKind::Box:
            painter_.drawRect(place);
            return;
        // Leaves the switch instead of returning: the frame is drawn, then the item's text inside
        // it.
        case ItemKind::KeyBox:
            painter_.drawRect(place);
            break;
        default:
            break;
        }
        painter_.setFont(FontOf(item.style));
        painter_.drawText(place, Flags(item.align), Text(item.text));
    }

    void NewPage() { device_.newPage(); }
    bool Active() const { return painter_.isActive(); }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    qreal scale_ = 1;
};

// The pages to paint, in order: a printer's page range, and its copies where its system does not
// make them.
std::vector<std::size_t> PagesToPaint(const PagePlan& plan, QPagedPaintDevice& device)
{
    auto* printer = dynamic_cast<QPrinter*>(&device);
    // A printer says by its print range whether the page ranges count; on another device they
    // count as soon as there are some. Pages are numbered from 1 in the ranges, from 0 in the
    // plan.
    const bool ranged = printer ? printer->printRange() == QPrinter::PageRange : !device.pageRanges().isEmpty();
    const QPageRanges ranges = device.pageRanges();
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < plan.pages.size(); ++i)
        if (!ranged || ranges.contains(static_cast<int>(i) + 1))
            selected.push_back(i);
    // Where the system makes the copies, painting them here too would multiply them, so the count
    // is then 1, as it is for a device that is no printer.
    const int copies = printer && !printer->supportsMultipleCopies() ? std::max(1, printer->copyCount()) : 1;
    std::vector<std::size_t> order;
    // Pages 1 and 2 in two copies: collated 1 2 1 2, otherwise 1 1 2 2.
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
    if (row < 1 || row > 4)
        throw std::out_of_range("a sheet has rows 1 to 4");
    return Rows().rows[static_cast<std::size_t>(row - 1)];
}

bool TitleFits(const QString& title)
{
    // PaintSheets hands the same PrintedWidth to ComposePage, so a title is judged by the measure
    // its page is composed with. The fonts must be prepared before.
    return sheets::TitleFits(title.toStdString(), PrintedWidth);
}

namespace {

PagePlan Plan(const Sheets& versions, const QPageLayout& layout, bool twoSided)
{
    std::vector<PlannedSheet> planned;
    for (const Sheet& sheet : versions)
        planned.push_back({sheet.request.level, static_cast<int>(sheet.exercises.size())});
    // The first sheet speaks for all: the versions are taken to come from one request. An empty
    // list has no first sheet, hence the test.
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
    // A printer's setting replaces the request's; DuplexNone and DuplexAuto count as one-sided.
    // With PageChoice::All the request stands even on a printer.
    if (auto* printer = dynamic_cast<QPrinter*>(&device); printer && choice == PageChoice::AsDeviceSays)
        twoSided = printer->duplex() == QPrinter::DuplexLongSide || printer->duplex() == QPrinter::DuplexShortSide;
    const PagePlan plan = Plan(sheets, layout, twoSided);
    std::vector<std::size_t> order;
    if (choice == PageChoice::All)
        for (std::size_t i = 0; i < plan.pages.size(); ++i)
            order.push_back(i);
    else
        order = PagesToPaint(plan, device);
    // Tested before the painter exists, because starting one begins the document: a range of 9 to
    // 10 on a plan of 4 pages would otherwise start a job with nothing to print.
    if (order.empty())
        return false;
    const QSizeF paper = Printable(layout);
    PagePainter page(device);
    if (!page.Active())
        return false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PagePlan::Page& planned = plan.pages[order[i]];
        const Sheet& sheet = sheets[static_cast<std::size_t>(planned.version)];
        // The device opens on its first page, so asking for a new one before the first page of the
        // order would leave a blank one in front.
        if (i > 0)
            page.NewPage();
        const std::string title = sheet.request.title.toStdString();
        const SheetContent content{title, sheet.request.level, sheet.request.number, sheet.exercises};
        for (const PageItem& item : ComposePage(content, planned, Rows(), paper.width(), paper.height(), PrintedWidth))
            page.Paint(item);
    }
    return true;
}

void PrepareFonts()
{
    // Goes before TitleFits and PaintSheets, which both reach FontOf and ask for this family by
    // name.
    platform::FallbackFonts::Instance().LoadFamily(QStringLiteral("Times New Roman"));
}

} // namespace algebrino::worksheet
