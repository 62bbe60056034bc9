// The page's dice logic: the program's own check and roll, behind plain C
// functions that the page's script calls. The page keeps the controls; this
// form holds a copy of the entries' texts for one roll and records, in order,
// what the roll does to the page, for the script to do after it.
#include "roll/form.h"
#include "roll/number.h"
#include "roll/random_source.h"
#include "roll/roll_command.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define TUMBLEX_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace {

// The controls in the order the script numbers them.
constexpr std::array<std::string_view, 7> controls{roll::txtNum,   roll::txtSides, roll::txtDieMod, roll::txtRollMod,
                                                    roll::lblTotal, roll::lblHalf,  roll::lblQuarter};

int ControlIndex(std::string_view name)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

// What the script does for each step, in this order.
enum class StepKind { SetEntryText = 0, FocusEntry = 1, SetResultCaption = 2, ShowCriticalMessage = 3 };

struct Step
{
    StepKind kind;
    int control;
    std::string text;
};

class PageForm : public roll::RollForm
{
public:
    std::array<std::string, 4> entries;
    std::vector<Step> steps;

    std::string entryText(std::string_view entry) const override
    {
        return entries.at(static_cast<std::size_t>(ControlIndex(entry)));
    }
    void setEntryText(std::string_view entry, std::string_view text) override
    {
        entries.at(static_cast<std::size_t>(ControlIndex(entry))) = std::string(text);
        steps.push_back({StepKind::SetEntryText, ControlIndex(entry), std::string(text)});
    }
    void focusEntry(std::string_view entry) override
    {
        steps.push_back({StepKind::FocusEntry, ControlIndex(entry), {}});
    }
    void setResultCaption(std::string_view result, std::string_view caption) override
    {
        steps.push_back({StepKind::SetResultCaption, ControlIndex(result), std::string(caption)});
    }
    // The script shows the message and does the later steps once the user
    // has dismissed it, as the window's modal box does.
    void showCriticalMessage(std::string_view message) override
    {
        steps.push_back({StepKind::ShowCriticalMessage, -1, std::string(message)});
    }
};

PageForm form;
roll::RandomSource dice;
// Where the script writes a text for the functions below, in UTF-8.
std::string input;

const Step* StepAt(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < form.steps.size()
               ? &form.steps[static_cast<std::size_t>(index)]
               : nullptr;
}

std::uint64_t Join(std::uint32_t low, std::uint32_t high)
{
    return static_cast<std::uint64_t>(high) << 32U | low;
}

} // namespace

// Room for a text of `size` bytes, which the next call reads.
TUMBLEX_EXPORT char* tumblex_input(std::size_t size)
{
    input.assign(size, '\0');
    return input.data();
}

TUMBLEX_EXPORT void tumblex_set_entry(int entry)
{
    if (entry >= 0 && entry < static_cast<int>(form.entries.size()))
        form.entries[static_cast<std::size_t>(entry)] = input;
}

// Bits the page draws from the browser's own random source at its start.
TUMBLEX_EXPORT void tumblex_mix_entropy(std::uint32_t low, std::uint32_t high)
{
    roll::RandomSource::mixIntoReseeds(Join(low, high));
}

// The roll button: the number of steps it leaves for the page.
TUMBLEX_EXPORT int tumblex_roll()
{
    form.steps.clear();
    roll::cmdRoll_Click(form, dice);
    return static_cast<int>(form.steps.size());
}

TUMBLEX_EXPORT int tumblex_step_kind(int index)
{
    const Step* step = StepAt(index);
    return step ? static_cast<int>(step->kind) : -1;
}

TUMBLEX_EXPORT int tumblex_step_control(int index)
{
    const Step* step = StepAt(index);
    return step ? step->control : -1;
}

TUMBLEX_EXPORT const char* tumblex_step_text(int index)
{
    const Step* step = StepAt(index);
    return step ? step->text.c_str() : "";
}

TUMBLEX_EXPORT std::size_t tumblex_step_length(int index)
{
    const Step* step = StepAt(index);
    return step ? step->text.size() : 0;
}

// For the tests that hold the page's reading and dice to the program's.
TUMBLEX_EXPORT double tumblex_read_number()
{
    return roll::ReadNumber(input);
}

TUMBLEX_EXPORT void tumblex_seed(std::uint32_t low, std::uint32_t high)
{
    dice.seed(Join(low, high));
}

TUMBLEX_EXPORT int tumblex_next_face(int sides)
{
    return roll::DieFace(static_cast<std::int16_t>(sides), dice.next());
}

TUMBLEX_EXPORT std::uint32_t tumblex_next_bits()
{
    return dice.nextBits();
}

// Reseeds as each roll does, for the stream that the fairness checks read.
TUMBLEX_EXPORT void tumblex_reseed_from_clock()
{
    dice.reseedFromClock();
}
