#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A malformed sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

struct TextLine {
    std::u32string characters;
    float width = 0.0f;  // ems
};

/// At least one line. Besides at each newline, the text is broken to fit a positive `maxWidth` (ems): at blanks,
/// between Chinese or Japanese characters, and inside a word only when that is wider than a line.
std::vector<TextLine> breakIntoLines(std::string_view text, Font& font, float maxWidth);

}
