#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

/// The ink of one character.
struct Glyph {
    int left = 0;  // pixels right of the pen
    int top = 0;   // pixels above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // top row first
};

/// A TrueType face. Its measures are in ems, so a text is laid out alike at every size that it is drawn in.
class Font {
public:
    /// The font of that file name among the assets, else among the installed fonts. An empty name gives the default
    /// font; so does a missing or broken one, which is logged.
    static Font& get(const std::string& file);
    /// Closes every font, so that each file is looked for and opened again on its next get().
    static void forgetAll();

    explicit Font(const std::string& path);
    ~Font();

    float getLineHeight() const { return lineHeight; }
    float getAscent() const { return ascent; }
    float getAdvance(char32_t character);
    /// With a `stroke`, a line that reaches that many pixels beyond the glyph's edge. Valid until the next call.
    const Glyph& getGlyph(char32_t character, int pixelSize, int stroke);

private:
    class Face;

    std::unique_ptr<Face> face;  // null when the file is no font
    float lineHeight = 1.0f;
    float ascent = 1.0f;
    std::unordered_map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::size_t cachedBytes = 0;
};

}
