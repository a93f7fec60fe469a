/*
 * Turns UTF-8 text into measured lines. The text is decoded to whole characters first, so that
 * breaking and measuring cannot cut one in two. Then one line after another is taken off the front
 * of what is left, ended at a newline or a permitted break, rid of the blanks before that break
 * and given its width in ems.
 */
#include "engine/text/TextLayout.h"

#include <bit>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr char32_t k_replacementCharacter = 0xFFFD;
constexpr std::u32string_view k_neverFirst = U",.!?:;)、。，．！？：；）」』…ー々ゃゅょっャュョッ";
constexpr std::u32string_view k_neverLast = U"(（「『";

bool isWrittenWithoutBlanks(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (k_neverFirst.find(after) != k_neverFirst.npos || k_neverLast.find(before) != k_neverLast.npos) return false;
    return before == U' ' || isWrittenWithoutBlanks(before) || isWrittenWithoutBlanks(after);
}

/// How many of the text's characters go on its first line.
std::size_t firstLineLength(std::u32string_view text, Font& font, float maxWidth) {
    // Zero means that no break has been found yet, as none can fall before the first character.
    std::size_t lastBreak = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (i > 0 && canBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font.getAdvance(text[i]);
        // A blank may overhang the width, and the first character is taken however wide it is,
        // since breakIntoLines would otherwise never advance.
        if (maxWidth > 0.0f && width > maxWidth && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLine measured(std::u32string_view characters, Font& font) {
    TextLine line{std::u32string(characters)};
    for (const char32_t character : characters) line.width += font.getAdvance(character);
    return line;
}

}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // The leading ones give the length: 0xE3 has three, so its low four bits are kept and two
        // more bytes are due.
        char32_t character = lead & (0x7F >> length);
        int missing = length > 0 ? length - 1 : 0;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        characters += missing > 0 || length == 1 || length > 4 ? k_replacementCharacter : character;
    }
    return characters;
}

std::vector<TextLine> breakIntoLines(std::string_view text, Font& font, float maxWidth) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<TextLine> lines;
    for (std::u32string_view rest = characters;;) {
        std::u32string_view line = rest.substr(0, firstLineLength(rest, font, maxWidth));
        rest.remove_prefix(line.size());
        while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back(measured(line, font));
        if (rest.empty()) return lines;
        // A newline at the very end leaves an empty rest, which still becomes a line of its own.
        if (rest.front() == U'\n') rest.remove_prefix(1);
    }
}

}
