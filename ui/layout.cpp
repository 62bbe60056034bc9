#include "ui/layout.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

QRect Twips(int left, int top, int width, int height)
{
    const auto pixels = [](int twips) { return qRound(twips / 15.0); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QRect Twips(const QWidget* client, int left, int top, int width, int height)
{
    return QStyle::visualRect(client->layoutDirection(), client->rect(), Twips(left, top, width, height));
}

namespace {

// How far `needed` could grow and still fit in `available`: 1 or more fits.
double Room(int available, int needed)
{
    if (needed <= 0)
        return available >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return static_cast<double>(available) / needed;
}

// The smallest room any text of the container has, across and up: the
// factor by which the font could grow (1 or more) or must shrink (below 1)
// for everything to fit. Measured at each widget's own font, or at `font`
// for all of them, as they would have it from the container.
double SmallestRoom(const QWidget* container, const QString& widestValue, const QFont* font = nullptr)
{
    const QStyle* style = container->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    double room = std::numeric_limits<double>::infinity();
    const auto children = container->findChildren<QWidget*>();
    const QFontMetrics common(font != nullptr ? *font : container->font(), container);
    for (const QWidget* child : children) {
        const QFontMetrics metrics = font != nullptr ? common : child->fontMetrics();
        QString text = widestValue;
        int margins = frame;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->pixmap().isNull() || label->wordWrap())
                continue;
            if (!label->text().isEmpty())
                text = label->text();
            margins = 0;
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            text = button->text();
            margins = frame + 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
        }
        room = std::min({room, Room(child->width() - margins, metrics.horizontalAdvance(text)),
                         Room(child->height() - (margins > 0 ? frame : 0), metrics.height())});
    }
    return room;
}

} // namespace

bool TextsFit(const QWidget* container, const QString& widestValue)
{
    return SmallestRoom(container, widestValue) >= 1.0;
}

void FitFont(QWidget* container, const QString& widestValue)
{
    QFont font = container->font();
    const qreal platformSize = font.pointSizeF();
    if (platformSize <= 5.0)
        return;
    const double room = SmallestRoom(container, widestValue);
    if (room >= 1.0)
        return;
    // Fully hinted at a size other than its own, a font can lose its thin
    // strokes (Windows' GDI under Wine drops whole stems of Tahoma's "i", "l"
    // and "m"); hinted across only, it keeps every stroke on every system:
    // Qt draws it with DirectWrite on Windows and light hinting elsewhere.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Sizes are tried by their metrics alone; the container takes only the
    // one chosen, since giving it a font passes the font on to every child.
    const auto fitsAt = [&](double step) {
        font.setPointSizeF(platformSize - 0.5 * step);
        return SmallestRoom(container, widestValue, &font) >= 1.0;
    };
    // Half-point steps down from the platform size, to the first step at or
    // below 5 points at the least. Each size tried loads a font engine, so
    // rather than try every step, start at the largest step that the room at
    // the platform size allows, since text grows almost in proportion to the
    // point size. Hinting and whole-pixel metrics make it only almost: from
    // there, climb while the step above fits too, or descend until a step
    // fits. The small allowance keeps a size that lands just on a step.
    const double lowestSteps = std::ceil((platformSize - 5.0) / 0.5);
    const double steps = std::ceil(2.0 * platformSize * (1.0 - room) - 1e-6);
    double step = std::clamp(steps, 1.0, lowestSteps);
    if (fitsAt(step)) {
        while (step > 1.0 && fitsAt(step - 1.0))
            --step;
    } else {
        while (step < lowestSteps && !fitsAt(++step)) {
        }
    }
    font.setPointSizeF(platformSize - 0.5 * step);
    container->setFont(font);
}
