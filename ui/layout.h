#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The frame of both windows: a caption and a close box, no minimise or
// maximise button (the windows also keep a fixed size). Windows gives a
// window a sizing border unless it has the thin border of a fixed dialog;
// other systems ignore that hint.
inline constexpr Qt::WindowFlags fixedFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                              | Qt::MSWindowsFixedSizeDialogHint;

// A place given in twips, in logical pixels: a twip is 1/15 of a pixel.
QRect Twips(int left, int top, int width, int height);

// The place of a control given in twips from the top-left corner of
// `client`, which has its size already, in logical pixels. In a window laid
// out right to left the place is mirrored, as Qt mirrors its layouts: the
// left edge is measured from the client's right edge.
QRect Twips(const QWidget* client, int left, int top, int width, int height);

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
