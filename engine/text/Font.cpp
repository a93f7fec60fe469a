/*
 * Finds and opens font files, and turns characters into thickened alpha masks and measures in ems.
 * Font::get() keeps one Font per file name, a failed one included. Measures are taken once at a
 * large size and divided by it; glyphs are rendered at the size asked for and cached by character,
 * size and stroke. Both go through the one Face of the font, which holds a single current size and
 * outline, so each use must set them first through at().
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* k_defaultFont = "wqy-microhei.ttc";
constexpr int k_measuringSize = 512;  // pixels to the em
// Two mebibytes of coverage, not counting the map's own cost.
constexpr std::size_t k_maxCachedBytes = 2 << 20;

// Book weight is lost against a busy level, so alphabets are thickened. The dense scripts have no room for that.
constexpr float k_extraWeight = 0.05f;  // ems
constexpr char32_t k_firstDenseCharacter = 0x2E80;

// At 20 pixels to the em this is one pixel for an alphabet and a quarter of one for a dense
// script.
float extraWeight(char32_t character) {
    return character < k_firstDenseCharacter ? k_extraWeight : k_extraWeight / 4.0f;
}

std::string findInstalled(const std::string& file) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");

    for (const fs::path& folder : folders) {
        std::error_code error;
        // With an error code, a missing folder ends only its own search instead of throwing.
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != end(entry); entry.increment(error)) {
            if (entry->path().filename() == file) return entry->path();
        }
    }
    return {};
}

std::string findFont(const std::string& file) {
    const std::string asset = files::findAsset(file);
    return asset.empty() ? findInstalled(file) : asset;
}

/// The surface's alpha, smeared to the right by `weight` pixels.
Glyph thickenedInk(const SDL_Surface& surface, float weight) {
    // The extra columns make room for the last shift of the rightmost pixel.
    const int reach = static_cast<int>(std::ceil(weight));
    Glyph glyph{.width = surface.w + reach, .height = surface.h, .coverage = {}};
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and may exceed the row's pixels, so it is divided into pixels
        // here.
        const auto* source = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
        std::uint8_t* row = &glyph.coverage[static_cast<std::size_t>(y) * glyph.width];
        for (int x = 0; x < surface.w; ++x) {
            const auto alpha = static_cast<float>(source[x] >> 24);
            for (int shift = 0; alpha > 0.0f && shift <= reach; ++shift) {
                // A weight of 1.6 gives shifts 0, 1 and 2 the shares 1, 1 and 0.6; overlapping ink
                // adds up to 255 at most.
                const float share = std::min(1.0f, weight + 1.0f - static_cast<float>(shift));
                row[x + shift] = static_cast<std::uint8_t>(std::min(255.0f, row[x + shift] + alpha * share));
            }
        }
    }
    return glyph;
}

// A map's entries stay put as others are added, so references from get() hold until forgetAll().
std::map<std::string, Font>& opened() {
    static std::map<std::string, Font> s_opened;
    return s_opened;
}

}

class Font::Face {
public:
    explicit Face(TTF_Font* opened) : font(opened) { TTF_SetFontHinting(font, TTF_HINTING_LIGHT); }
    ~Face() { TTF_CloseFont(font); }

    TTF_Font* at(int pixelSize, int stroke) {
        // The size and outline are set only when they differ from the current ones.
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        if (TTF_GetFontOutline(font) != stroke) TTF_SetFontOutline(font, stroke);
        return font;
    }

    Glyph render(char32_t character, int pixelSize, int stroke) {
        int minX = 0;
        int maxY = 0;
        // Measured without the outline, since the stroke is added to both offsets below.
        TTF_GlyphMetrics32(at(pixelSize, 0), character, &minX, nullptr, nullptr, &maxY, nullptr);
        // The surface starts at the ascent, or higher for a glyph that rises above it.
        const int top = std::max(TTF_FontAscent(font), maxY);
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(at(pixelSize, stroke), character, {255, 255, 255, 255});
        if (!surface) return {};

        Glyph glyph = thickenedInk(*surface, extraWeight(character) * static_cast<float>(pixelSize));
        SDL_FreeSurface(surface);
        // Ink that starts 2 pixels left of the pen with a stroke of 3 gives -5.
        glyph.left = std::min(0, minX) - stroke;
        glyph.top = top + stroke;
        return glyph;
    }

private:
    TTF_Font* font;
    // Must match the size that the Font constructor opens the file with, or at() would skip a
    // needed change.
    int size = k_measuringSize;
};

Font& Font::get(const std::string& file) {
    if (file.empty()) return get(k_defaultFont);

    std::map<std::string, Font>& fonts = opened();
    if (!fonts.contains(file)) files::reportRead(file);
    // A font that fails to open stays in the map without a face, so the search and the log entry
    // happen once, not at each call.
    if (!fonts.contains(file) && !fonts.try_emplace(file, findFont(file)).first->second.face) {
        logError("The font ", file, " is missing or broken");
    }
    Font& font = fonts.at(file);
    // The default font is returned even when broken; falling back to itself would recurse without
    // end.
    return font.face || file == k_defaultFont ? font : get(k_defaultFont);
}

void Font::forgetAll() {
    // References that get() returned earlier dangle after this, so their holders must be gone or
    // must not use them again.
    opened().clear();
}

Font::Font(const std::string& path) {
    // Leaving early keeps the face null and both measures at one em, so a text can still be laid
    // out in lines.
    if (path.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), k_measuringSize);
    if (!opened) return;

    face = std::make_unique<Face>(opened);
    lineHeight = static_cast<float>(TTF_FontHeight(opened)) / k_measuringSize;
    ascent = static_cast<float>(TTF_FontAscent(opened)) / k_measuringSize;
}

// Defined here because Face is incomplete in the header, and the owning pointer needs the whole
// type to delete it.
Font::~Font() = default;

float Font::getAdvance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew && face) {
        int pixels = 0;
        TTF_GlyphMetrics32(face->at(k_measuringSize, 0), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // The advance grows with the smeared ink, so thickened letters do not touch: 256 pixels
        // make 0.5 ems, plus 0.05 for an alphabet. Without a face it stays 0.
        entry->second = static_cast<float>(pixels) / k_measuringSize + extraWeight(character);
    }
    return entry->second;
}

const Glyph& Font::getGlyph(char32_t character, int pixelSize, int stroke) {
    // Emptied before the lookup, never after it, so that the glyph returned survives until the
    // next call. The cache may thus pass its limit by one glyph.
    if (cachedBytes > k_maxCachedBytes) {
        glyphs.clear();
        cachedBytes = 0;
    }
    const auto [entry, isNew] = glyphs.try_emplace({character, pixelSize, stroke});
    if (isNew && face) {
        entry->second = face->render(character, pixelSize, stroke);
        cachedBytes += entry->second.coverage.size();
    }
    return entry->second;
}

}
