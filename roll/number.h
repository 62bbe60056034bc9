#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace roll {

// The value of the decimal number the UTF-8 text begins with, after any
// blanks: an optional sign, digits with an optional fraction and an
// optional exponent ("-2.5", ".5", "5.", "1e3"). The decimal point is
// always '.'. The digits, signs and points that other scripts' keyboards
// type read as their ASCII counterparts: full-width ０-９, "．", "－" and
// "＋", Arabic-Indic ٠-٩ with "٫" as the point, Persian ۰-۹, Devanagari
// ०-९ and the minus sign "−". Text that begins with no such number reads
// as 0; hexadecimal, "inf" and "nan" are not numbers. A number beyond the
// range of a double reads as plus or minus infinity. Never NaN; linear in
// the length of the text.
double ReadNumber(std::string_view text);

// Rounds to the nearest whole number, halfway cases to the even one, and
// gives nothing when the result does not fit 16 bits.
std::optional<std::int16_t> ToWhole16(double value);

// Plain decimal digits with a leading minus when negative: 0, 17, -4.
std::string NumberAsText(std::int32_t value);

// The quotient rounded toward minus infinity (-7 / 2 gives -4).
std::int32_t FloorDiv(std::int32_t dividend, std::int32_t divisor);

} // namespace roll
