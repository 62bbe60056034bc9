#include "roll/number.h"

#include <charconv>
#include <cmath>
#include <limits>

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

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// Reads an exponent's digits, saturating far beyond any double's range.
long SaturatedExponent(std::string_view digits, bool negative)
{
    constexpr long limit = 1'000'000'000;
    long value = 0;
    for (char c : digits) {
        if (value < limit)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The power of ten of the leading non-zero digit of a mantissa that has one.
long LeadingPower(std::string_view integerPart, std::string_view fractionPart)
{
    const std::size_t firstInteger = integerPart.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return static_cast<long>(integerPart.size() - firstInteger) - 1;
    const std::size_t firstFraction = fractionPart.find_first_not_of('0');
    return -static_cast<long>(firstFraction) - 1;
}

} // namespace

double ReadNumber(std::string_view text)
{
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

    long exponent = 0;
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
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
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
