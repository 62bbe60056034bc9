// Feeds arbitrary bytes, split at newlines into the four entries, through
// the entry check and the roll command, and checks what must always hold.
#include "../memory_form.h"
#include "roll/number.h"
#include "roll/random_source.h"
#include "roll/roll_command.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> entryNames{"txtNum", "txtSides", "txtDieMod", "txtRollMod"};
constexpr std::array<std::string_view, 3> resultNames{"lblTotal", "lblHalf", "lblQuarter"};

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Plain decimal digits of a 16-bit whole number: "0", "17", "-4".
bool IsWholeNumberText(const std::string& text)
{
    const std::string_view digits = text.starts_with('-') ? std::string_view(text).substr(1) : text;
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return false;
    if (digits.size() > 1 && digits.front() == '0')
        return false;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value >= -32768 && value <= 32767 && !(text == "-0");
}

// In 64 bits whatever long's width: the bounds below reach past 2^31.
std::int64_t Number(const MemoryForm& form, std::string_view name)
{
    return std::strtoll(form.get(name).c_str(), nullptr, 10);
}

// A text that only holds what the C library's strtod reads the same way:
// blanks, signs, digits, points and exponents (no "inf", "nan" or hex).
bool IsPlainDecimal(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r0123456789+-.eE") == std::string_view::npos;
}

// Such a text reads as strtod reads it in the C locale, to the bit: glibc's
// strtod rounds correctly, and decides on its own between infinity and 0
// for an exponent of any length.
void CheckAgainstStrtod(const std::string& text)
{
    if (!IsPlainDecimal(text))
        return;
    const double expected = std::strtod(text.c_str(), nullptr);
    Require(std::bit_cast<std::uint64_t>(roll::ReadNumber(text)) == std::bit_cast<std::uint64_t>(expected));
}

void CheckRoll(const MemoryForm& before, const MemoryForm& after)
{
    for (std::string_view name : entryNames) {
        Require(IsWholeNumberText(after.get(name)));
        const auto expected = roll::ToWhole16(roll::ReadNumber(before.get(name)));
        Require(expected.has_value() && *expected == Number(after, name));
    }
    const std::int64_t dice = Number(after, "txtNum");
    const std::int64_t sides = std::max<std::int64_t>(1, Number(after, "txtSides"));
    const std::int64_t dieModifier = Number(after, "txtDieMod");
    const std::int64_t totalModifier = Number(after, "txtRollMod");
    const std::int64_t total = Number(after, "lblTotal");
    Require(total >= dice * (1 + dieModifier) + totalModifier);
    Require(total <= dice * (sides + dieModifier) + totalModifier);
    Require(Number(after, "lblHalf") == static_cast<std::int64_t>(std::floor(static_cast<double>(total) / 2)));
    Require(Number(after, "lblQuarter") == static_cast<std::int64_t>(std::floor(static_cast<double>(total) / 4)));
}

void CheckRefusal(const MemoryForm& before, const MemoryForm& after)
{
    Require(after.messages.size() == 1);
    Require(std::find(entryNames.begin(), entryNames.end(), after.focused) != entryNames.end());
    for (std::string_view name : entryNames)
        Require(after.get(name) == (name == after.focused ? std::string() : before.get(name)));
    for (std::string_view name : resultNames)
        Require(after.get(name) == before.get(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static roll::RandomSource random;
    std::string_view input(reinterpret_cast<const char*>(data), size);

    MemoryForm form;
    for (std::size_t i = 0; i < entryNames.size(); ++i) {
        const std::size_t end = i + 1 < entryNames.size() ? input.find('\n') : std::string_view::npos;
        form.set(entryNames[i], std::string(input.substr(0, end)));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    for (std::string_view name : resultNames)
        form.set(name, "unchanged");
    for (std::string_view name : entryNames) {
        Require(!std::isnan(roll::ReadNumber(form.get(name))));
        CheckAgainstStrtod(form.get(name));
    }

    const MemoryForm before = form;
    roll::cmdRoll_Click(form, random);
    if (form.messages.empty())
        CheckRoll(before, form);
    else
        CheckRefusal(before, form);
    return 0;
}
