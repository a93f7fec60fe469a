#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/data/Value.h"

namespace engine {

/// A cell of a tile layer: a tile id (0 for none) with three flip flags above it.
struct TileCell {
    std::uint32_t bits = 0;

    int id() const { return static_cast<int>(bits & 0x0FFFFFFFu); }
    bool flippedX() const { return bits & 0x80000000u; }
    bool flippedY() const { return bits & 0x40000000u; }
    bool flippedDiagonally() const { return bits & 0x20000000u; }
};

/// One picture cut into tiles. Sizes are in pixels.
struct Tileset {
    int firstId = 1;
    std::string picture;
    Size tileSize;
    Vec2 offset;
    int margin = 0;
    int spacing = 0;
    std::optional<Color3> clearColor;  // its picture's pixels of this colour are transparent
};

/// How a layer is drawn, with what the groups around it add.
struct LayerLook {
    float opacity = 1.0f;
    bool visible = true;
    Vec2 offset;   // pixels, y up
    Color4F tint;  // multiplies the colour and opacity of each pixel

    /// This look inside a group's: opacities and tints multiply, offsets add, and a hidden group hides all within.
    LayerLook within(const LayerLook& group) const;
};

struct TileLayerData {
    std::string name;
    std::vector<TileCell> cells;  // row by row from the top
    LayerLook look;
};

/// An object of an object group, in map pixels with y up from the bottom of the map.
struct MapObject {
    enum class Shape { Rectangle, Ellipse, Polygon, Polyline };

    std::string name;
    std::string type;
    Shape shape = Shape::Rectangle;
    Rect bounds;
    std::vector<Vec2> points;  // of a polygon or polyline, from the bounds' origin
    ValueMap properties;       // all texts
};

/// What an orthogonal TMX file holds.
struct MapData {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    ValueMap properties;
    std::vector<Tileset> tilesets;  // by rising first id
    std::map<int, ValueMap> tileProperties;
    std::vector<TileLayerData> layers;
    std::map<std::string, std::vector<MapObject>> objectGroups;

    /// A missing or broken asset is logged with its name, and so is each thing in the map that is not drawn as the
    /// Tiled editor draws it, once.
    static std::optional<MapData> load(const std::string& file);
};

}
