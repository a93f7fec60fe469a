/*
 * Spoils the text of a file in place, in a way drawn at random. pickDamage() draws an entry of the
 * table, and its apply() draws the place and extent of the harm from the dice it is given, so a
 * seed repeats both. cut(), flipBits(), dropLine() and changeType() draw a position below the size
 * of the text, so they need a text that is not empty.
 */
#include "tests/stress/Damage.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "tests/stress/Dice.h"

namespace {
constexpr int k_mostChanges = 24;
constexpr const char* k_otherFiles[] = {
    "[1, 2]", "{\"a\": {}}", "<other/>", "<plist><array/></plist>", "<plist><dict/></plist>", "<map/>", "\x89PNG\r\n"};
// 2147483648 is one more than a signed 32-bit integer holds; the last two are no numbers at all.
constexpr const char* k_oddNumbers[] = {"0",    "-1",  "-1000", "0.00001", "99999", "2147483648",
                                        "1e30", "nan", "inf",   "",        "x"};
constexpr const char* k_types[] = {"string", "integer", "real", "array", "dict"};

void cut(std::string& text, Dice& dice) {
    // The result is at least one byte shorter: 10 bytes become 0 to 9.
    text.resize(dice.below(text.size()));
}

void empty(std::string& text, Dice&) {
    text.clear();
}

void replaceWhole(std::string& text, Dice& dice) {
    text = dice.pick(k_otherFiles);
}

void flipBits(std::string& text, Dice& dice) {
    // Counting down to 0 inclusive gives 1 to 24 flips. Two may hit the same bit and cancel out.
    for (int left = dice.below(k_mostChanges); left >= 0; --left) text[dice.below(text.size())] ^= 1 << dice.below(8);
}

void dropLine(std::string& text, Dice& dice) {
    // Without a line break before the drawn position, rfind() gives npos, and adding 1 wraps it to
    // 0, the start of the first line.
    const std::size_t start = text.rfind('\n', dice.below(text.size())) + 1;
    // The line break itself stays: position 4 in "ab\ncd\nef" gives start 3, and "cd" goes,
    // leaving an empty line. On a last line without a break the count is huge, and erase() stops
    // at the end of the text.
    text.erase(start, text.find('\n', start) - start);
}

/// Where a number begins that is a whole value, which leaves out the cells of a map.
std::vector<std::size_t> findNumbers(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 1; at < text.size(); ++at) {
        // In "1,2,3" between quotes the 1 counts, but not the 2 and 3, which follow commas. The
        // cast is needed because isdigit() is undefined for negative characters.
        if (std::isdigit(static_cast<unsigned char>(text[at])) && std::strchr("\"> (", text[at - 1]))
            starts.push_back(at);
    }
    return starts;
}

void changeNumbers(std::string& text, Dice& dice) {
    for (int left = dice.below(k_mostChanges); left >= 0; --left) {
        // Searched anew each time, since a replacement of another length shifts the positions
        // behind it.
        const std::vector<std::size_t> starts = findNumbers(text);
        if (starts.empty()) return;
        const std::size_t start = dice.pick(starts);
        text.replace(start, text.find_first_not_of("0123456789.", start) - start, dice.pick(k_oddNumbers));
    }
}

/// Gives a value of a property list another type; in any other file, a quoted text becomes a number.
void changeType(std::string& text, Dice& dice) {
    const std::string type = dice.pick(k_types);
    const std::size_t from = dice.below(text.size());
    // If the opening tag is not found, start is npos, the search for the closing tag fails too,
    // and the quoted text gets its turn.
    const std::size_t start = text.find("<" + type + ">", from);
    const std::size_t end = text.find("</" + type + ">", start);
    if (end != text.npos) {
        const std::string other = dice.pick(k_types);
        // The 3 counts the signs of the closing tag: in "<integer>5</integer>" end is 10, and 10 +
        // 7 + 3 covers the 20 characters. The same type may be drawn again, which just empties the
        // value.
        text.replace(start, end + type.size() + 3 - start, "<" + other + "></" + other + ">");
    } else if (const std::size_t quote = text.find('"', from); quote != text.npos) {
        text.replace(quote + 1, text.find('"', quote + 1) - quote - 1, "7");
    }
}

constexpr Damage k_damages[] = {
    {"cut", cut, false},
    {"emptied", empty, false},
    {"replaced by another kind of file", replaceWhole, false},
    {"with flipped bits", flipBits, true},
    {"without a line", dropLine, true},
    {"with a wrong type", changeType, true},
    // Twice, since these get furthest into the game.
    {"with odd numbers", changeNumbers, true},
    {"with odd numbers", changeNumbers, true},
};
}

const Damage& pickDamage(Dice& dice) {
    return dice.pick(k_damages);
}
