#include "roll/roll_command.h"

#include "roll/form.h"
#include "roll/modErrorCheck.h"
#include "roll/number.h"
#include "roll/random_source.h"

#include <array>
#include <optional>

namespace roll {
namespace {

std::optional<std::int16_t> EntryAsWhole(const RollForm& frmTumblex, std::string_view entry)
{
    return ToWhole16(ReadNumber(frmTumblex.entryText(entry)));
}

// A modifier that cannot be held in 16 bits is refused before anything
// changes, the way the entry check refuses a count.
std::optional<std::int16_t> AcceptedModifier(RollForm& frmTumblex, std::string_view entry,
                                             std::string_view message)
{
    const auto modifier = EntryAsWhole(frmTumblex, entry);
    if (!modifier)
        modErrorCheck::RejectEntry(frmTumblex, entry, message);
    return modifier;
}

void ZeroIfEmpty(RollForm& frmTumblex, std::string_view entry)
{
    if (frmTumblex.entryText(entry).empty())
        frmTumblex.setEntryText(entry, "0");
}

} // namespace

void cmdRoll_Click(RollForm& frmTumblex, RandomSource& random)
{
    if (modErrorCheck::CheckForErrors(frmTumblex) != 0)
        return;
    const auto dieModifier = AcceptedModifier(
        frmTumblex, txtDieMod,
        ROLL_TRANSLATE_NOOP("modErrorCheck", "The die modification must be between -32768 and 32767."));
    if (!dieModifier)
        return;
    const auto totalModifier = AcceptedModifier(
        frmTumblex, txtRollMod,
        ROLL_TRANSLATE_NOOP("modErrorCheck", "The total modification must be between -32768 and 32767."));
    if (!totalModifier)
        return;

    // The check has bounded both counts to (0, 32767], which always round into range.
    const std::int16_t dice = EntryAsWhole(frmTumblex, txtNum).value_or(0);
    const std::int16_t sides = EntryAsWhole(frmTumblex, txtSides).value_or(0);
    ZeroIfEmpty(frmTumblex, txtDieMod);
    ZeroIfEmpty(frmTumblex, txtRollMod);

    const std::array<std::pair<std::string_view, std::int16_t>, 4> used{{
        {txtNum, dice}, {txtSides, sides}, {txtDieMod, *dieModifier}, {txtRollMod, *totalModifier}}};
    // An entry that already shows its number is left alone: replacing a
    // text by the same text would still be announced by a screen reader.
    for (const auto& [entry, value] : used) {
        if (const std::string text = NumberAsText(value); frmTumblex.entryText(entry) != text)
            frmTumblex.setEntryText(entry, text);
    }

    random.reseedFromClock();
    const std::int32_t total =
        RollTotal(dice, sides, *dieModifier, *totalModifier, [&random] { return random.next(); });

    frmTumblex.setResultCaption(lblTotal, NumberAsText(total));
    frmTumblex.setResultCaption(lblHalf, NumberAsText(FloorDiv(total, 2)));
    frmTumblex.setResultCaption(lblQuarter, NumberAsText(FloorDiv(total, 4)));
}

} // namespace roll
