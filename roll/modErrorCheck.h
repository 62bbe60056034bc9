#pragma once

#include <cstdint>
#include <string_view>

namespace roll {
class RollForm;
}

namespace modErrorCheck {

// Decides whether the number of dice and the number of sides can be rolled.
// On the first entry that cannot, shows why in a critical message box, then
// empties that entry and moves the focus into it. 1 = rejected, 0 = accepted.
std::int16_t CheckForErrors(roll::RollForm& frmTumblex);

// Refuses an entry: the message box, then the entry emptied and focused.
void RejectEntry(roll::RollForm& frmTumblex, std::string_view entry, std::string_view message);

} // namespace modErrorCheck
