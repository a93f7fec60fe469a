/*
 * Draws a map's tile layers and answers questions about its tiles, properties and objects. A
 * TileMap keeps the loaded data and makes a TileLayer child of each layer, which takes over the
 * cells. Drawing goes from the cells in view to each cell's sheet and on to a textured quad. Once
 * findOpaqueTiles has marked the opaque tiles, draw can queue them apart without blending, and
 * findOpaqueQuads can merge them into larger rectangles.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

enum Corner { BottomLeft, BottomRight, TopLeft, TopRight };

/// The cell at a position counted in cells, kept within the layer.
int cellIndex(float position, int count) {
    // Limited before the cast, since a float beyond the range of int has no defined conversion.
    // With 10 cells, 12.7 gives 9 and -3 gives 0.
    return position > 0.0f ? static_cast<int>(std::min(position, static_cast<float>(count - 1))) : 0;
}

bool isWhollyOpaque(const Image& image, const Rect& part) {
    for (int y = static_cast<int>(part.minY()); y < static_cast<int>(part.maxY()); ++y) {
        for (int x = static_cast<int>(part.minX()); x < static_cast<int>(part.maxX()); ++x) {
            if (image.at(x, y).a != 255) return false;
        }
    }
    return true;
}

/// The nearest of 0 to 255 to a fraction, so that a channel read from a byte gives that byte back.
std::uint8_t nearestByte(float fraction) {
    return toByte(std::round(fraction * 255.0f));
}

// Changes what each corner shows, not where it lies. The diagonal flip has to come first: followed
// by the flip in x it makes a quarter turn clockwise, while the other order would turn the tile
// the other way.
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
    // With 8 columns, tiles of 16, margin 1 and spacing 2, index 10 is column 2 of row 1, at x = 1
    // + 2 * 18 = 37 and y = 19.
    const int index = tileId - tileset.firstId;
    const Size size = tileset.tileSize;
    return {{tileset.margin + index % columns * (size.width + tileset.spacing),
             tileset.margin + index / columns * (size.height + tileset.spacing)},
            size};
}

TileLayer::TileLayer(const MapData& map, TileLayerData data)
    : columns(map.columns), rows(map.rows), cellSize(map.tileSize), overhang(0.0f), cells(std::move(data.cells)) {
    setName(data.name);
    const LayerLook& look = data.look;
    setVisible(look.visible);
    setColor({nearestByte(look.tint.r), nearestByte(look.tint.g), nearestByte(look.tint.b)});
    // The colour set above has no alpha, so the tint's goes into the opacity.
    setOpacity(nearestByte(look.opacity * look.tint.a));
    offset = look.offset;
    setContentSize(Size{cellSize.width * columns, cellSize.height * rows} / contentScale());

    for (const Tileset& tileset : map.tilesets) {
        Texture* texture = textures::get(tileset.picture, tileset.clearColor);
        texture->setFilter(Filter::Nearest);
        // The last tile of a row needs no spacing after it, so one is added: a picture 143 wide
        // with margin 1, spacing 2 and tiles of 16 gives 144 / 18 = 8 columns. At least one is
        // kept below, because pixelRect divides by the number.
        const int usableWidth = texture->getPixelsWide() - tileset.margin + tileset.spacing;
        const int step = static_cast<int>(tileset.tileSize.width) + tileset.spacing;
        sheets.push_back({tileset, texture, std::max(usableWidth / step, 1)});

        // The larger side is set against the smaller one, as a flip about the diagonal swaps a
        // tile's sides: 32 by 48 in cells of 16 gives 32.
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
    // Null for an empty cell or one outside the layer. The frame shows the tile as it is in the
    // picture, without the cell's flips.
    const Sheet* sheet = sheetOf(cellAt(column, row));
    return sheet ? make<SpriteFrame>(sheet->texture, sheet->pixelRect(getTileId(column, row))) : nullptr;
}

TileLayer::CellRange TileLayer::cellsInView(const Mat4& transform, const Rect& passView, float margin) const {
    Rect view = transformRect(scaling(contentScale()) * inverse(transform), passView);
    // Cells are reckoned without the layer's offset, so the view moves the opposite way.
    view.origin = view.origin - offset;
    // Rows count from the top while y goes up, so the view's upper edge gives the top row: with 10
    // rows of 16 pixels, a view from y = 0 to 40 covers rows 7 to 9. Both ends are included and
    // stay within the layer even when the view misses it.
    return {cellIndex((view.minX() - margin) / cellSize.width, columns),
            cellIndex((view.maxX() + margin) / cellSize.width, columns),
            rows - 1 - cellIndex((view.maxY() + margin) / cellSize.height, rows),
            rows - 1 - cellIndex((view.minY() - margin) / cellSize.height, rows)};
}

// A rasteriser fills an unblended pixel faster, and an opaque tile paints the same either way. No tile reaches into
// another's cell, so queueing the opaque ones first changes nothing that shows.
void TileLayer::draw(Renderer& renderer, const Mat4& transform) {
    const CellRange cells = cellsInView(transform, renderer.getView(), overhang);
    // The split needs full opacity and no material, as either could change what an opaque tile
    // paints. Until findOpaqueTiles has marked a tile, all go in one blended pass.
    const bool opaqueApart = overhang == 0.0f && getDisplayedOpacity() == 255 && !material &&
                             std::ranges::find(opaqueTiles, true) != opaqueTiles.end();
    if (opaqueApart) queueTiles(renderer, transform, cells, Tiles::Opaque);
    queueTiles(renderer, transform, cells, opaqueApart ? Tiles::Translucent : Tiles::All);
}

void TileLayer::queueTiles(Renderer& renderer, const Mat4& transform, const CellRange& cells, Tiles which) const {
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    const Blend blend = which == Tiles::Opaque ? k_blendOff : k_blendPremultiplied;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            const Sheet* sheet = sheetOf(cellAt(column, row));
            // Of the two separate passes each takes the tiles that the other skips, so none is
            // drawn twice or left out.
            if (!sheet || (which != Tiles::All && isOpaque(column, row) != (which == Tiles::Opaque))) continue;
            const Paint paint{sheet->texture, material, blend, getGlobalZOrder()};
            renderer.addQuad(paint, quadOf(*sheet, column, row, color), transform);
        }
    }
}

void TileLayer::findOpaqueTiles() {
    opaqueTiles.clear();
    for (const Sheet& sheet : sheets) {
        const Tileset& tileset = sheet.tileset;
        // A tile of another size, or set off, reaches beyond its cell or leaves part of it bare, and one flipped
        // about its diagonal swaps its sides.
        const bool fillsItsCell = tileset.tileSize == cellSize && cellSize.width == cellSize.height;
        if (!fillsItsCell || tileset.offset != Vec2{}) continue;
        const Image image = sheet.texture->readPixels();
        const Rect picture{{}, sheet.texture->getPixelSize()};
        for (int id = tileset.firstId;; ++id) {
            const Rect tile = sheet.pixelRect(id);
            // Ids fill the picture row by row, so the first tile past its bottom edge ends the
            // sheet.
            if (tile.maxY() > picture.maxY()) break;
            // Ids from the next tileset's first one on belong to that, even if this picture still
            // has room for them.
            const bool shown = sheetOf(TileCell{static_cast<std::uint32_t>(id)}) == &sheet;
            if (!shown || tile.maxX() > picture.maxX() || !isWhollyOpaque(image, tile)) continue;
            if (opaqueTiles.size() <= static_cast<std::size_t>(id)) opaqueTiles.resize(id + 1);
            opaqueTiles[id] = true;
        }
    }
}

bool TileLayer::isOpaque(int column, int row) const {
    const auto id = static_cast<std::size_t>(getTileId(column, row));
    return id < opaqueTiles.size() && opaqueTiles[id];
}

// Each row's runs of opaque cells continue a rectangle from the row above when they span the same columns.
std::vector<Quad> TileLayer::findOpaqueQuads(const Mat4& transform, const Rect& passView) const {
    // No margin is needed, because a marked tile exactly fills its cell.
    const CellRange view = cellsInView(transform, passView, 0.0f);
    std::vector<Quad> quads;
    std::vector<CellRange> open;
    std::vector<CellRange> continued;
    // The extra turn after the last row finds no runs and so closes every rectangle still open.
    for (int row = view.top; row <= view.bottom + 1; ++row) {
        continued.clear();
        for (int column = view.left; row <= view.bottom && column <= view.right; ++column) {
            if (!isOpaque(column, row)) continue;
            CellRange run{column, column, row, row};
            while (run.right < view.right && isOpaque(run.right + 1, row)) ++run.right;
            column = run.right;
            const auto above = std::ranges::find_if(
                open, [&](const CellRange& range) { return range.left == run.left && range.right == run.right; });
            // The rectangle above hands its top to the run and is marked -1, which no row can be,
            // so that the loop below skips it. With columns 4 to 6 opaque in rows 2 and 3 only,
            // row 3 carries on from top 2, and row 4 writes one quad over both.
            if (above != open.end()) run.top = std::exchange(above->top, -1);
            continued.push_back(run);
        }
        for (const CellRange& ended : open) {
            if (ended.top >= 0) quads.push_back(quadOver(ended));
        }
        std::swap(open, continued);
    }
    return quads;
}

TileCell TileLayer::cellAt(int column, int row) const {
    const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
    return inside ? cells[static_cast<std::size_t>(row) * columns + column] : TileCell{};
}

const TileLayer::Sheet* TileLayer::sheetOf(TileCell cell) const {
    const Sheet* found = nullptr;
    // The sheets rise by first id, so the last that fits is the right one: with first ids 1 and
    // 101, id 100 belongs to the first and 101 to the second. Id 0 finds none.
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
    // A flip about the diagonal swaps the sides: a tile of 16 by 32 takes up 32 by 16.
    const Vec2 high = low + (cell.flippedDiagonally() ? Vec2{size.height, size.width} : size.toVec2());
    Quad quad = makeQuad({}, uv, color);
    placeCorners(quad, low, high);
    applyFlips(quad, cell);
    return quad;
}

Quad TileLayer::quadOver(const CellRange& cells) const {
    // As in quadOf, so that the corners are the very numbers of the tiles' own.
    const Vec2 low{cells.left * cellSize.width, (rows - 1 - cells.bottom) * cellSize.height};
    // A cell's size is added to the last cell's corner, as (right + 1) * width might round to
    // another number.
    const Vec2 high = Vec2{cells.right * cellSize.width, (rows - 1 - cells.top) * cellSize.height} + cellSize.toVec2();
    Quad quad = makeQuad({}, {}, {});
    placeCorners(quad, low, high);
    return quad;
}

// The offset comes last, so that neighbours' shared edges stay the same numbers.
void TileLayer::placeCorners(Quad& quad, Vec2 low, Vec2 high) const {
    const float scale = contentScale();
    low = low + offset;
    high = high + offset;
    quad[BottomLeft].position = low / scale;
    quad[BottomRight].position = Vec2{high.x, low.y} / scale;
    quad[TopLeft].position = Vec2{low.x, high.y} / scale;
    quad[TopRight].position = high / scale;
}

TileMap* TileMap::create(const std::string& file) {
    auto data = MapData::load(file);
    return data ? make<TileMap>(std::move(*data)) : nullptr;
}

TileMap::TileMap(MapData mapData) : data(std::move(mapData)) {
    // The list is taken out of `data` first, so the cells move into their layers while sizes and
    // tilesets stay readable for each TileLayer.
    for (TileLayerData& layer : std::exchange(data.layers, {})) addChild(make<TileLayer>(data, std::move(layer)));
}

const Value& TileMap::getTileProperty(int tileId, const std::string& key) const {
    // Static, because the result is a reference and must not point into a map that ends with the
    // call.
    static const ValueMap s_none;
    const auto found = data.tileProperties.find(tileId);
    return lookUp(found == data.tileProperties.end() ? s_none : found->second, key);
}

TileLayer* TileMap::getLayer(const std::string& layerName) const {
    return dynamic_cast<TileLayer*>(getChildByName(layerName));
}

// The span looks into this map's own data, so it must not be kept longer than the map. An unknown
// group gives an empty one.
std::span<const MapObject> TileMap::getObjects(const std::string& group) const {
    const auto found = data.objectGroups.find(group);
    return found == data.objectGroups.end() ? std::span<const MapObject>() : found->second;
}

}
