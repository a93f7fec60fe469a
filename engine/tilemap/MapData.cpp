/*
 * Reads an orthogonal TMX map, with the tilesets it refers to, into plain data. MapData::load runs
 * readMap, which takes the sizes first, because the tilesets and layers read after them are
 * checked against them. Faults travel as exceptions from the helpers up to load, which returns
 * nothing then, so no half-read map gets out. Features that are drawn otherwise are gathered in
 * the Reading on the way and logged once the map is complete.
 */
#include "engine/tilemap/MapData.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

constexpr int k_maxSide = 8192;  // cells of a map, pixels of a tile
constexpr int k_maxCells = 1 << 21;
constexpr float k_maxCoordinate = 1e6f;
// Adding 32 to the window bits makes zlib tell a zlib header from a gzip one by itself.
constexpr int k_zlibOrGzip = MAX_WBITS + 32;
constexpr std::size_t k_bytesPerCell = 4;
constexpr std::string_view k_base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int k_hexBase = 16;
constexpr std::size_t k_rgbDigits = 6;
constexpr std::size_t k_argbDigits = 8;
constexpr int k_bitsPerChannel = 8;
constexpr float k_channelMax = 255.0f;
constexpr std::uint32_t k_opaque = 0xFF000000u;

// What the editor draws that is drawn otherwise here; each ends the sentence "The map FILE ...".
constexpr std::string_view k_imageLayers = "has image layers, which are not drawn";
constexpr std::string_view k_parallax = "has layers with a parallax factor, which are drawn without it";
constexpr std::string_view k_animations = "has animated tiles, which are drawn still";
constexpr std::string_view k_gridSizedTiles = "has a tileset drawn at the grid's size, whose tiles keep their own";
constexpr std::string_view k_renderOrder = "has overlapping tiles in a render order that is drawn as right-down";
constexpr std::string_view k_backgroundColor = "has a background colour, which is not drawn";

/// The map as it is read, and what in it is drawn otherwise than in the editor.
struct Reading {
    MapData map;
    // A set, so that a feature met in many layers is logged once. The views point at the constants
    // above, which outlive it.
    std::set<std::string_view> unsupported;
};

struct BrokenMap : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Its failure has been logged already.
struct MissingFile {};

void require(bool condition, const char* fault) {
    if (!condition) throw BrokenMap(fault);
}

// A null parent gives an empty list, so the result of FirstChildElement can be passed straight in.
// Without a tag every child element is taken, in document order.
std::vector<const Element*> children(const Element* parent, const char* tag = nullptr) {
    std::vector<const Element*> found;
    if (!parent) return found;
    for (auto* child = parent->FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
        found.push_back(child);
    }
    return found;
}

std::string text(const Element& element, const char* attribute) {
    const char* value = element.Attribute(attribute);
    return value ? value : "";
}

std::string content(const Element& element) {
    return element.GetText() ? element.GetText() : "";
}

// Refuses NaN too, for which the comparison is false.
float inRange(float coordinate) {
    require(std::abs(coordinate) <= k_maxCoordinate, "a coordinate is out of range");
    return coordinate;
}

float coordinate(const Element& element, const char* attribute) {
    return inRange(Value(text(element, attribute)).asFloat());
}

/// "#AARRGGBB" or "#RRGGBB", the "#" optional.
Color4 color(const Element& element, const char* attribute) {
    // The attribute must be there, since a string_view cannot be made from null; both callers test
    // for it first.
    std::string_view digits = element.Attribute(attribute);
    if (digits.starts_with('#')) digits.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, k_hexBase);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    require(whole && (digits.size() == k_rgbDigits || digits.size() == k_argbDigits), "a colour is unreadable");
    // Six digits carry no alpha and would otherwise be fully transparent: "#FF8000" becomes
    // 0xFFFF8000, that is red 255, green 128, blue 0, alpha 255.
    if (digits.size() == k_rgbDigits) value |= k_opaque;
    // Counted from the lowest byte, as the digits are from the last.
    const auto channel = [value](int byte) { return static_cast<std::uint8_t>(value >> byte * k_bitsPerChannel); };
    return {channel(2), channel(1), channel(0), channel(3)};
}

Color4F tint(const Element& element) {
    if (!element.Attribute("tintcolor")) return {};
    const Color4 bytes = color(element, "tintcolor");
    return {bytes.r / k_channelMax, bytes.g / k_channelMax, bytes.b / k_channelMax, bytes.a / k_channelMax};
}

// A missing or unreadable attribute counts as 0, so a least of 1 makes it compulsory and a least
// of 0 leaves it optional.
int measure(const Element& element, const char* attribute, int least) {
    const int value = element.IntAttribute(attribute);
    require(value >= least && value <= k_maxSide, "a size is missing or out of range");
    return value;
}

Size tileSize(const Element& element) {
    return {static_cast<float>(measure(element, "tilewidth", 1)),
            static_cast<float>(measure(element, "tileheight", 1))};
}

/// Numbers parted by commas and white space.
template <class Number>
std::vector<Number> numbers(std::string_view list) {
    std::vector<Number> found;
    for (std::size_t at = 0; (at = list.find_first_not_of(", \t\r\n", at)) != list.npos;) {
        // The number is parsed right into its new place at the end of the list. A success consumes
        // at least one character, so the loop ends.
        const auto [end, error] = std::from_chars(list.data() + at, list.data() + list.size(), found.emplace_back());
        require(error == std::errc(), "a number is unreadable");
        at = end - list.data();
    }
    return found;
}

std::string decodeBase64(std::string_view digits) {
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char digit : digits) {
        const std::size_t value = k_base64Digits.find(digit);
        // Skips white space around the data and the "=" padding alike.
        if (value == k_base64Digits.npos) continue;
        pending = pending << 6 | value;
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        // The cast keeps the lowest eight bits, so bits already written may stay above them in
        // `pending`. For "AQ==" the digits 0 and 16 make twelve bits: the upper eight give the
        // byte 1, and the last four are dropped.
        bytes.push_back(static_cast<char>(pending >> pendingBits));
    }
    return bytes;
}

// The caller knows the size from the number of cells, so the packed data has no say in how much
// memory is taken.
std::string decompress(std::string packed, std::size_t size) {
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = size;
    // One call has to do it all: a stream of more than `size` bytes does not reach its end, and
    // one of fewer leaves avail_out above 0.
    const bool whole = inflateInit2(&stream, k_zlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Comes before the check, whose exception would otherwise leak zlib's state.
    inflateEnd(&stream);
    require(whole && stream.avail_out == 0, "a layer is damaged, or packed with neither zlib nor gzip");
    return bytes;
}

std::vector<TileCell> readCells(const Element& data, std::size_t count) {
    std::vector<TileCell> cells;
    if (data.Attribute("encoding", "csv")) {
        for (const auto bits : numbers<std::uint32_t>(content(data))) cells.push_back({bits});
    } else if (data.Attribute("encoding", "base64")) {
        std::string bytes = decodeBase64(content(data));
        if (data.Attribute("compression")) bytes = decompress(std::move(bytes), count * k_bytesPerCell);
        cells.resize(bytes.size() / k_bytesPerCell);
        for (std::size_t i = 0; i < cells.size() * k_bytesPerCell; ++i) {
            const std::uint32_t byte = static_cast<std::uint8_t>(bytes[i]);
            // Lowest byte first, whatever the machine's own order: 05 00 00 80 gives 0x80000005,
            // which is tile 5 flipped in x.
            cells[i / k_bytesPerCell].bits |= byte << (i % k_bytesPerCell * 8);
        }
    } else {
        // Without either encoding each cell is an element of its own, and one that has no gid is
        // empty.
        for (const Element* tile : children(&data, "tile")) cells.push_back({tile->UnsignedAttribute("gid")});
    }
    // Looking up a cell by row and column relies on this count, as TileLayer::cellAt compares only
    // with the map's columns and rows.
    require(cells.size() == count, "a layer does not have the size of the map");
    return cells;
}

ValueMap readProperties(const Element& owner) {
    ValueMap properties;
    for (const Element* property : children(owner.FirstChildElement("properties"), "property")) {
        // A property without the attribute has its text inside the element. Of two properties with
        // one name the later wins.
        const bool multiline = !property->Attribute("value");
        properties[text(*property, "name")] = multiline ? content(*property) : text(*property, "value");
    }
    return properties;
}

/// The asset name of a file that another one points at: beside it, or else wherever the search paths find it.
std::string resolve(const std::string& from, const std::filesystem::path& source) {
    // For example, "../art/ground.png" named in "maps/town.tmx" becomes "art/ground.png".
    const std::filesystem::path beside = (std::filesystem::path(from).parent_path() / source).lexically_normal();
    return files::findAsset(beside).empty() ? source.filename() : beside;
}

// The element returned belongs to `document`, which the caller must keep for as long as it reads
// from it.
const Element& readDocument(tinyxml2::XMLDocument& document, const std::string& file, const char* rootTag) {
    const auto bytes = files::readAsset(file);
    if (!bytes) throw MissingFile();
    document.Parse(bytes->data(), bytes->size());
    const Element* root = document.Error() ? nullptr : document.FirstChildElement(rootTag);
    if (!root) throw BrokenMap(concat(file, " holds no well-formed <", rootTag, ">"));
    return *root;
}

// `file` starts as the map's name and becomes the tileset's own when that is external, since the
// picture's path counts from the file that names it.
void readTileset(Reading& reading, const Element& reference, std::string file) {
    MapData& map = reading.map;
    tinyxml2::XMLDocument external;
    const Element* element = &reference;
    if (const char* source = reference.Attribute("source")) {
        file = resolve(file, source);
        element = &readDocument(external, file, "tileset");
    }
    const Element* image = element->FirstChildElement("image");
    require(image, "a tileset is not made from one picture");

    Tileset& tileset = map.tilesets.emplace_back();
    // Read from the map's element even when the tileset is external, as it is the map that numbers
    // the tiles. At least 1, because id 0 means an empty cell.
    tileset.firstId = std::max(TileCell{reference.UnsignedAttribute("firstgid")}.id(), 1);
    tileset.picture = resolve(file, text(*image, "source"));
    if (image->Attribute("trans")) {
        const Color4 clear = color(*image, "trans");
        tileset.clearColor = Color3{clear.r, clear.g, clear.b};
    }
    tileset.tileSize = tileSize(*element);
    tileset.margin = measure(*element, "margin", 0);
    tileset.spacing = measure(*element, "spacing", 0);
    if (const Element* offset = element->FirstChildElement("tileoffset")) {
        tileset.offset = {coordinate(*offset, "x"), -coordinate(*offset, "y")};
    }
    if (element->Attribute("tilerendersize", "grid") && tileset.tileSize != map.tileSize) {
        reading.unsupported.insert(k_gridSizedTiles);
    }
    for (const Element* tile : children(element, "tile")) {
        // A tile's own id counts within its tileset, a cell's id across the map: tile 4 of a
        // tileset that starts at 101 is stored under 105. Both parts have at most 28 bits, so the
        // sum fits an int.
        map.tileProperties[tileset.firstId + TileCell{tile->UnsignedAttribute("id")}.id()] = readProperties(*tile);
        if (tile->FirstChildElement("animation")) reading.unsupported.insert(k_animations);
    }
}

// The result has the enclosing groups counted in, because the layers end up in one flat list that
// no longer knows its groups.
LayerLook readLook(const Element& element, const LayerLook& group) {
    const LayerLook look{.opacity = element.Attribute("opacity") ? coordinate(element, "opacity") : 1.0f,
                         .visible = element.BoolAttribute("visible", true),
                         .offset = {coordinate(element, "offsetx"), -coordinate(element, "offsety")},
                         .tint = tint(element)};
    return look.within(group);
}

bool hasParallax(const Element& element) {
    return element.FloatAttribute("parallaxx", 1.0f) != 1.0f || element.FloatAttribute("parallaxy", 1.0f) != 1.0f;
}

TileLayerData readLayer(const MapData& map, const Element& element, const LayerLook& group) {
    const Element* data = element.FirstChildElement("data");
    require(data, "a layer has no data");
    return {.name = text(element, "name"),
            .cells = readCells(*data, static_cast<std::size_t>(map.columns) * map.rows),
            .look = readLook(element, group)};
}

MapObject readObject(const MapData& map, const Element& element) {
    MapObject object;
    object.name = text(element, "name");
    object.type = text(element, element.Attribute("class") ? "class" : "type");
    object.properties = readProperties(element);

    const Size size{coordinate(element, "width"), coordinate(element, "height")};
    // The distance from the top edge becomes one from the bottom. In a map 320 pixels high, y =
    // 100 gives 220, and a rectangle 32 high starts at 188. With a gid, y already marks the
    // bottom, so the object starts at 220.
    const float y = static_cast<float>(map.rows) * map.tileSize.height - coordinate(element, "y");
    const bool placedByItsBottom = element.Attribute("gid");
    object.bounds = {{coordinate(element, "x"), placedByItsBottom ? y : y - size.height}, size};

    if (element.FirstChildElement("ellipse")) object.shape = MapObject::Shape::Ellipse;
    const Element* polygon = element.FirstChildElement("polygon");
    if (const Element* outline = polygon ? polygon : element.FirstChildElement("polyline")) {
        object.shape = polygon ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
        const auto values = numbers<float>(text(*outline, "points"));
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            // Points are relative to the object's position, so only the sign of y changes and the
            // map's height plays no part.
            object.points.push_back({inRange(values[i]), -inRange(values[i + 1])});
        }
    }
    return object;
}

// Object groups hold the level's things and shapes, which are never drawn as such.
void readLayers(Reading& reading, const Element& parent, const LayerLook& group) {
    MapData& map = reading.map;
    for (const Element* element : children(&parent)) {
        const std::string_view tag = element->Name();
        if ((tag == "group" || tag == "layer") && hasParallax(*element)) reading.unsupported.insert(k_parallax);
        // The recursion appends to the same list, which keeps the layers in document order, and
        // hands down the look gathered so far.
        if (tag == "group") readLayers(reading, *element, readLook(*element, group));
        if (tag == "layer") map.layers.push_back(readLayer(map, *element, group));
        if (tag == "imagelayer") reading.unsupported.insert(k_imageLayers);
        if (tag != "objectgroup") continue;
        // Groups that share a name pool their objects, and one without objects still gets its
        // entry.
        auto& objects = map.objectGroups[text(*element, "name")];
        for (const Element* object : children(element, "object")) objects.push_back(readObject(map, *object));
    }
}

/// Tiles that reach beyond their cells overlap their neighbours, and the order of drawing decides which shows.
bool tilesOverlap(const MapData& map) {
    return std::ranges::any_of(map.tilesets, [&map](const Tileset& tileset) {
        return tileset.tileSize.width > map.tileSize.width || tileset.tileSize.height > map.tileSize.height ||
               tileset.offset != Vec2{};
    });
}

Reading readMap(const std::string& file) {
    tinyxml2::XMLDocument document;
    const Element& root = readDocument(document, file, "map");
    if (!root.Attribute("orientation", "orthogonal")) {
        throw BrokenMap(
            concat("its orientation is \"", text(root, "orientation"), "\", and only orthogonal maps can be read"));
    }
    require(!root.BoolAttribute("infinite"), "it is infinite, and only finite maps can be read");

    Reading reading;
    MapData& map = reading.map;
    map.columns = measure(root, "width", 1);
    map.rows = measure(root, "height", 1);
    // Each side is at most 8192, so the product is at most 67108864 and fits an int.
    require(map.columns * map.rows <= k_maxCells, "the map is too large");
    map.tileSize = tileSize(root);
    map.properties = readProperties(root);
    for (const Element* tileset : children(&root, "tileset")) readTileset(reading, *tileset, file);
    // TileLayer::sheetOf takes the last tileset whose first id is not above the cell's, which is
    // right only in this order.
    std::ranges::sort(map.tilesets, {}, &Tileset::firstId);
    readLayers(reading, root, {});

    const bool inOtherOrder = root.Attribute("renderorder") && !root.Attribute("renderorder", "right-down");
    // Where no tile leaves its cell, the order changes nothing that shows, so it is not logged.
    if (inOtherOrder && tilesOverlap(map)) reading.unsupported.insert(k_renderOrder);
    if (root.Attribute("backgroundcolor")) reading.unsupported.insert(k_backgroundColor);
    return reading;
}

}

// Applied at each level of nesting, so outer groups are folded in as well: opacity 0.5 in a group
// of 0.5 gives 0.25.
LayerLook LayerLook::within(const LayerLook& group) const {
    return {.opacity = opacity * group.opacity,
            .visible = visible && group.visible,
            .offset = offset + group.offset,
            .tint = {tint.r * group.tint.r, tint.g * group.tint.g, tint.b * group.tint.b, tint.a * group.tint.a}};
}

std::optional<MapData> MapData::load(const std::string& file) {
    try {
        Reading reading = readMap(file);
        for (const std::string_view feature : reading.unsupported) logError("The map ", file, " ", feature);
        return std::move(reading.map);
    } catch (const BrokenMap& fault) {
        logError("Cannot read the map ", file, ": ", fault.what());
    } catch (const MissingFile&) {
    }
    return std::nullopt;
}

}
