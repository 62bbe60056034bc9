// The desktop program's reading and dice, for the page's tests to compare
// the WebAssembly build with, value for value:
//   vectors numbers < TEXTS   each line a text in hex of its UTF-8 bytes;
//                             prints the bits of the double each reads as
//   vectors faces SEED SIDES COUNT
//                             prints COUNT dice of SIDES sides from SEED
#include "roll/number.h"
#include "roll/random_source.h"
#include "roll/roll_command.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

std::string FromHex(const std::string& hex)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return text;
}

int Numbers()
{
    std::string line;
    while (std::getline(std::cin, line))
        std::printf("%016" PRIx64 "\n", std::bit_cast<std::uint64_t>(roll::ReadNumber(FromHex(line))));
    return 0;
}

int Faces(const char* seed, const char* sides, const char* count)
{
    roll::RandomSource random;
    random.seed(std::strtoull(seed, nullptr, 10));
    const auto sideCount = static_cast<std::int16_t>(std::atoi(sides));
    for (long i = std::atol(count); i > 0; --i)
        std::printf("%d\n", static_cast<int>(roll::DieFace(sideCount, random.next())));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "numbers" && argc == 2)
        return Numbers();
    if (mode == "faces" && argc == 5)
        return Faces(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: vectors numbers < TEXTS | vectors faces SEED SIDES COUNT\n");
    return 2;
}
