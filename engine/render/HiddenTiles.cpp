#include "engine/render/HiddenTiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

enum Corner { BottomLeft, BottomRight, TopLeft, TopRight };
enum Axis { X, Y };

// How far, in pixels, the driver's placing of an edge may differ from ours: a pixel whose centre lies that close to
// the cover's edge counts as bare, and one that close to a quad's edge as touched by it.
constexpr float k_edgeMargin = 1.0f / 64.0f;
// How far, in pixels, a cut is made inside the tiles that a piece covers: no pixel centre lies there, and a piece that
// reached a hair into the next tile would be sorted into it.
constexpr float k_cutInset = 0.25f;

float along(Vec2 point, int axis) {
    return axis == X ? point.x : point.y;
}

/// Whether the quad is upright, with its texture coordinates each following one side and one colour, so that any
/// upright part of it can be drawn alone with the same picture.
bool isCuttable(const Quad& quad) {
    const auto& [bl, br, tl, tr] = quad;
    const bool upright = bl.position.x == tl.position.x && br.position.x == tr.position.x &&
                         bl.position.y == br.position.y && tl.position.y == tr.position.y;
    const bool texturedAlongSides = bl.texCoord.x == tl.texCoord.x && br.texCoord.x == tr.texCoord.x &&
                                    bl.texCoord.y == br.texCoord.y && tl.texCoord.y == tr.texCoord.y;
    const bool oneColour = bl.color == br.color && bl.color == tl.color && bl.color == tr.color;
    return upright && texturedAlongSides && oneColour;
}

/// The part of an upright quad between `low` and `high`, which lie within it; the corners keep their places.
Quad partOf(const Quad& quad, Vec2 low, Vec2 high) {
    const auto& [bl, br, tl, tr] = quad;
    const Vec2 size = tr.position - bl.position;
    // A quad may be mirrored, its left corners on the right.
    const Vec2 first{size.x < 0.0f ? high.x : low.x, size.y < 0.0f ? high.y : low.y};
    const Vec2 second{size.x < 0.0f ? low.x : high.x, size.y < 0.0f ? low.y : high.y};
    const auto fraction = [](float at, float from, float length) {
        return length == 0.0f ? 0.0f : (at - from) / length;
    };
    const auto vertexAt = [&](float x, float y) {
        const Vec2 texCoord{std::lerp(bl.texCoord.x, br.texCoord.x, fraction(x, bl.position.x, size.x)),
                            std::lerp(bl.texCoord.y, tl.texCoord.y, fraction(y, bl.position.y, size.y))};
        return Vertex{{x, y}, texCoord, bl.color};
    };
    return {vertexAt(first.x, first.y), vertexAt(second.x, first.y), vertexAt(first.x, second.y),
            vertexAt(second.x, second.y)};
}

}

HiddenTiles::HiddenTiles(std::span<const Quad> cover, const Rect& passView, std::array<int, 2> pixelSize)
    : view(passView),
      pixels(pixelSize),
      tiles{(pixelSize[X] + k_tileSize - 1) / k_tileSize, (pixelSize[Y] + k_tileSize - 1) / k_tileSize},
      coveredPixels(static_cast<std::size_t>(tiles[X] * tiles[Y]), 0) {
    for (const Quad& quad : cover) {
        const auto [left, right] = std::minmax({quad[BottomLeft].position.x, quad[TopRight].position.x});
        const auto [bottom, top] = std::minmax({quad[BottomLeft].position.y, quad[TopRight].position.y});
        hide({pixelCentres(left, right, X, k_edgeMargin), pixelCentres(bottom, top, Y, k_edgeMargin)});
    }
}

bool HiddenTiles::isHidden(int column, int row) const {
    if (column < 0 || column >= tiles[X] || row < 0 || row >= tiles[Y]) return false;
    const int width = std::min(k_tileSize, pixels[X] - column * k_tileSize);
    const int height = std::min(k_tileSize, pixels[Y] - row * k_tileSize);
    return coveredPixels[static_cast<std::size_t>(row * tiles[X] + column)] == width * height;
}

HiddenTiles::Span HiddenTiles::pixelCentres(float from, float to, int axis, float inset) const {
    const float origin = along(view.origin, axis);
    const float length = axis == X ? view.size.width : view.size.height;
    const auto pixel = [&](float at) { return (at - origin) / length * static_cast<float>(pixels[axis]); };
    const int first = static_cast<int>(std::ceil(pixel(from) + inset - 0.5f));
    const int last = static_cast<int>(std::floor(pixel(to) - inset - 0.5f));
    return {std::max(first, 0), std::min(last, pixels[axis] - 1)};
}

// The cover's rectangles do not overlap, so a tile is hidden once they cover as many of its pixels as it has.
void HiddenTiles::hide(const Block& covered) {
    const auto [columns, rows] = covered;
    if (columns.first > columns.last || rows.first > rows.last) return;
    for (int row = rows.first / k_tileSize; row <= rows.last / k_tileSize; ++row) {
        const int height = std::min(rows.last + 1, (row + 1) * k_tileSize) - std::max(rows.first, row * k_tileSize);
        for (int column = columns.first / k_tileSize; column <= columns.last / k_tileSize; ++column) {
            const int width =
                std::min(columns.last + 1, (column + 1) * k_tileSize) - std::max(columns.first, column * k_tileSize);
            coveredPixels[static_cast<std::size_t>(row * tiles[X] + column)] += width * height;
            if (isHidden(column, row)) ++hiddenCount;
        }
    }
}

void HiddenTiles::cut(const Quad& quad, std::vector<Quad>& pieces) const {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    const Span columns = pixelCentres(left, right, X, -k_edgeMargin);
    const Span rows = pixelCentres(bottom, top, Y, -k_edgeMargin);
    if (empty() || columns.first > columns.last || rows.first > rows.last) return pieces.push_back(quad);

    const Block under{{columns.first / k_tileSize, columns.last / k_tileSize},
                      {rows.first / k_tileSize, rows.last / k_tileSize}};
    const int hidden = countHidden(under);
    if (hidden == 0 || (hidden < under.tileCount() && !isCuttable(quad))) return pieces.push_back(quad);
    if (hidden == under.tileCount()) return;

    // The outer edges stay the quad's own, so that it covers the very pixels that it did.
    const auto sides = [this](const Span& part, const Span& whole, float low, float high, int axis) {
        return std::pair{part.first == whole.first ? low : worldAt(part.first * k_tileSize + k_cutInset, axis),
                         part.last == whole.last ? high : worldAt((part.last + 1) * k_tileSize - k_cutInset, axis)};
    };
    for (const Block& block : visibleBlocks(under)) {
        const auto [x0, x1] = sides(block.columns, under.columns, left, right, X);
        const auto [y0, y1] = sides(block.rows, under.rows, bottom, top, Y);
        pieces.push_back(partOf(quad, {x0, y0}, {x1, y1}));
    }
}

int HiddenTiles::countHidden(const Block& area) const {
    int count = 0;
    for (int row = area.rows.first; row <= area.rows.last; ++row) {
        for (int column = area.columns.first; column <= area.columns.last; ++column) count += isHidden(column, row);
    }
    return count;
}

// Each row's runs of tiles that are not hidden continue a block from the row below when they span the same columns.
std::vector<HiddenTiles::Block> HiddenTiles::visibleBlocks(const Block& area) const {
    std::vector<Block> blocks;
    std::vector<Block> open;
    std::vector<Block> continued;
    for (int row = area.rows.first; row <= area.rows.last + 1; ++row) {
        continued.clear();
        for (int column = area.columns.first; row <= area.rows.last && column <= area.columns.last; ++column) {
            if (isHidden(column, row)) continue;
            Block run{{column, column}, {row, row}};
            while (run.columns.last < area.columns.last && !isHidden(run.columns.last + 1, row)) ++run.columns.last;
            column = run.columns.last;
            const auto below = std::ranges::find_if(open, [&](const Block& block) {
                return block.columns.first == run.columns.first && block.columns.last == run.columns.last;
            });
            if (below != open.end()) run.rows.first = std::exchange(below->rows.first, -1);
            continued.push_back(run);
        }
        for (const Block& ended : open) {
            if (ended.rows.first >= 0) blocks.push_back(ended);
        }
        std::swap(open, continued);
    }
    return blocks;
}

float HiddenTiles::worldAt(float pixel, int axis) const {
    const float length = axis == X ? view.size.width : view.size.height;
    return along(view.origin, axis) + pixel * length / static_cast<float>(pixels[axis]);
}

}
