#include "roll/number.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace roll {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a number can be made of, in ASCII: everything else ends it. A
// table, since every character of a long entry is looked up.
constexpr auto numberCharacters = [] {
    std::array<bool, 256> table{};
    for (char c : std::string_view(" \t\n\v\f\r0123456789+-.eE"))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool CanBeInNumber(char c)
{
    return numberCharacters[static_cast<unsigned char>(c)];
}

// The characters beyond ASCII that keyboards and input methods type in a
// number, each with the ASCII character it stands for: a run of code points
// from `first` to `last` stands for the run of ASCII from `ascii` on.
struct Counterparts
{
    char32_t first;
    char32_t last;
    char ascii;
};

constexpr Counterparts counterparts[] = {
    {U'\u0660', U'\u0669', '0'}, // Arabic-Indic digits
    {U'\u066B', U'\u066B', '.'}, // Arabic decimal separator
    {U'\u06F0', U'\u06F9', '0'}, // Persian (Extended Arabic-Indic) digits
    {U'\u0966', U'\u096F', '0'}, // Devanagari digits
    {U'\u2212', U'\u2212', '-'}, // minus sign
    {U'\uFF0B', U'\uFF0B', '+'}, // full-width plus sign, as CJK input methods type it
    {U'\uFF0D', U'\uFF0D', '-'}, // full-width hyphen-minus
    {U'\uFF0E', U'\uFF0E', '.'}, // full-width full stop
    {U'\uFF10', U'\uFF19', '0'}, // full-width digits
};

struct CodePoint
{
    char32_t value;
    std::size_t length;
};

// The code point that `text` begins with, in well-formed UTF-8 of two or
// three bytes, which is all that the counterparts above take.
std::optional<CodePoint> LeadingCodePoint(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    const auto continues = [](unsigned b) { return (b & 0xC0U) == 0x80U; };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF && continues(byte(1)))
        return CodePoint{static_cast<char32_t>((lead & 0x1FU) << 6 | (byte(1) & 0x3FU)), 2};
    if (lead >= 0xE0 && lead <= 0xEF && continues(byte(1)) && continues(byte(2))) {
        const auto value = static_cast<char32_t>((lead & 0x0FU) << 12 | (byte(1) & 0x3FU) << 6 | (byte(2) & 0x3FU));
        if (value >= 0x800 && (value < 0xD800 || value > 0xDFFF))
            return CodePoint{value, 3};
    }
    return std::nullopt;
}

struct Counterpart
{
    char ascii;
    std::size_t length;
};

std::optional<Counterpart> AsciiCounterpart(std::string_view text)
{
    const auto codePoint = LeadingCodePoint(text);
    if (!codePoint)
        return std::nullopt;
    for (const Counterparts& run : counterparts) {
        if (codePoint->value >= run.first && codePoint->value <= run.last)
            return Counterpart{static_cast<char>(run.ascii + static_cast<int>(codePoint->value - run.first)),
                               codePoint->length};
    }
    return std::nullopt;
}

// The start of `text` that can hold its number, read in ASCII: every
// counterpart of an ASCII digit, sign or point stands for that character,
// and the first character that cannot be in a number ends it. A start of
// ASCII alone is given back as it lies; any other is read into `ascii`.
std::string_view NumberPart(std::string_view text, std::string& ascii)
{
    std::size_t i = 0;
    while (i < text.size() && CanBeInNumber(text[i]))
        ++i;
    if (!AsciiCounterpart(text.substr(i)))
        return text.substr(0, i);
    ascii.assign(text.substr(0, i));
    while (i < text.size()) {
        if (CanBeInNumber(text[i])) {
            ascii += text[i++];
        } else if (const auto counterpart = AsciiCounterpart(text.substr(i))) {
            ascii += counterpart->ascii;
            i += counterpart->length;
        } else {
            break;
        }
    }
    return ascii;
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// Reads an exponent's digits, saturating far beyond any double's range.
// In 64 bits: where long has 32, as on Windows, ten times the limit would
// not fit it.
std::int64_t SaturatedExponent(std::string_view digits, bool negative)
{
    constexpr std::int64_t limit = 1'000'000'000;
    std::int64_t value = 0;
    for (char c : digits) {
        if (value < limit)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The power of ten of the leading non-zero digit of a mantissa that has one.
std::int64_t LeadingPower(std::string_view integerPart, std::string_view fractionPart)
{
    const std::size_t firstInteger = integerPart.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return static_cast<std::int64_t>(integerPart.size() - firstInteger) - 1;
    const std::size_t firstFraction = fractionPart.find_first_not_of('0');
    return -static_cast<std::int64_t>(firstFraction) - 1;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Reads plain decimal digits, with a point and an exponent, correctly
// rounded; false when the value lies beyond a double's range, either way.
bool ReadDecimal(std::string_view number, double& value)
{
    return std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range;
}
#else
// A standard library without from_chars for doubles (the libc++ of older
// emscriptens): strtod reads the same digits, as correctly rounded where the
// C library is (musl's is). It reports ERANGE on a subnormal result too,
// which from_chars gives as it is; only a zero or an infinity is beyond range.
// Such a build never leaves the C locale, whose decimal point strtod reads.
bool ReadDecimal(std::string_view number, double& value)
{
    const std::string terminated(number);
    errno = 0;
    value = std::strtod(terminated.c_str(), nullptr);
    return errno != ERANGE || (value != 0.0 && std::isfinite(value));
}
#endif

} // namespace

double ReadNumber(std::string_view entry)
{
    std::string ascii;
    const std::string_view text = NumberPart(entry, ascii);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::size_t start = i;
    i = SkipDigits(text, i);
    const std::string_view integerPart = text.substr(start, i - start);
    std::string_view fractionPart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = i + 1;
        i = SkipDigits(text, fractionStart);
        fractionPart = text.substr(fractionStart, i - fractionStart);
    }
    if (integerPart.empty() && fractionPart.empty())
        return 0.0;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t digitsEnd = SkipDigits(text, j);
        if (digitsEnd > j) {
            exponent = SaturatedExponent(text.substr(j, digitsEnd - j), negativeExponent);
            i = digitsEnd;
        }
    }

    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    if (!ReadDecimal(number, value)) {
        const bool overflow = LeadingPower(integerPart, fractionPart) + exponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> ToWhole16(double value)
{
    if (!(value > -32769.0 && value < 32768.0))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < -32768.0 || whole > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::string NumberAsText(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t FloorDiv(std::int32_t dividend, std::int32_t divisor)
{
    std::int32_t quotient = dividend / divisor;
    if (dividend % divisor != 0 && (dividend < 0) != (divisor < 0))
        --quotient;
    return quotient;
}

} // namespace roll
