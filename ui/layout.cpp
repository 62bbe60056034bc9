#include "ui/layout.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

QRect Twips(int left, int top, int width, int height)
{
    const auto pixels = [](int twips) { return qRound(twips / 15.0); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

bool TextsFit(const QWidget* container, const QString& widestValue)
{
    const QStyle* style = container->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const auto children = container->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        const QFontMetrics metrics = child->fontMetrics();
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
        if (metrics.horizontalAdvance(text) + margins > child->width()
            || metrics.height() + (margins > 0 ? frame : 0) > child->height())
            return false;
    }
    return true;
}

void FitFont(QWidget* container, const QString& widestValue)
{
    QFont font = container->font();
    for (qreal size = font.pointSizeF(); size > 5.0 && !TextsFit(container, widestValue); size -= 0.5) {
        font.setPointSizeF(size - 0.5);
        container->setFont(font);
    }
}
