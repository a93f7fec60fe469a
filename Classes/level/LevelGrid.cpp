/*
 * Cuts a tile map into cells and square chunks of cells, and keeps the path finder's nodes in step
 * with the chunks that are near the enemies' target. loadMap comes first: it sets the static sizes
 * that the conversions share, then makes the chunks, the cells and the path finder. After that,
 * update() switches chunks by distance and copies the state of their cells to the path finder.
 * Positions are in metres with y upward while rows count from the top, so conversions between them
 * flip the row. Tile sprites hang below the same chunks and are shown and hidden with them.
 */
#include "level/LevelGrid.h"

#include <algorithm>
#include <filesystem>

#include "ai/pathfinding/AStarPathFinder.h"
#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/TileMap.h"
#include "graphics/GLESRenderer.h"
#include "level/LevelManager.h"

namespace {

// In square metres, so that no root is needed: 700 is a radius of about 26.5 m, measured to the
// centre of a chunk and not to its edge.
constexpr float k_activeDistanceSquared = 700.0f;
constexpr float k_boxShrink = 0.05f;  // of each side, so that a box of one tile covers one cell
constexpr float k_farOutside = 1e6f;  // cells
constexpr engine::Color4F k_activeColor{0.0f, 1.0f, 0.0f, 0.125f};
constexpr engine::Color4F k_inactiveColor{1.0f, 0.0f, 0.0f, 0.125f};

/// Safe for bodies that have flown off to anywhere.
int toIndex(float whole) {
    // Casting a float that an int cannot hold is undefined, so the value is first kept within a
    // million cells either way. NaN fails the comparison and becomes -1000000, which the callers'
    // range checks then treat as outside.
    return static_cast<int>(whole > -k_farOutside ? std::min(whole, k_farOutside) : -k_farOutside);
}

// Cell centres lie half a tile in, so that half is taken off before rounding to the nearest
// centre: with tiles of 1 m, x = 2.7 gives round(2.2), column 2. The result may lie outside the
// map, which callers must check or clamp.
int columnAt(float x) {
    return toIndex(std::round((x - LevelGrid::s_tileEdge.width) / LevelGrid::s_tileSize.width));
}

// In a map 10 rows high with tiles of 1 m, y = 0.5 is row 9 and y = 9.5 is row 0.
int rowAt(float y) {
    return LevelGrid::s_mapHeight - 1 -
           toIndex(std::round((y - LevelGrid::s_tileEdge.height) / LevelGrid::s_tileSize.height));
}

}

void LevelNode::debugDraw(GLESRenderer* renderer, const engine::Color4F& color, bool showAll, bool solid) const {
    if (!showAll && !active) return;
    const auto [dx, dy] = LevelGrid::s_tileEdge;
    const b2Vec2 corners[] = {{x - dx, y - dy}, {x + dx, y - dy}, {x + dx, y + dy}, {x - dx, y + dy}};
    const b2Color4f colors[] = {color, color, color, color};
    if (solid) {
        renderer->DrawSolidPolygonEfficient(corners, 4, colors);
    } else {
        renderer->DrawPolygonEfficient(corners, 4, colors);
    }
}

void LevelChunk::setActive(bool on) {
    // Only a repeated switch-off may be skipped. A repeated switch-on has to run, because it
    // resets cells that were marked inactive in the meantime.
    if (!on && !active) return;
    active = on;
    // Blocked cells stay unusable even in an active chunk, the same rule by which createNodes sets
    // the first state.
    for (LevelNode* node : nodes) node->active = on && !node->blocked;
    for (engine::Node* visual : visualNodes) visual->setVisible(on);
}

LevelGrid::LevelGrid(b2World* levelWorld) : world(levelWorld) {}

LevelGrid::~LevelGrid() = default;

// Expects a grid without a map, since chunks are appended. The order matters: each cell is filed
// in its chunk, so the chunks must exist first, and the path finder is handed the address of the
// finished cell array.
void LevelGrid::loadMap(const engine::TileMap* map, const engine::TileLayer* tiles,
                        const engine::TileLayer* pathfinding, int tilesPerChunk) {
    s_mapWidth = pathfinding->getColumns();
    s_mapHeight = pathfinding->getRows();
    s_tileSize = pathfinding->getTilesetTileSize() / k_pixelsPerMetre;
    s_tileEdge = s_tileSize / 2.0f;
    chunkTiles = tilesPerChunk;

    createChunks();
    createNodes(*map, *tiles, *pathfinding);
    pathFinder = std::make_unique<AStarPathFinder>(s_mapWidth, s_mapHeight, nodes.data(), world);
    loadPathGraph();
}

void LevelGrid::createChunks() {
    chunkSize = s_tileSize * chunkTiles;
    // Rounds up, so that leftover tiles get a chunk of their own: 25 tiles at 10 per chunk give
    // (25 + 9) / 10 = 3 columns, the last half filled.
    chunkColumns = (s_mapWidth + chunkTiles - 1) / chunkTiles;
    chunkRows = (s_mapHeight + chunkTiles - 1) / chunkTiles;
    // Chunk rows are laid out downward from the top edge, as cells are. With a map 20 m high and
    // chunks of 10 m, the centres lie at y = 15 and y = 5.
    const float top = s_mapHeight * s_tileSize.height;
    for (int row = 0; row < chunkRows; ++row) {
        for (int column = 0; column < chunkColumns; ++column) {
            chunks.emplace_back(b2Vec2((column + 0.5f) * chunkSize.width, top - (row + 0.5f) * chunkSize.height));
        }
    }
}

void LevelGrid::createNodes(const engine::TileMap& map, const engine::TileLayer& tiles,
                            const engine::TileLayer& pathfinding) {
    const engine::Size cell = map.getTileSize() / k_pixelsPerMetre;
    // Sized once, before any address is taken: chunks and path finder keep pointers into this
    // array, so it must not grow or shrink afterwards.
    nodes.resize(static_cast<std::size_t>(s_mapWidth) * s_mapHeight);
    for (int row = 0; row < s_mapHeight; ++row) {
        for (int column = 0; column < s_mapWidth; ++column) {
            // A type other than "Blocked" or "Walkable" sets neither flag, but the cell still
            // starts active.
            const std::string type = map.getTileProperty(pathfinding.getTileId(column, row), "Type").asString();
            LevelNode& node = nodes[column + s_mapWidth * row];
            node = {.x = s_tileEdge.width + column * cell.width,
                    .y = s_tileEdge.height + (s_mapHeight - 1 - row) * cell.height,
                    .column = column,
                    .row = row,
                    .blocked = type == "Blocked",
                    .noTile = tiles.getTileId(column, row) == 0,
                    .walkable = type == "Walkable",
                    .active = type != "Blocked"};
            getChunkOfCell(column, row).nodes.push_back(&node);
        }
    }
}

void LevelGrid::loadPathGraph() {
    const LevelManager* levels = LevelManager::getInstance();
    // Outside the campaign the graph is computed on each load, and no cache is read or written.
    if (!levels->campaign) {
        pathFinder->computePlatformerNodes(this);
        return;
    }
    const std::string cacheName = pathCacheName(levels->currentLevel);
    if (pathFinder->loadPlatformerNodes(cacheName)) return;
    // Gives the path finder the current cell states before the graph is computed and stored. While
    // there is no target, every chunk counts as near, so all cells are copied.
    update();
    engine::logDebug("************* PlatformerNodes not saved: computing PlatformerNodes *************");
    pathFinder->computePlatformerNodes(this);
    pathFinder->savePlatformerNodes(cacheName);
}

// "maps/cave.tmx" gives "cavePath". Levels that differ only in folder or extension share one
// cache, so their names must differ.
std::string LevelGrid::pathCacheName(const std::string& level) {
    return std::filesystem::path(level).stem().string() + "Path";
}

void LevelGrid::update() {
    updateChunks();
    for (const LevelChunk* chunk : changedChunks) copyToPathFinder(*chunk);
}

void LevelGrid::updateChunks() {
    const GameObject* target = getEnemyTarget();
    // Without a target the position goes unused, and the whole level is awake.
    const b2Vec2 position = target ? target->getWorldPos() : b2Vec2_zero;
    changedChunks.clear();
    for (LevelChunk& chunk : chunks) {
        const bool near = !target || b2DistanceSquared(position, chunk.centre) <= k_activeDistanceSquared;
        // The cells of a chunk that stays asleep cannot change, so a long level costs no more than a short one.
        if (near || chunk.isActive()) changedChunks.push_back(&chunk);
        // Must follow the test above, which needs the old state: a chunk that has just left the
        // range is listed one last time, so that its cells are switched off in the path finder
        // too.
        chunk.setActive(near);
    }
}

void LevelGrid::copyToPathFinder(const LevelChunk& chunk) {
    for (const LevelNode* node : chunk.nodes) pathFinder->getGridNode(node->column, node->row)->setActive(node->active);
}

bool LevelGrid::getNodeIndexFromPosition(const b2Vec2& position, int* column, int* row) const {
    *column = columnAt(position.x);
    *row = rowAt(position.y);
    return getNode(*column, *row) != nullptr;
}

void LevelGrid::getNodeIndicesFromBox(const b2AABB& box, std::vector<int>& indices) const {
    // The map sizes are static and may stem from another grid, so the empty cell list is what
    // tells that this one has no map.
    if (nodes.empty()) return;
    // With tiles of 1 m, a box from x = 2 to 3 is trimmed to 2.05 to 2.95 and covers column 2
    // alone. Untrimmed, its right edge would round into column 3.
    const b2Vec2 margin = k_boxShrink * (box.upperBound - box.lowerBound);
    const b2Vec2 low = box.lowerBound + margin;
    const b2Vec2 high = box.upperBound - margin;
    // The upper edge gives the smaller row, so the loop starts from it. The clamps leave an empty
    // range for a box wholly outside the map.
    for (int row = std::max(rowAt(high.y), 0); row <= std::min(rowAt(low.y), s_mapHeight - 1); ++row) {
        const int last = std::min(columnAt(high.x), s_mapWidth - 1);
        for (int column = std::max(columnAt(low.x), 0); column <= last; ++column) {
            indices.push_back(column + s_mapWidth * row);
        }
    }
}

const LevelNode* LevelGrid::getNode(int column, int row) const {
    const bool inside = !nodes.empty() && column >= 0 && column < s_mapWidth && row >= 0 && row < s_mapHeight;
    return inside ? &nodes[column + s_mapWidth * row] : nullptr;
}

const LevelNode* LevelGrid::getNodeFromPosition(const b2Vec2& position) const {
    return getNode(columnAt(position.x), rowAt(position.y));
}

LevelChunk* LevelGrid::getChunkFromPosition(const b2Vec2& position) {
    if (chunks.empty()) return nullptr;
    // Floor and not a plain cast, which would round -0.05 to 0 and take a place just left of the
    // map for column 0.
    const int column = toIndex(std::floor(position.x / chunkSize.width));
    const int row = chunkRows - 1 - toIndex(std::floor(position.y / chunkSize.height));
    const bool inside = column >= 0 && column < chunkColumns && row >= 0 && row < chunkRows;
    return inside ? &chunks[column + chunkColumns * row] : nullptr;
}

// Does no range check, so the cell must lie inside the map. With 10 tiles per chunk and 3 chunk
// columns, column 23 of row 5 is in chunk 2 + 3 * 0 = 2.
LevelChunk& LevelGrid::getChunkOfCell(int column, int row) {
    return chunks[column / chunkTiles + chunkColumns * (row / chunkTiles)];
}

void LevelGrid::debugDraw(GLESRenderer* renderer, bool showAll) const {
    for (const LevelNode& node : nodes) {
        node.debugDraw(renderer, node.active ? k_activeColor : k_inactiveColor, showAll, true);
    }
}

// Needs a grid that has its map already. Each call adds one more node to every chunk, so several
// layers can share the chunks.
engine::Layer* LevelCullNode::createLayerFromTMXLayer(const engine::TileLayer* layer, const engine::TileMap* map) {
    if (!layer) return nullptr;
    LevelGrid* grid = GameObjectManager::getInstance()->getLevelGrid();
    auto* culled = engine::Layer::create();
    for (LevelChunk& chunk : grid->chunks) {
        chunk.visualNodes.emplace_back(engine::Node::create());
        // setActive skips a chunk that is asleep and stays so, so a node that started visible
        // there would remain on screen.
        chunk.visualNodes.back()->setVisible(chunk.isActive());
        culled->addChild(chunk.visualNodes.back());
    }
    for (const LevelNode& node : grid->nodes) {
        engine::SpriteFrame* frame = layer->createTileFrame(node.column, node.row);
        if (!frame) continue;
        auto* sprite = engine::Sprite::createWithFrame(frame);
        // Half a cell leads to the sprite's centre, and the row is flipped: in a layer of 10 rows,
        // row 0 sits 9.5 tiles up.
        sprite->setPosition(map->getTileSize().at({node.column + 0.5f, layer->getRows() - node.row - 0.5f}));
        sprite->setScale(engine::contentScale());
        // The last visual node is the one that the loop above has just added for this layer.
        grid->getChunkOfCell(node.column, node.row).visualNodes.back()->addChild(sprite);
    }
    return culled;
}
