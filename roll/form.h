#pragma once

#include <string>
#include <string_view>

// Marks an English message of the dice logic for the translators: Qt's
// lupdate reads it as QT_TRANSLATE_NOOP and files the text under `context`.
// The window shows each message translated from the context "modErrorCheck".
#define ROLL_TRANSLATE_NOOP(context, text) text

namespace roll {

// The names of the main window's controls that the dice logic reaches.
inline constexpr std::string_view txtNum = "txtNum";
inline constexpr std::string_view txtSides = "txtSides";
inline constexpr std::string_view txtDieMod = "txtDieMod";
inline constexpr std::string_view txtRollMod = "txtRollMod";
inline constexpr std::string_view lblTotal = "lblTotal";
inline constexpr std::string_view lblHalf = "lblHalf";
inline constexpr std::string_view lblQuarter = "lblQuarter";

// What the dice logic needs of the main window, and nothing more.
// Entries are named by txtNum, txtSides, txtDieMod and txtRollMod,
// results by lblTotal, lblHalf and lblQuarter. Texts are UTF-8.
class RollForm
{
public:
    virtual ~RollForm() = default;

    virtual std::string entryText(std::string_view entry) const = 0;
    virtual void setEntryText(std::string_view entry, std::string_view text) = 0;
    virtual void focusEntry(std::string_view entry) = 0;
    virtual void setResultCaption(std::string_view result, std::string_view caption) = 0;
    // A modal box with a stop icon and one OK button, captioned with the
    // program's title; returns once the user has dismissed it. `message` is
    // one marked with ROLL_TRANSLATE_NOOP, shown in the user's language.
    virtual void showCriticalMessage(std::string_view message) = 0;
};

} // namespace roll
