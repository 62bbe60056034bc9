#include "ui/layout.h"

#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

QRect Twips(int left, int top, int width, int height)
{
    const auto pixels = [](int twips) { return qRound(twips / 15.0); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

// How far ink reaches beyond one axis of a line box, before its start and
// after its end. Glyphs are drawn on whole pixels, so ink less than half a
// pixel beyond the box rounds back inside it.
struct Overhang {
    double before = 0;
    double after = 0;
};

Overhang Beyond(double inkStart, double inkEnd, double length)
{
    return {std::max(0.0, -inkStart - 0.5), std::max(0.0, inkEnd - length - 0.5)};
}

// One line of text laid out in one font, and what it needs of its box in
// pixels: the advance of its glyphs and the height of its line, taken from
// every font that draws a part of it (a fallback font for another script
// can have a taller line than the widget's own font), and how far its ink
// reaches beyond that line box, as stacked marks and tall vowels do.
class Line
{
public:
    Line(const QString& text, const QFont& font, const QPaintDevice* device)
        : layout(text, font, device)
    {
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            // Rounded as QFontMetrics rounds a font's own width and height.
            advance = qRound(line.naturalTextWidth());
            height = qRound(line.ascent()) + qRound(line.descent());
        }
    }

    // The ink is looked at only where the line boxes fit: it can only add
    // to what a text needs.
    void measureInk()
    {
        if (inkMeasured || !line.isValid())
            return;
        inkMeasured = true;
        QRectF ink;
        const auto runs = layout.glyphRuns();
        for (const QGlyphRun& run : runs) {
            const QRawFont font = run.rawFont();
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
        }
        if (!ink.isNull()) {
            across = Beyond(ink.left(), ink.right(), line.naturalTextWidth());
            up = Beyond(ink.top(), ink.bottom(), line.ascent() + line.descent());
        }
    }

    int advance = 0;
    int height = 0;
    Overhang across;
    Overhang up;

private:
    QTextLayout layout;
    QTextLine line;
    bool inkMeasured = false;
};

// Where a box sets its line along one axis.
enum class Placed { atStart, centred, atEnd };

Placed Across(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return Placed::centred;
    return alignment & Qt::AlignRight ? Placed::atEnd : Placed::atStart;
}

Placed Up(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignVCenter)
        return Placed::centred;
    return alignment & Qt::AlignBottom ? Placed::atEnd : Placed::atStart;
}

// The length a box needs along one axis to show a line of `length` whose
// ink reaches `overhang` beyond it. A centred line that inks beyond one
// end needs as much room again at the other. Ink past the edge that a line
// is set against is cut off at any size, so it is no matter for the font;
// for that, the windows' labels centre their lines up and down.
double Span(int length, Overhang overhang, Placed placed)
{
    switch (placed) {
    case Placed::atStart:
        return length + overhang.after;
    case Placed::atEnd:
        return length + overhang.before;
    case Placed::centred:
        break;
    }
    return length + 2 * std::max(overhang.before, overhang.after);
}

// How far `needed` could grow and still fit in `available`: 1 or more fits.
double Room(double available, double needed)
{
    if (needed <= 0)
        return available >= 0 ? unlimited : 0.0;
    return std::max(available, 0.0) / needed;
}

// A box of a container, with the line of text that it must show whole.
struct Box {
    QString text;
    QFont font;
    QSize inside;
    Qt::Alignment alignment;
    const Line* line = nullptr;
};

// The boxes of `container` whose texts must fit: labels edge to edge, the
// button and the entries inside their frames. An entry or an empty label
// holds `widestValue`; labels that wrap or show a picture do not count.
// Each box has its widget's own font, or `font` for all of them, as they
// would have it from the container.
QList<Box> Boxes(const QWidget* container, const QString& widestValue, const QFont* font)
{
    const QStyle* style = container->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QList<Box> boxes;
    const auto children = container->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        const QFont& boxFont = font != nullptr ? *font : child->font();
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->pixmap().isNull() || label->wordWrap())
                continue;
            const QString& text = label->text().isEmpty() ? widestValue : label->text();
            // A label sets its text by the text's own direction.
            const auto direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            boxes.append({text, boxFont, label->size(), QStyle::visualAlignment(direction, label->alignment())});
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            const int margins = frame + 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
            boxes.append({button->text(), boxFont, button->size() - QSize(margins, frame), Qt::AlignCenter});
        } else if (qobject_cast<const QLineEdit*>(child) != nullptr) {
            const Qt::Alignment alignment = QStyle::visualAlignment(child->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
            boxes.append({widestValue, boxFont, child->size() - QSize(frame, frame), alignment});
        }
    }
    return boxes;
}

// The room of a container's texts at one font size: the factor by which
// the font could grow (1 or more) or must shrink (below 1) for every text
// to fit, across and up. `acrossBound` forgives each text's width two
// pixels of rounding: since the advances of a font hinted vertically only
// grow in proportion to its pixel size, no text fits at a pixel size that
// many times larger than this one's.
struct Rooms {
    double across = unlimited;
    double up = unlimited;
    double acrossBound = unlimited;

    double smallest() const { return std::min(across, up); }
};

Rooms RoomsOf(const QList<Box>& boxes)
{
    Rooms rooms;
    for (const Box& box : boxes) {
        const double across = Span(box.line->advance, box.line->across, Across(box.alignment));
        const double up = Span(box.line->height, box.line->up, Up(box.alignment));
        rooms.across = std::min(rooms.across, Room(box.inside.width(), across));
        rooms.up = std::min(rooms.up, Room(box.inside.height(), up));
        rooms.acrossBound = std::min(rooms.acrossBound, Room(box.inside.width() + 2, across));
    }
    return rooms;
}

Rooms SmallestRooms(const QWidget* container, const QString& widestValue, const QFont* font = nullptr)
{
    QList<Box> boxes = Boxes(container, widestValue, font);
    // Entries and empty labels share one text: each line is laid out once.
    std::deque<Line> lines;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        Box& box = boxes[i];
        const auto same = std::find_if(boxes.cbegin(), boxes.cbegin() + i, [&](const Box& earlier) {
            return earlier.text == box.text && earlier.font == box.font;
        });
        box.line = same != boxes.cbegin() + i ? same->line : &lines.emplace_back(box.text, box.font, container);
    }
    Rooms rooms = RoomsOf(boxes);
    if (rooms.smallest() >= 1.0) {
        for (Line& line : lines)
            line.measureInk();
        rooms = RoomsOf(boxes);
    }
    return rooms;
}

// The pixel size a font of `pointSize` has on a device of `dpi`, rounded
// as Qt rounds it when it loads the font: neighbouring half points can
// share one.
int PixelSize(double pointSize, int dpi)
{
    return qRound(std::floor(pointSize * dpi / 72.0 * 100 + 0.5) / 100);
}

} // namespace

bool TextsFit(const QWidget* container, const QString& widestValue)
{
    return SmallestRooms(container, widestValue).smallest() >= 1.0;
}

void FitFont(QWidget* container, const QString& widestValue)
{
    QFont font = container->font();
    const qreal platformSize = font.pointSizeF();
    if (platformSize <= 5.0)
        return;
    const double room = SmallestRooms(container, widestValue).smallest();
    if (room >= 1.0)
        return;
    // Fully hinted at a size other than its own, a font can lose its thin
    // strokes (Windows' GDI under Wine drops whole stems of Tahoma's "i", "l"
    // and "m"); hinted across only, it keeps every stroke on every system:
    // Qt draws it with DirectWrite on Windows and light hinting elsewhere.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Half-point steps down from the platform size, to the first step at or
    // below 5 points at the least, and the largest step that fits. Each
    // pixel size tried loads a font engine for every font its texts use,
    // and on a system of many fonts each engine costs a search of them
    // all: so sizes are tried by their metrics alone (the container takes
    // only the one chosen, since giving it a font passes the font on to
    // every child), and only where the last size measured leaves a chance.
    const int dpi = container->logicalDpiY();
    const auto sizeAt = [&](double step) { return platformSize - 0.5 * step; };
    const auto pixelsAt = [&](double step) { return PixelSize(sizeAt(step), dpi); };
    double measured = 0;
    Rooms rooms;
    const auto fitsAt = [&](double step) {
        if (measured == 0 || pixelsAt(step) != pixelsAt(measured)) {
            font.setPointSizeF(sizeAt(step));
            rooms = SmallestRooms(container, widestValue, &font);
        }
        measured = step;
        return rooms.smallest() >= 1.0;
    };
    // Whether the texts are too wide at `step` for sure, from what the last
    // size measured showed.
    const auto tooWideAt = [&](double step) {
        return rooms.acrossBound * pixelsAt(measured) < pixelsAt(step);
    };
    // Text grows almost in proportion to the point size, so the first try is
    // the largest step that the room at the platform size allows. Hinting
    // and whole-pixel metrics make it only almost: from there, climb while
    // the step above fits too, or descend until a step fits. The small
    // allowance keeps a size that lands just on a step.
    const double lowestSteps = std::ceil((platformSize - 5.0) / 0.5);
    const double steps = std::ceil(2.0 * platformSize * (1.0 - room) - 1e-6);
    double step = std::clamp(steps, 1.0, lowestSteps);
    if (fitsAt(step)) {
        while (step > 1.0 && !tooWideAt(step - 1.0) && fitsAt(step - 1.0))
            --step;
    } else {
        while (step < lowestSteps) {
            ++step;
            if (!tooWideAt(step) && fitsAt(step))
                break;
        }
    }
    font.setPointSizeF(sizeAt(step));
    container->setFont(font);
}
