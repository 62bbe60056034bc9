#pragma once

#include <QString>

class QWidget;

// The boxes of both windows have fixed sizes, so their font is the
// platform's own, made smaller in half points where needed until the text
// of every label, button and entry in `container` fits inside its box's
// frame. An empty label or an entry is measured with `widestValue`. A text
// fits when its whole line does, in every font that draws a part of it, and
// the ink of its marks stays inside the box. A smaller font is hinted
// vertically only, so that every stroke draws.
void FitFont(QWidget* container, const QString& widestValue);

// Whether FitFont's rule holds for the container's current font.
bool TextsFit(const QWidget* container, const QString& widestValue);
