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

// Sizes in millimetres. The rows span the printable width of A4 less its margins; a paper whose
// printable area is narrower cannot hold them.
constexpr qreal Margin = 15;
constexpr qreal RowsWidth = 210 - 2 * Margin;
constexpr qreal HeaderHeight = 14;  // the title line and its rule
constexpr qreal FooterHeight = 8;   // the page number
constexpr qreal HeadingHeight = 10; // "Exercice n" and the statement
constexpr qreal BlockGap = 6;
constexpr qreal TitleGap = 4; // between the title and the level and number

// The rows keep the pupil's window's proportions: its coordinates, from its "=" signs to its
// last parenthesis, span the rows' width; a box too narrow for a sign written by hand is widened
// to MinBoxWidth, what follows it moved on, the whole drawn a little narrower to make room
// (RowLayout). Heights keep the window's scale. Mm and RowPitch come after the window's rows.
qreal Mm(int windowUnits);
int RowPitch();

// One thing of a row, at its place in the window (relative to the row's top): a box to fill in,
// numbered as on the board, or a symbol.
struct Item {
    int box; // 0 for a symbol
    QString symbol;
    int x, y, width, height;
    bool twoProductsOnly;
};

// The window's controls by name, with their places and captions, read from its description (the
// pupil's window is made from the same file).
struct Control {
    int x = 0, y = 0, width = 0, height = 0;
    QString text;
};
QHash<QString, Control> WindowControls()
{
    QFile file(QStringLiteral(":/window/form1.ui"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("the window's description is not in the program");
    QHash<QString, Control> controls;
    QXmlStreamReader xml(&file);
    QString name, property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget")) {
            name = xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("property")) {
            property = xml.attributes().value(QLatin1String("name")).toString();
        } else if (property == QLatin1String("geometry")) {
            Control& control = controls[name];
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
            controls[name].text = xml.readElementText();
            property.clear();
        }
    }
    if (xml.hasError())
        throw std::logic_error("the window's description cannot be read");
    return controls;
}

// The four rows, as the pupil's program opens them: row 1 with its multiplication signs, the sign
// boxes and with two products their parentheses; row 2; rows 3 and 4 with two products only.
// Each box and symbol at its place in the window, relative to its row's top; the window's "x"
// signs printed "×". With them, where the rows begin and end across the window, and the height
// from one row's top to the next.
struct WindowBoard {
    std::array<std::vector<Item>, 4> rows;
    int left = 0, right = 0, pitch = 0;
};
WindowBoard WindowRows()
{
    const QHash<QString, Control> window = WindowControls();
    const auto control = [&window](const QString& name) {
        const auto found = window.constFind(name);
        if (found == window.constEnd())
            throw std::logic_error("the window's description lacks a control of the board");
        return *found;
    };
    std::array<int, 4> tops{};
    for (std::size_t row = 0; row < 4; ++row)
        tops[row] = control(QStringLiteral("Edit%1").arg(FirstBoxOfRow(static_cast<int>(row) + 1))).y;
    WindowBoard board;
    board.pitch = tops[1] - tops[0];
    for (std::size_t row = 1; row < 4; ++row)
        if (tops[row] - tops[row - 1] != board.pitch)
            throw std::logic_error("the window's rows do not stand at one height from each other");
    auto& made = board.rows;
    for (int box = 1; box <= BoxTable::Count; ++box) {
        const BoxPlace& place = BoxMap[static_cast<std::size_t>(box)];
        const Control c = control(QStringLiteral("Edit%1").arg(box));
        const auto row = static_cast<std::size_t>(place.row - 1);
        made[row].push_back({box, {}, c.x, c.y - tops[row], c.width, c.height, TwoProductsOnly(place)});
    }
    for (std::size_t i = 1; i < SymbolMap.size(); ++i) {
        const SymbolPlace& place = SymbolMap[i];
        const Control c = control(QStringLiteral("Label%1").arg(place.label));
        const auto row = static_cast<std::size_t>(place.row - 1);
        const QString symbol = c.text == QLatin1String("x") ? QStringLiteral("×") : c.text;
        made[row].push_back({0, symbol, c.x, c.y - tops[row], c.width, c.height, place.twoProductsOnly});
    }
    board.left = std::numeric_limits<int>::max();
    for (auto& row : made) {
        std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) { return a.x < b.x; });
        for (const Item& item : row) {
            board.left = std::min(board.left, item.x);
            board.right = std::max(board.right, item.x + item.width);
        }
    }
    return board;
}

const WindowBoard& Board()
{
    static const WindowBoard board = WindowRows();
    return board;
}

// Millimetres a window unit, across the rows' width.
qreal Unit()
{
    return RowsWidth / (Board().right - Board().left);
}

qreal Mm(int windowUnits)
{
    return windowUnits * Unit();
}

int RowPitch()
{
    return Board().pitch;
}

bool Narrow(const Item& item, qreal unit)
{
    return item.box != 0 && item.width * unit < MinBoxWidth;
}

// The rows in millimetres: the horizontal scale the widest row allows once its narrow boxes are
// widened, the same for every row so that they stand as in the window.
std::array<std::vector<RowItem>, 4> RowLayout()
{
    const auto& window = Board().rows;
    const int left = Board().left;
    qreal unit = Unit();
    for (const auto& row : window) {
        int span = 0, narrowUnits = 0, narrow = 0;
        for (const Item& item : row) {
            span = std::max(span, item.x + item.width - left);
            if (Narrow(item, Unit())) {
                narrowUnits += item.width;
                ++narrow;
            }
        }
        if (narrow > 0)
            unit = std::min(unit, (RowsWidth - narrow * MinBoxWidth) / (span - narrowUnits));
    }
    std::array<std::vector<RowItem>, 4> rows;
    for (std::size_t r = 0; r < 4; ++r) {
        qreal moved = 0; // what the narrow boxes on the left have grown
        for (const Item& item : window[r]) {
            const bool narrow = Narrow(item, unit);
            const qreal width = narrow ? MinBoxWidth : item.width * unit;
            rows[r].push_back({item.box, item.symbol,
                               QRectF((item.x - left) * unit + moved, Mm(item.y), width, Mm(item.height)),
                               item.twoProductsOnly});
            if (narrow)
                moved += MinBoxWidth - item.width * unit;
        }
    }
    return rows;
}

int RowCount(LevelValue level)
{
    return HasTwoProducts(level) ? 4 : 2;
}

qreal BlockHeight(LevelValue level)
{
    return HeadingHeight + RowCount(level) * Mm(RowPitch()) + BlockGap;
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
    return PageFont(14, true);
}

QFont LevelFont()
{
    return PageFont(11);
}

QString LevelAndNumber(const SheetRequest& request)
{
    return QStringLiteral("Niveau %1 · fiche n° %2").arg(request.level).arg(request.number);
}

QString TitleLine(const QString& title, bool key)
{
    return key ? title + QStringLiteral(" — corrigé") : title;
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
        const qreal room = (mm.width() - 0.8) * scale_;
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
// pages or its key's at the bottom: a teacher hands them out apart.
void PaintHeader(PagePainter& page, const QSizeF& paper, const Sheet& sheet, const PagePlan::Page& planned)
{
    const QString level = LevelAndNumber(sheet.request);
    const qreal levelWidth = TextWidth(level, LevelFont());
    page.Text({paper.width() - levelWidth - 1, 0, levelWidth + 1, HeaderHeight - 4}, level, LevelFont(),
              Qt::AlignRight | Qt::AlignVCenter);
    // The title was measured before: it fits beside the widest number.
    page.Text({0, 0, paper.width() - levelWidth - TitleGap, HeaderHeight - 4},
              TitleLine(sheet.request.title, planned.key), TitleFont(), Qt::AlignLeft | Qt::AlignVCenter);
    page.Rule(HeaderHeight - 3, paper.width());
    page.Text({0, paper.height() - FooterHeight + 2, paper.width(), FooterHeight - 2},
              (planned.key ? QStringLiteral("Corrigé – page %1 sur %2") : QStringLiteral("Page %1 sur %2"))
                  .arg(QString::number(planned.number), QString::number(planned.count)),
              PageFont(9), Qt::AlignCenter);
}

void PaintExercise(PagePainter& page, const QSizeF& paper, const Sheet& sheet, int index, bool key, qreal top)
{
    const SheetExercise& exercise = sheet.exercises[static_cast<std::size_t>(index)];
    const bool two = HasTwoProducts(sheet.request.level);
    page.Text({0, top, 28, HeadingHeight}, QStringLiteral("Exercice %1").arg(index + 1), PageFont(11, true),
              Qt::AlignLeft | Qt::AlignVCenter);
    page.Text({30, top, paper.width() - 30, HeadingHeight}, QString::fromStdString(exercise.statement),
              StatementFont(15), Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < RowCount(sheet.request.level); ++row) {
        const qreal rowTop = top + HeadingHeight + row * Mm(RowPitch());
        for (const RowItem& item : SheetRow(row + 1)) {
            if (item.twoProductsOnly && !two)
                continue;
            const QRectF place = item.place.translated(0, rowTop);
            if (item.box == 0) {
                page.Text(place, item.symbol, PageFont(item.place.height() > Mm(30) ? 18 : 13), Qt::AlignCenter);
                continue;
            }
            page.Box(place);
            if (key)
                page.FittedText(place, QString::fromStdString(exercise.key.Box[static_cast<std::size_t>(item.box)]),
                                StatementFont(12));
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
    // The rows' width, and the tallest exercise (two products) between the title and the footer.
    return paper.width() >= RowsWidth - 0.5 &&
           paper.height() - HeaderHeight - FooterHeight >= BlockHeight(LevelValue{4});
}

const std::vector<RowItem>& SheetRow(int row)
{
    static const std::array<std::vector<RowItem>, 4> rows = RowLayout();
    if (row < 1 || row > 4)
        throw std::out_of_range("a sheet has rows 1 to 4");
    return rows[static_cast<std::size_t>(row - 1)];
}

bool TitleFits(const QString& title)
{
    SheetRequest widest;
    widest.level = 4;
    widest.number = MaxSheetNumber;
    return TextWidth(TitleLine(title, true), TitleFont()) <=
           RowsWidth - TextWidth(LevelAndNumber(widest), LevelFont()) - TitleGap;
}

PagePlan PlanPages(const Sheets& sheets, const QPageLayout& layout)
{
    PagePlan plan;
    const qreal room = Printable(layout).height() - HeaderHeight - FooterHeight;
    const bool withKey = !sheets.empty() && sheets.front().request.withKey;
    for (bool key : {false, true}) {
        if (key && !withKey)
            break;
        for (std::size_t version = 0; version < sheets.size(); ++version) {
            const Sheet& sheet = sheets[version];
            const int perPage = std::max(1, static_cast<int>(room / BlockHeight(sheet.request.level)));
            const int count = static_cast<int>(sheet.exercises.size());
            const int pages = std::max(1, (count + perPage - 1) / perPage);
            for (int first = 0, number = 1; first < count; first += perPage, ++number) {
                PagePlan::Page page{key, static_cast<int>(version), number, pages, {}};
                for (int i = first; i < std::min(count, first + perPage); ++i)
                    page.exercises.push_back(i);
                plan.pages.push_back(page);
            }
        }
    }
    return plan;
}

bool PaintSheets(const Sheets& sheets, QPagedPaintDevice& device, PageChoice choice)
{
    const QPageLayout layout = device.pageLayout();
    if (!PaperHoldsSheets(layout))
        return false;
    const PagePlan plan = PlanPages(sheets, layout);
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
        PaintHeader(page, paper, sheet, planned);
        qreal top = HeaderHeight;
        for (int index : planned.exercises) {
            PaintExercise(page, paper, sheet, index, planned.key, top);
            top += BlockHeight(sheet.request.level);
        }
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
