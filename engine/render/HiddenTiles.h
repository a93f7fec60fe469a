#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Quad.h"

namespace engine {

/// The tiles of a pass's target, of the size in which the software rasteriser sorts triangles, that a cover hides
/// wholly. Geometry that the depth test puts behind the cover need only reach the other tiles: a tile that no
/// triangle touches costs the rasteriser nothing, while one whose pixels all fail the test still costs it their
/// shading in part.
class HiddenTiles {
public:
    static constexpr int k_tileSize = 64;  // pixels

    HiddenTiles() = default;
    /// `cover` holds upright quads in world points that do not overlap, over a target of `pixelSize` that shows `view`.
    HiddenTiles(std::span<const Quad> cover, const Rect& view, std::array<int, 2> pixelSize);

    bool empty() const { return hiddenCount == 0; }
    bool isHidden(int column, int row) const;
    /// Appends to `pieces` what of the quad (in world points) lies on tiles that are not hidden: the quad itself when
    /// none under it is, nothing when all are. An upright quad whose texture coordinates and colour follow its sides
    /// is cut along the tiles' edges; any other is kept or left out whole.
    void cut(const Quad& quad, std::vector<Quad>& pieces) const;

private:
    /// Pixels or tiles of the target: from the first to the last, both ends included.
    struct Span {
        int first, last;
        int count() const { return last - first + 1; }
    };
    struct Block {
        Span columns, rows;
        int tileCount() const { return columns.count() * rows.count(); }
    };

    /// The target's pixels, along one axis, whose centres lie between two world positions moved inward by `inset`.
    Span pixelCentres(float from, float to, int axis, float inset) const;
    void hide(const Block& pixels);
    int countHidden(const Block& tiles) const;
    /// The tiles among these that are not hidden, merged into few blocks.
    std::vector<Block> visibleBlocks(const Block& tiles) const;
    /// Where a position counted in the target's pixels lies in world points.
    float worldAt(float pixel, int axis) const;

    Rect view;
    std::array<int, 2> pixels{};
    std::array<int, 2> tiles{};
    std::vector<int> coveredPixels;  // by tile, the bottom row first
    int hiddenCount = 0;
};

}
