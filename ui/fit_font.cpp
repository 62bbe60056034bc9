#include "ui/fit_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

// One line of text laid out in one font. Its line box is as tall as the
// tallest of the fonts that draw a part of it: a fallback font for another
// script can have a taller line than the widget's own font.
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
            advance = qRound(line.horizontalAdvance());
            height = qRound(line.ascent()) + qRound(line.descent());
            unroundedAdvance = line.horizontalAdvance();
            // A glyph for each character, as good as: the marks that a font
            // composes with their letters make up for the few characters
            // that take two glyphs. Counting the glyphs themselves would
            // cost more than the size it saves loading.
            glyphs = text.size();
        }
    }

    // Draws the line as a box sets it, at `origin` and placed by
    // `alignment` in `size`: centred as Qt's own text drawing centres it.
    void draw(QPainter* painter, QPoint origin, QSize size, Qt::Alignment alignment) const
    {
        if (!line.isValid())
            return;
        const auto offset = [&](int room, double length, Qt::Alignment centred, Qt::Alignment end) {
            if (alignment & centred)
                return (room - length) / 2;
            return alignment & end ? room - length : 0.0;
        };
        const double x = offset(size.width(), line.horizontalAdvance(), Qt::AlignHCenter, Qt::AlignRight);
        const double y = offset(size.height(), line.ascent() + line.descent(), Qt::AlignVCenter, Qt::AlignBottom);
        line.draw(painter, QPointF(origin) + QPointF(x, y));
    }

    int advance = 0;
    int height = 0;
    double unroundedAdvance = 0;
    qsizetype glyphs = 0;

private:
    QTextLayout layout;
    QTextLine line;
};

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

// What of `widget` lies inside margins of `across` and `up` pixels in all.
QSize Inside(const QWidget* widget, int across, int up)
{
    return (widget->size() - QSize(across, up)).expandedTo(QSize(0, 0));
}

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
            boxes.append({button->text(), boxFont, Inside(button, margins, frame), Qt::AlignCenter});
        } else if (qobject_cast<const QLineEdit*>(child) != nullptr) {
            const Qt::Alignment alignment = QStyle::visualAlignment(child->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
            boxes.append({widestValue, boxFont, Inside(child, frame, frame), alignment});
        }
    }
    return boxes;
}

// How many pixels the ink of a box's line reaches beyond the box, across
// and up, read from the line drawn where the box sets it. Stacked marks and
// tall vowels can ink beyond any line box; a pixel of a quarter of full ink
// or more is a stroke one sees. Across, the advance is what Qt fits into a
// box: the glyphs at either end may ink the pixel beyond it.
struct Overreach {
    int across = 0;
    int up = 0;
};

class InkReader
{
public:
    explicit InkReader(const QList<const Box*>& boxes)
    {
        QSize largest;
        for (const Box* box : boxes) {
            // Room all round for marks half a line beyond the box, or more:
            // ink that reaches the picture's edge reaches at least that far.
            margin = std::max(margin, box->line->height / 2 + 2);
            largest = largest.expandedTo(box->inside);
        }
        picture = QImage(largest + 2 * QSize(margin, margin), QImage::Format_RGB32);
        white = QList<QRgb>(picture.width(), qRgb(255, 255, 255));
        painter.begin(&picture);
        painter.setPen(Qt::black);
    }

    Overreach read(const Box& box)
    {
        const QRect drawn(QPoint(), box.inside + 2 * QSize(margin, margin));
        painter.fillRect(drawn, Qt::white);
        const QRect inside(QPoint(margin, margin), box.inside);
        box.line->draw(&painter, inside.topLeft(), box.inside, box.alignment);
        Overreach overreach;
        for (int y = drawn.top(); y < inside.top() && overreach.up == 0; ++y)
            overreach.up = firstInk(y, drawn.left(), drawn.right()) >= 0 ? inside.top() - y : 0;
        for (int y = drawn.bottom(); y > inside.bottom(); --y) {
            if (firstInk(y, drawn.left(), drawn.right()) >= 0) {
                overreach.up = std::max(overreach.up, y - inside.bottom());
                break;
            }
        }
        // Across, the pixel on either side of the box is forgiven.
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            const int left = firstInk(y, drawn.left(), inside.left() - 2);
            if (left >= 0)
                overreach.across = std::max(overreach.across, inside.left() - 1 - left);
            const int right = lastInk(y, inside.right() + 2, drawn.right());
            if (right >= 0)
                overreach.across = std::max(overreach.across, right - inside.right() - 1);
        }
        return overreach;
    }

private:
    // The pixels of row `y` from column `first` to `last`, and whether none
    // was drawn on: the picture is white where nothing was, so most rows
    // pass at once.
    const QRgb* row(int y, int first, int last, bool* untouched) const
    {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + first;
        const auto count = static_cast<std::size_t>(std::max(0, last - first + 1));
        *untouched = std::memcmp(pixels, white.constData(), count * sizeof(QRgb)) == 0;
        return pixels;
    }

    static bool inked(QRgb pixel) { return qGray(pixel) < 192; }

    // The first or last column from `first` to `last` in row `y` that holds
    // ink, or -1.
    int firstInk(int y, int first, int last) const
    {
        bool untouched = false;
        const QRgb* pixels = row(y, first, last, &untouched);
        for (int x = first; !untouched && x <= last; ++x) {
            if (inked(pixels[x - first]))
                return x;
        }
        return -1;
    }

    int lastInk(int y, int first, int last) const
    {
        bool untouched = false;
        const QRgb* pixels = row(y, first, last, &untouched);
        for (int x = last; !untouched && x >= first; --x) {
            if (inked(pixels[x - first]))
                return x;
        }
        return -1;
    }

    int margin = 0;
    QImage picture;
    QList<QRgb> white;
    QPainter painter;
};

// The room of a container's texts at one font size: the factor by which
// the font could grow (1 or more) or must shrink (below 1) for every text
// to fit, across and up. `acrossBound` is the factor past which some text
// cannot fit at all: the advances of a font hinted vertically only grow in
// proportion to its pixel size, but for each glyph's rounding to a 64th of
// a pixel, and a text fits while its advance rounds to no more than its
// room.
struct Rooms {
    double across = unlimited;
    double up = unlimited;
    double acrossBound = unlimited;

    double smallest() const { return std::min(across, up); }
};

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
    Rooms rooms;
    for (const Box& box : boxes) {
        rooms.across = std::min(rooms.across, Room(box.inside.width(), box.line->advance));
        rooms.up = std::min(rooms.up, Room(box.inside.height(), box.line->height));
        // What the rounding of each glyph can leave between two sizes: to
        // the nearest 64th (DirectWrite), half of one at the other size and
        // half of one at this size, grown with the text to the other size,
        // which is never 1.6 times as large (it is smaller, or the next one
        // up); down to a 64th (FreeType), less than one in all.
        const double rounding = static_cast<double>(box.line->glyphs) * (0.5 + 0.5 * 1.6) / 64;
        const double widestFitting = box.inside.width() + 0.5 + rounding;
        rooms.acrossBound = std::min(rooms.acrossBound, Room(widestFitting, box.line->unroundedAdvance));
    }
    // Ink can only add to what a text needs: it is read only where the
    // line boxes fit, once for boxes that set one line alike. Entries and
    // results hold numbers, plain digits, which fonts keep inside their line.
    if (rooms.smallest() < 1.0)
        return rooms;
    QList<const Box*> captions;
    for (const Box& box : boxes) {
        const bool read = std::any_of(captions.cbegin(), captions.cend(), [&](const Box* earlier) {
            return earlier->line == box.line && earlier->inside == box.inside && earlier->alignment == box.alignment;
        });
        if (!read && box.text != widestValue)
            captions.append(&box);
    }
    if (captions.isEmpty())
        return rooms;
    InkReader reader(captions);
    for (const Box* box : std::as_const(captions)) {
        // A box that the ink overreaches must shrink its text by as much,
        // on both sides since it centres the text: the ink reaches half a
        // pixel less far, on the whole, than the pixels it touches.
        const Overreach overreach = reader.read(*box);
        const auto shrink = [](int length, int beyond) {
            return beyond > 0 ? Room(length, length + 2 * (beyond - 0.5)) : unlimited;
        };
        rooms.across = std::min(rooms.across, shrink(box->inside.width(), overreach.across));
        rooms.up = std::min(rooms.up, shrink(box->inside.height(), overreach.up));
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
    // Text grows almost in proportion to the pixel size, so the first try is
    // the largest step whose pixel size the room at the platform size
    // allows. Hinting and whole-pixel metrics make it only almost: from
    // there, climb while the step above fits too, or descend until a step
    // fits. The small allowance keeps a size that lands just on a pixel.
    const double lowestSteps = std::ceil((platformSize - 5.0) / 0.5);
    const double wantedPixels = room * PixelSize(platformSize, dpi) + 1e-6;
    double step = 1.0;
    while (step < lowestSteps && pixelsAt(step) > wantedPixels)
        ++step;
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
