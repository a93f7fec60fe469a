#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/MapData.h"

namespace engine {

/// A grid of tiles that draws only the cells in view. It can be taken out of its map and outlive it.
/// Like any picture, it measures its pixels divided by the content scale.
class TileLayer : public Node {
public:
    TileLayer(const MapData& map, TileLayerData data);

    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    /// Row 0 is the top. 0 for an empty cell and outside the layer.
    int getTileId(int column, int row) const { return cellAt(column, row).id(); }
    /// In pixels: that of the tileset which the layer's first tile is from.
    Size getTilesetTileSize() const;
    /// The tile's picture, unflipped; null for an empty cell.
    SpriteFrame* createTileFrame(int column, int row) const;

    void setMaterial(Material* value) { material = value; }
    Material* getMaterial() const { return material; }
    void draw(Renderer& renderer, const Mat4& transform) override;

    /// Finds the tiles that fill a cell exactly with wholly opaque pixels, reading the tilesets back from the GPU:
    /// once, as the level loads.
    void findOpaqueTiles();
    /// Quads over the cells in the pass's view whose tiles were found opaque, merged into few, in the layer's space.
    /// Drawn at full opacity with no material of its own, the layer paints over all that lies behind them. Their
    /// edges are those of the tiles' own quads, so that they cover the same pixels.
    std::vector<Quad> findOpaqueQuads(const Mat4& transform, const Rect& passView) const;

private:
    /// Columns and rows, the top row first, both ends included.
    struct CellRange {
        int left, right, top, bottom;
    };

    struct Sheet {
        Tileset tileset;
        Ref<Texture> texture;
        int columns = 1;

        Rect pixelRect(int tileId) const;
    };

    enum class Tiles { All, Opaque, Translucent };

    CellRange cellsInView(const Mat4& transform, const Rect& passView, float margin) const;
    void queueTiles(Renderer& renderer, const Mat4& transform, const CellRange& cells, Tiles which) const;
    bool isOpaque(int column, int row) const;
    TileCell cellAt(int column, int row) const;
    const Sheet* sheetOf(TileCell cell) const;
    Quad quadOf(const Sheet& sheet, int column, int row, Color4 color) const;
    Quad quadOver(const CellRange& cells) const;
    /// From two corners in the layer's pixels, before its offset.
    void placeCorners(Quad& quad, Vec2 low, Vec2 high) const;

    int columns;
    int rows;
    Size cellSize;   // pixels
    float overhang;  // pixels that a tile may reach beyond its cell
    Vec2 offset;     // pixels, y up: where the layer is drawn from its place
    std::vector<TileCell> cells;
    std::vector<Sheet> sheets;
    std::vector<bool> opaqueTiles;  // by tile id
    Ref<Material> material;
};

/// A TMX map: its tile layers are its children.
class TileMap : public Node {
public:
    /// Null, and logged, when the file is missing or broken.
    static TileMap* create(const std::string& file);
    explicit TileMap(MapData mapData);

    /// In pixels.
    Size getTileSize() const { return data.tileSize; }
    const Value& getProperty(const std::string& key) const { return lookUp(data.properties, key); }
    const Value& getTileProperty(int tileId, const std::string& key) const;
    /// Null when there is none, or it has been taken out.
    TileLayer* getLayer(const std::string& layerName) const;
    /// Empty when there is no such group.
    std::span<const MapObject> getObjects(const std::string& group) const;

private:
    MapData data;
};

}
