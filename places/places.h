#pragma once

#include "roll/form.h"

#include <span>
#include <stdexcept>
#include <string_view>

// Where the controls of both windows stand, in twips (1/15 of a logical
// pixel) from the top-left corner of their window's client area. The
// desktop windows and the web page both lay themselves out from here.
namespace places {

struct Place
{
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
};

struct Form
{
    int width;
    int height;
    std::span<const Place> controls;
};

inline constexpr Place mainControls[] = {
    {roll::txtNum, 120, 120, 1455, 285},
    {"lblNum", 240, 480, 1215, 255},
    {roll::txtSides, 120, 840, 1455, 285},
    {"lblSides", 240, 1200, 1215, 255},
    {roll::txtDieMod, 120, 1560, 1455, 285},
    {"lblDieMod", 240, 1920, 1215, 255},
    {roll::txtRollMod, 120, 2280, 1455, 285},
    {"lblRollMod", 120, 2640, 1455, 255},
    {"cmdRoll", 240, 3000, 1215, 375},
    {roll::lblTotal, 1800, 297, 1455, 255},
    {"lblTotalExpl", 2280, 619, 495, 255},
    {roll::lblHalf, 1800, 1320, 1455, 255},
    {"lblHalfExpl", 2280, 1699, 495, 255},
    {roll::lblQuarter, 1800, 2601, 1455, 255},
    {"lblQuarterExpl", 2160, 2899, 735, 255},
};

// Label4 grows from its height here to that of its wrapped text.
inline constexpr Place aboutControls[] = {
    {"Label1", 83, 120, 1095, 255},
    {"Label2", 83, 480, 1935, 255},
    {"Label3", 83, 720, 1935, 255},
    {"Label4", 83, 1140, 3810, 195},
    {"Picture1", 4200, 120, 975, 1215},
};

inline constexpr Form mainWindow{3375, 3450, mainControls};
inline constexpr Form aboutWindow{5280, 1455, aboutControls};

enum class Direction { LeftToRight, RightToLeft };

// The place of the control `name` of `form`. Right to left, the form is
// mirrored: a control's right edge stands as far from the client's right
// edge as its left edge is designed from the left one.
constexpr Place PlaceOf(const Form& form, std::string_view name, Direction direction = Direction::LeftToRight)
{
    for (Place place : form.controls) {
        if (place.name != name)
            continue;
        if (direction == Direction::RightToLeft)
            place.left = form.width - place.left - place.width;
        return place;
    }
    throw std::out_of_range("no control of that name");
}

} // namespace places
