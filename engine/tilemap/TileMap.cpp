#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

enum Corner { BottomLeft, BottomRight, TopLeft, TopRight };

/// The cell at a position counted in cells, kept within the layer.
int cellIndex(float position, int count) {
    return position > 0.0f ? static_cast<int>(std::min(position, static_cast<float>(count - 1))) : 0;
}

void applyFlips(Quad& quad, TileCell cell) {
    const auto swap = [&quad](Corner a, Corner b) { std::swap(quad[a].texCoord, quad[b].texCoord); };
    if (cell.flippedDiagonally()) swap(BottomLeft, TopRight);
    if (cell.flippedX()) {
        swap(BottomLeft, BottomRight);
        swap(TopLeft, TopRight);
    }
    if (cell.flippedY()) {
        swap(BottomLeft, TopLeft);
        swap(BottomRight, TopRight);
    }
}

}

Rect TileLayer::Sheet::pixelRect(int tileId) const {
    const int index = tileId - tileset.firstId;
    const Size size = tileset.tileSize;
    return {{tileset.margin + index % columns * (size.width + tileset.spacing),
             tileset.margin + index / columns * (size.height + tileset.spacing)},
            size};
}

TileLayer::TileLayer(const MapData& map, TileLayerData data)
    : columns(map.columns), rows(map.rows), cellSize(map.tileSize), overhang(0.0f), cells(std::move(data.cells)) {
    setName(data.name);
    setVisible(data.visible);
    setOpacity(toByte(data.opacity * 255.0f));
    setContentSize(Size{cellSize.width * columns, cellSize.height * rows} / contentScale());

    for (const Tileset& tileset : map.tilesets) {
        Texture* texture = textures::get(tileset.picture);
        texture->setFilter(Filter::Nearest);
        const int usableWidth = texture->getPixelsWide() - tileset.margin + tileset.spacing;
        const int step = static_cast<int>(tileset.tileSize.width) + tileset.spacing;
        sheets.push_back({tileset, texture, std::max(usableWidth / step, 1)});

        const float excess =
            std::max(tileset.tileSize.width, tileset.tileSize.height) - std::min(cellSize.width, cellSize.height);
        overhang = std::max(overhang, excess + tileset.offset.length());
    }
}

Size TileLayer::getTilesetTileSize() const {
    const auto first = std::ranges::find_if(cells, [this](TileCell cell) { return sheetOf(cell); });
    return first == cells.end() ? cellSize : sheetOf(*first)->tileset.tileSize;
}

SpriteFrame* TileLayer::createTileFrame(int column, int row) const {
    const Sheet* sheet = sheetOf(cellAt(column, row));
    return sheet ? make<SpriteFrame>(sheet->texture, sheet->pixelRect(getTileId(column, row))) : nullptr;
}

void TileLayer::draw(Renderer& renderer, const Mat4& transform) {
    const Rect view = transformRect(scaling(contentScale()) * inverse(transform), renderer.getView());
    const int left = cellIndex((view.minX() - overhang) / cellSize.width, columns);
    const int right = cellIndex((view.maxX() + overhang) / cellSize.width, columns);
    const int top = rows - 1 - cellIndex((view.maxY() + overhang) / cellSize.height, rows);
    const int bottom = rows - 1 - cellIndex((view.minY() - overhang) / cellSize.height, rows);
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());

    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const Sheet* sheet = sheetOf(cellAt(column, row));
            if (!sheet) continue;
            const Paint paint{sheet->texture, material, k_blendPremultiplied, getGlobalZOrder()};
            renderer.addQuad(paint, quadOf(*sheet, column, row, color), transform);
        }
    }
}

TileCell TileLayer::cellAt(int column, int row) const {
    const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
    return inside ? cells[static_cast<std::size_t>(row) * columns + column] : TileCell{};
}

const TileLayer::Sheet* TileLayer::sheetOf(TileCell cell) const {
    const Sheet* found = nullptr;
    for (const Sheet& sheet : sheets) {
        if (sheet.tileset.firstId <= cell.id()) found = &sheet;
    }
    return found;
}

Quad TileLayer::quadOf(const Sheet& sheet, int column, int row, Color4 color) const {
    const TileCell cell = cellAt(column, row);
    const Tileset& tileset = sheet.tileset;
    const Size size = tileset.tileSize;
    const Size picture = sheet.texture->getPixelSize();
    const Vec2 corner = sheet.pixelRect(cell.id()).origin;
    const Rect uv{{corner.x / picture.width, corner.y / picture.height},
                  {size.width / picture.width, size.height / picture.height}};

    // Both corners come from whole pixels, so that neighbours share their edges exactly.
    const Vec2 low = Vec2{column * cellSize.width, (rows - 1 - row) * cellSize.height} + tileset.offset;
    const Vec2 high = low + (cell.flippedDiagonally() ? Vec2{size.height, size.width} : size.toVec2());
    const float scale = contentScale();
    Quad quad = makeQuad({}, uv, color);
    quad[BottomLeft].position = low / scale;
    quad[BottomRight].position = Vec2{high.x, low.y} / scale;
    quad[TopLeft].position = Vec2{low.x, high.y} / scale;
    quad[TopRight].position = high / scale;
    applyFlips(quad, cell);
    return quad;
}

TileMap* TileMap::create(const std::string& file) {
    auto data = MapData::load(file);
    return data ? make<TileMap>(std::move(*data)) : nullptr;
}

TileMap::TileMap(MapData mapData) : data(std::move(mapData)) {
    for (TileLayerData& layer : std::exchange(data.layers, {})) addChild(make<TileLayer>(data, std::move(layer)));
}

const Value& TileMap::getTileProperty(int tileId, const std::string& key) const {
    static const ValueMap s_none;
    const auto found = data.tileProperties.find(tileId);
    return lookUp(found == data.tileProperties.end() ? s_none : found->second, key);
}

TileLayer* TileMap::getLayer(const std::string& layerName) const {
    return dynamic_cast<TileLayer*>(getChildByName(layerName));
}

std::span<const MapObject> TileMap::getObjects(const std::string& group) const {
    const auto found = data.objectGroups.find(group);
    return found == data.objectGroups.end() ? std::span<const MapObject>() : found->second;
}

}
