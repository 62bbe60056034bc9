#pragma once

#include "places/places.h"

#include <QRect>

#include <string_view>

class QWidget;

// The frame of both windows: a caption and a close box, no minimise or
// maximise button (the windows also keep a fixed size). Windows gives a
// window a sizing border unless it has the thin border of a fixed dialog;
// other systems ignore that hint.
inline constexpr Qt::WindowFlags fixedFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                              | Qt::MSWindowsFixedSizeDialogHint;

// The size of the client area of `form`, in logical pixels.
QSize ClientSize(const places::Form& form);

// The place of the control `name` of `form` in `client`, in logical pixels,
// mirrored when `client` is laid out right to left.
QRect PlaceOf(const QWidget* client, const places::Form& form, std::string_view name);
