#include "roll/modErrorCheck.h"

#include "roll/form.h"
#include "roll/number.h"

namespace modErrorCheck {
namespace {

constexpr double largestCount = 32767.0;

// Checks one count on the number as read, before any rounding, so that
// fractions such as 0.3 pass and 32767.2 does not.
bool CountRejected(roll::RollForm& frmTumblex, std::string_view entry,
                   std::string_view notPositive, std::string_view tooLarge)
{
    const double value = roll::ReadNumber(frmTumblex.entryText(entry));
    if (!(value > 0.0)) {
        RejectEntry(frmTumblex, entry, notPositive);
        return true;
    }
    if (value > largestCount) {
        RejectEntry(frmTumblex, entry, tooLarge);
        return true;
    }
    return false;
}

} // namespace

void RejectEntry(roll::RollForm& frmTumblex, std::string_view entry, std::string_view message)
{
    frmTumblex.showCriticalMessage(message);
    frmTumblex.setEntryText(entry, "");
    frmTumblex.focusEntry(entry);
}

std::int16_t CheckForErrors(roll::RollForm& frmTumblex)
{
    if (CountRejected(frmTumblex, roll::txtNum,
                      ROLL_TRANSLATE_NOOP("modErrorCheck", "Enter the number of dice to roll."),
                      ROLL_TRANSLATE_NOOP("modErrorCheck", "The number of dice must not exceed 32767.")))
        return 1;
    if (CountRejected(frmTumblex, roll::txtSides,
                      ROLL_TRANSLATE_NOOP("modErrorCheck", "Enter the number of sides on the dice."),
                      ROLL_TRANSLATE_NOOP("modErrorCheck", "The number of sides on the dice must not exceed 32767.")))
        return 1;
    return 0;
}

} // namespace modErrorCheck
