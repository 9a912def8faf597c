// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/pages.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace algebrino::worksheet {

namespace {

// Sizes in millimetres, on the page's printable area (A4 less its margins).
constexpr qreal Margin = 15;
constexpr qreal Width = 210 - 2 * Margin;
constexpr qreal Height = 297 - 2 * Margin;
constexpr qreal HeaderHeight = 14;  // the title line and its rule
constexpr qreal FooterHeight = 8;   // the page number
constexpr qreal HeadingHeight = 10; // "Exercice n" and the statement
constexpr qreal BlockGap = 6;

// The rows keep the pupil's window's proportions: its coordinates, from its "=" signs at 32 to
// its last parenthesis, span the printable width.
constexpr qreal Unit = Width / 852.0;
constexpr int RowPitch = 48; // one row below the other
constexpr qreal Mm(int windowUnits)
{
    return windowUnits * Unit;
}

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
// Each box and symbol at its place in the window; the window's "x" signs printed "×".
const std::array<std::vector<Item>, 4>& Rows()
{
    static const std::array<std::vector<Item>, 4> rows = [] {
        const QHash<QString, Control> window = WindowControls();
        const auto control = [&window](const QString& name) {
            const auto found = window.constFind(name);
            if (found == window.constEnd())
                throw std::logic_error("the window's description lacks a control of the board");
            return *found;
        };
        const std::array<int, 4> firstBoxes{DistributionBox(1), ReducedProductBox(1), ExpandedSumBox, ReducedSumBox};
        std::array<int, 4> tops{};
        for (std::size_t row = 0; row < 4; ++row)
            tops[row] = control(QStringLiteral("Edit%1").arg(firstBoxes[row])).y;
        std::array<std::vector<Item>, 4> made;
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
        for (auto& row : made)
            std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) { return a.x < b.x; });
        return made;
    }();
    return rows;
}

int RowCount(LevelValue level)
{
    return HasTwoProducts(level) ? 4 : 2;
}

qreal BlockHeight(LevelValue level)
{
    return HeadingHeight + RowCount(level) * Mm(RowPitch) + BlockGap;
}

QFont PageFont(qreal pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting); // the glyphs where the font designs them, for print
    font.setBold(bold);
    return font;
}

QString LevelAndNumber(const SheetRequest& request)
{
    return QStringLiteral("Niveau %1 · fiche n° %2").arg(request.level).arg(request.number);
}

// Draws in millimetres on a device of any resolution.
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
    void Rule(qreal y) { painter_.drawLine(QPointF(0, y * scale_), QPointF(Width * scale_, y * scale_)); }
    void NewPage() { device_.newPage(); }
    bool Active() const { return painter_.isActive(); }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    qreal scale_ = 1;
};

// `number` of `count`: the page's place among the sheet's pages, or among the key's, which are
// numbered apart, as a teacher hands them out apart.
void PaintHeader(PagePainter& page, const Sheet& sheet, bool key, int number, int count)
{
    const QString title = key ? sheet.request.title + QStringLiteral(" — corrigé") : sheet.request.title;
    page.Text({0, 0, Width * 0.65, HeaderHeight - 4}, title, PageFont(14, true), Qt::AlignLeft | Qt::AlignVCenter);
    page.Text({Width * 0.55, 0, Width * 0.45, HeaderHeight - 4}, LevelAndNumber(sheet.request), PageFont(11),
              Qt::AlignRight | Qt::AlignVCenter);
    page.Rule(HeaderHeight - 3);
    page.Text({0, Height - FooterHeight + 2, Width, FooterHeight - 2},
              (key ? QStringLiteral("Corrigé – page %1 sur %2") : QStringLiteral("Page %1 sur %2"))
                  .arg(QString::number(number), QString::number(count)),
              PageFont(9), Qt::AlignCenter);
}

void PaintExercise(PagePainter& page, const Sheet& sheet, int index, bool key, qreal top)
{
    const SheetExercise& exercise = sheet.exercises[static_cast<std::size_t>(index)];
    const bool two = HasTwoProducts(sheet.request.level);
    page.Text({0, top, 28, HeadingHeight}, QStringLiteral("Exercice %1").arg(index + 1), PageFont(11, true),
              Qt::AlignLeft | Qt::AlignVCenter);
    page.Text({30, top, Width - 30, HeadingHeight}, QString::fromStdString(exercise.statement), StatementFont(15),
              Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < RowCount(sheet.request.level); ++row) {
        const qreal rowTop = top + HeadingHeight + row * Mm(RowPitch);
        for (const Item& item : Rows()[static_cast<std::size_t>(row)]) {
            if (item.twoProductsOnly && !two)
                continue;
            const QRectF place(Mm(item.x - 32), rowTop + Mm(item.y), Mm(item.width), Mm(item.height));
            if (item.box == 0) {
                page.Text(place, item.symbol, PageFont(item.height > 30 ? 18 : 13), Qt::AlignCenter);
                continue;
            }
            page.Box(place);
            if (key)
                page.FittedText(place, QString::fromStdString(exercise.key.Box[static_cast<std::size_t>(item.box)]),
                                StatementFont(12));
        }
    }
}

} // namespace

QPageLayout SheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(Margin, Margin, Margin, Margin),
                       QPageLayout::Millimeter);
}

PagePlan PlanPages(const Sheet& sheet)
{
    PagePlan plan;
    const qreal room = Height - HeaderHeight - FooterHeight;
    const int perPage = std::max(1, static_cast<int>(room / BlockHeight(sheet.request.level)));
    const int count = static_cast<int>(sheet.exercises.size());
    for (bool key : {false, true}) {
        if (key && !sheet.request.withKey)
            break;
        for (int first = 0; first < count; first += perPage) {
            PagePlan::Page page{key, {}};
            for (int i = first; i < std::min(count, first + perPage); ++i)
                page.exercises.push_back(i);
            plan.pages.push_back(page);
        }
    }
    return plan;
}

bool PaintSheet(const Sheet& sheet, QPagedPaintDevice& device)
{
    const PagePlan plan = PlanPages(sheet);
    PagePainter page(device);
    if (!page.Active())
        return false;
    const auto keyPages = std::count_if(plan.pages.begin(), plan.pages.end(), [](const auto& p) { return p.key; });
    const int sheetPages = static_cast<int>(plan.pages.size()) - static_cast<int>(keyPages);
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const PagePlan::Page& planned = plan.pages[i];
        if (i > 0)
            page.NewPage();
        const int number = static_cast<int>(i) + 1;
        if (planned.key)
            PaintHeader(page, sheet, true, number - sheetPages, static_cast<int>(keyPages));
        else
            PaintHeader(page, sheet, false, number, sheetPages);
        qreal top = HeaderHeight;
        for (int index : planned.exercises) {
            PaintExercise(page, sheet, index, planned.key, top);
            top += BlockHeight(sheet.request.level);
        }
    }
    return true;
}

void PrepareFonts()
{
    const QString family = QStringLiteral("Times New Roman");
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return;
#ifdef ALGEBRINO_EMBED_FONTS
    for (const char* file : {":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Italic.ttf",
                             ":/fonts/LiberationSerif-BoldItalic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
#endif
    QFont::insertSubstitution(family, QStringLiteral("Liberation Serif"));
}

QFont StatementFont(qreal pointSize)
{
    QFont font = PageFont(pointSize);
    font.setItalic(true);
    return font;
}

} // namespace algebrino::worksheet
