/*
 * Packs small pictures into shared square textures. PagePlace::hold() adds a border, rounds the
 * size up and asks each page in turn for room, making a new page when none has any; clear() hands
 * the room back. A page records its free room as sorted spans on shelves, while the place
 * remembers shelf, left and width, which must go back just as they were taken. Pages are kept
 * alive by the places on them, so a page goes with its last place.
 */
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Lasting.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int k_pageSide = 1024;  // texels
// With border and rounding the largest picture takes 528 by 136 texels, which an empty page can
// hold.
constexpr int k_largestWidth = 512;
constexpr int k_largestHeight = 128;
// Linear filtering at a picture's edge reads at most half a texel beyond it, so one texel keeps
// the neighbours out.
constexpr int k_border = 1;
// Room is rounded up, so that a text that changes a little keeps its place.
constexpr int k_widthStep = 16;
constexpr int k_heightStep = 8;

// For example 130 with a step of 8 gives 137 / 8 * 8 = 136, and 136 stays 136.
int roundedUp(int value, int step) {
    return (value + step - 1) / step * step;
}

/// The picture inside a border that repeats its edge, as a texture clamped to its edge would read it.
Image bordered(const Image& image) {
    // A picture 3 wide becomes 5 wide, with columns 0, 0, 1, 2, 2 of the original. It must not be
    // empty, or the clamps would have no valid range; hold() turns such pictures away.
    Image framed{image.width + 2 * k_border, image.height + 2 * k_border, {}};
    framed.pixels.reserve(static_cast<std::size_t>(framed.width) * framed.height);
    for (int y = 0; y < framed.height; ++y) {
        const int row = std::clamp(y - k_border, 0, image.height - 1);
        for (int x = 0; x < framed.width; ++x) {
            framed.pixels.push_back(image.at(std::clamp(x - k_border, 0, image.width - 1), row));
        }
    }
    return framed;
}

}

/// A shared texture, its room handed out on shelves from top to bottom, each as tall as what it holds, and along
/// each shelf from left to right.
class TexturePage : public Counted {
public:
    struct Room {
        int shelf = 0;
        int left = 0;
    };

    TexturePage() : texture(make<Texture>(k_pageSide, k_pageSide, PixelFormat::RGBA8888)) { all->push_back(this); }
    ~TexturePage() override { std::erase(*all, this); }

    static const std::vector<TexturePage*>& getAll() { return *all; }

    const Texture* getTexture() const { return texture; }
    int getShelfTop(int shelf) const { return shelves[shelf].top; }
    int getShelfHeight(int shelf) const { return shelves[shelf].height; }

    /// Room of a width and a height that are rounded up already: first on a shelf of that height, then on an empty
    /// shelf tall enough, then on a new shelf.
    std::optional<Room> takeRoom(int width, int height) {
        // The first pass wants the exact height, so that an empty taller shelf is broken into only
        // when no such shelf has room. A shelf taken over in this way keeps its full height.
        for (const bool anyEmpty : {false, true}) {
            for (std::size_t i = 0; i < shelves.size(); ++i) {
                Shelf& shelf = shelves[i];
                const bool suits = anyEmpty ? isEmpty(shelf) && shelf.height >= height : shelf.height == height;
                if (!suits) continue;
                if (const std::optional<int> left = takeFrom(shelf, width)) return Room{static_cast<int>(i), *left};
            }
        }
        // Shelves are stacked without gaps and never move, so the next one starts where the last
        // ends.
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > k_pageSide) return std::nullopt;
        shelves.push_back({top, height, {{0, k_pageSide}}});
        // The new shelf is free over its whole length, so this succeeds for any width up to the
        // page's side.
        return Room{static_cast<int>(shelves.size() - 1), *takeFrom(shelves.back(), width)};
    }

    // Puts the span back in order and joins it to the neighbours it touches. With {0, 16} and {48,
    // 976} free, giving back 32 at 16 first makes {16, 1008}, then {0, 1024}. Empty shelves are
    // removed only from the end, as places hold shelf indexes that must not shift.
    void giveBack(int shelf, int left, int width) {
        std::vector<Span>& free = shelves[shelf].free;
        const auto after = std::ranges::find_if(free, [&](const Span& span) { return span.left > left; });
        auto given = free.insert(after, {left, width});
        if (const auto next = given + 1; next != free.end() && given->left + given->width == next->left) {
            given->width += next->width;
            free.erase(next);
        }
        if (given != free.begin()) {
            if (const auto previous = given - 1; previous->left + previous->width == given->left) {
                previous->width += given->width;
                free.erase(given);
            }
        }
        while (!shelves.empty() && isEmpty(shelves.back())) shelves.pop_back();
    }

    void copyIn(const Image& image, int left, int top) { texture->setPart(left, top, image); }

private:
    struct Span {
        int left = 0;
        int width = 0;
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        std::vector<Span> free;  // in order along it
    };

    // Takes the leftmost span that is wide enough and cuts from its left end. A span used up is
    // removed, so none of zero width is left behind.
    static std::optional<int> takeFrom(Shelf& shelf, int width) {
        const auto span = std::ranges::find_if(shelf.free, [&](const Span& each) { return each.width >= width; });
        if (span == shelf.free.end()) return std::nullopt;
        const int left = span->left;
        span->left += width;
        span->width -= width;
        if (span->width == 0) shelf.free.erase(span);
        return left;
    }

    // Relies on giveBack() joining spans that touch: a shelf with nothing on it is then one span
    // of the full side.
    static bool isEmpty(const Shelf& shelf) { return shelf.free.size() == 1 && shelf.free.front().width == k_pageSide; }

    // Plain pointers, taken out by the destructor; references here would keep every page alive for
    // good.
    static inline Lasting<std::vector<TexturePage*>> all;
    Ref<Texture> texture;
    std::vector<Shelf> shelves;
};

PagePlace::~PagePlace() {
    clear();
}

bool PagePlace::hold(const Image& image) {
    if (image.width > k_largestWidth || image.height > k_largestHeight || image.width <= 0 || image.height <= 0) {
        clear();
        return false;
    }
    const int roomWidth = roundedUp(image.width + 2 * k_border, k_widthStep);
    const int roomHeight = roundedUp(image.height + 2 * k_border, k_heightStep);
    // The place is kept while the new room fits in it. A picture 40 wide takes 48 texels; at 45
    // wide it still needs 48 and stays, at 47 it needs 64 and moves. The recorded width does not
    // shrink with a smaller picture, so all of the room is given back later.
    if (!page || roomWidth > width || roomHeight > page->getShelfHeight(shelf)) {
        // Comes before the search, so that the freed room can be used again. It may also destroy
        // the page, which must not happen while the list of pages is being walked.
        clear();
        std::optional<TexturePage::Room> room;
        for (TexturePage* each : TexturePage::getAll()) {
            if ((room = each->takeRoom(roomWidth, roomHeight))) {
                page = each;
                break;
            }
        }
        if (!room) room = (page = make<TexturePage>())->takeRoom(roomWidth, roomHeight);
        shelf = room->shelf;
        left = room->left;
        width = roomWidth;
    }
    // Texels of the room beyond the bordered picture keep their old contents, and getUvRect()
    // leaves them out.
    page->copyIn(bordered(image), left, page->getShelfTop(shelf));
    pictureWidth = image.width;
    pictureHeight = image.height;
    return true;
}

void PagePlace::clear() {
    // The page must still be held here. Once it is null, a second clear() does nothing.
    if (page) page->giveBack(shelf, left, width);
    page = nullptr;
}

const Texture* PagePlace::getTexture() const {
    return page ? page->getTexture() : nullptr;
}

Rect PagePlace::getUvRect() const {
    if (!page) return {};
    constexpr auto k_side = static_cast<float>(k_pageSide);
    // Steps over the border to the picture itself: left 48 on a shelf at 136 gives the corner (49,
    // 137) / 1024.
    const Vec2 corner{static_cast<float>(left + k_border), static_cast<float>(page->getShelfTop(shelf) + k_border)};
    return {corner / k_side, Size{static_cast<float>(pictureWidth), static_cast<float>(pictureHeight)} / k_side};
}

}
