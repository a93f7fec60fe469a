#include "engine/tilemap/MapData.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

constexpr int k_maxSide = 8192;  // cells of a map, pixels of a tile
constexpr int k_maxCells = 1 << 21;
constexpr float k_maxCoordinate = 1e6f;
constexpr int k_zlibOrGzip = MAX_WBITS + 32;
constexpr std::size_t k_bytesPerCell = 4;
constexpr std::string_view k_base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct BrokenMap : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Its failure has been logged already.
struct MissingFile {};

void require(bool condition, const char* fault) {
    if (!condition) throw BrokenMap(fault);
}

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

float inRange(float coordinate) {
    require(std::abs(coordinate) <= k_maxCoordinate, "a coordinate is out of range");
    return coordinate;
}

float coordinate(const Element& element, const char* attribute) {
    return inRange(Value(text(element, attribute)).asFloat());
}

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
        if (value == k_base64Digits.npos) continue;
        pending = pending << 6 | value;
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        bytes.push_back(static_cast<char>(pending >> pendingBits));
    }
    return bytes;
}

std::string decompress(std::string packed, std::size_t size) {
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = size;
    const bool whole = inflateInit2(&stream, k_zlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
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
            cells[i / k_bytesPerCell].bits |= byte << (i % k_bytesPerCell * 8);
        }
    } else {
        for (const Element* tile : children(&data, "tile")) cells.push_back({tile->UnsignedAttribute("gid")});
    }
    require(cells.size() == count, "a layer does not have the size of the map");
    return cells;
}

ValueMap readProperties(const Element& owner) {
    ValueMap properties;
    for (const Element* property : children(owner.FirstChildElement("properties"), "property")) {
        const bool multiline = !property->Attribute("value");
        properties[text(*property, "name")] = multiline ? content(*property) : text(*property, "value");
    }
    return properties;
}

/// The asset name of a file that another one points at: beside it, or else wherever the search paths find it.
std::string resolve(const std::string& from, const std::filesystem::path& source) {
    const std::filesystem::path beside = (std::filesystem::path(from).parent_path() / source).lexically_normal();
    return files::findAsset(beside).empty() ? source.filename() : beside;
}

const Element& readDocument(tinyxml2::XMLDocument& document, const std::string& file, const char* rootTag) {
    const auto bytes = files::readAsset(file);
    if (!bytes) throw MissingFile();
    document.Parse(bytes->data(), bytes->size());
    const Element* root = document.Error() ? nullptr : document.FirstChildElement(rootTag);
    if (!root) throw BrokenMap(concat(file, " holds no well-formed <", rootTag, ">"));
    return *root;
}

void readTileset(MapData& map, const Element& reference, std::string file) {
    tinyxml2::XMLDocument external;
    const Element* element = &reference;
    if (const char* source = reference.Attribute("source")) {
        file = resolve(file, source);
        element = &readDocument(external, file, "tileset");
    }
    const Element* image = element->FirstChildElement("image");
    require(image, "a tileset is not made from one picture");

    Tileset& tileset = map.tilesets.emplace_back();
    tileset.firstId = std::max(TileCell{reference.UnsignedAttribute("firstgid")}.id(), 1);
    tileset.picture = resolve(file, text(*image, "source"));
    tileset.tileSize = tileSize(*element);
    tileset.margin = measure(*element, "margin", 0);
    tileset.spacing = measure(*element, "spacing", 0);
    if (const Element* offset = element->FirstChildElement("tileoffset")) {
        tileset.offset = {coordinate(*offset, "x"), -coordinate(*offset, "y")};
    }
    for (const Element* tile : children(element, "tile")) {
        map.tileProperties[tileset.firstId + TileCell{tile->UnsignedAttribute("id")}.id()] = readProperties(*tile);
    }
}

TileLayerData readLayer(const MapData& map, const Element& element) {
    const Element* data = element.FirstChildElement("data");
    require(data, "a layer has no data");
    return {.name = text(element, "name"),
            .cells = readCells(*data, static_cast<std::size_t>(map.columns) * map.rows),
            .opacity = element.Attribute("opacity") ? coordinate(element, "opacity") : 1.0f,
            .visible = element.BoolAttribute("visible", true)};
}

MapObject readObject(const MapData& map, const Element& element) {
    MapObject object;
    object.name = text(element, "name");
    object.type = text(element, element.Attribute("class") ? "class" : "type");
    object.properties = readProperties(element);

    const Size size{coordinate(element, "width"), coordinate(element, "height")};
    const float y = static_cast<float>(map.rows) * map.tileSize.height - coordinate(element, "y");
    const bool placedByItsBottom = element.Attribute("gid");
    object.bounds = {{coordinate(element, "x"), placedByItsBottom ? y : y - size.height}, size};

    if (element.FirstChildElement("ellipse")) object.shape = MapObject::Shape::Ellipse;
    const Element* polygon = element.FirstChildElement("polygon");
    if (const Element* outline = polygon ? polygon : element.FirstChildElement("polyline")) {
        object.shape = polygon ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
        const auto values = numbers<float>(text(*outline, "points"));
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            object.points.push_back({inRange(values[i]), -inRange(values[i + 1])});
        }
    }
    return object;
}

void readLayers(MapData& map, const Element& parent) {
    for (const Element* element : children(&parent)) {
        const std::string_view tag = element->Name();
        if (tag == "group") readLayers(map, *element);
        if (tag == "layer") map.layers.push_back(readLayer(map, *element));
        if (tag != "objectgroup") continue;
        auto& group = map.objectGroups[text(*element, "name")];
        for (const Element* object : children(element, "object")) group.push_back(readObject(map, *object));
    }
}

MapData readMap(const std::string& file) {
    tinyxml2::XMLDocument document;
    const Element& root = readDocument(document, file, "map");
    require(root.Attribute("orientation", "orthogonal") && !root.BoolAttribute("infinite"),
            "only finite orthogonal maps can be read");

    MapData map;
    map.columns = measure(root, "width", 1);
    map.rows = measure(root, "height", 1);
    require(map.columns * map.rows <= k_maxCells, "the map is too large");
    map.tileSize = tileSize(root);
    map.properties = readProperties(root);
    for (const Element* tileset : children(&root, "tileset")) readTileset(map, *tileset, file);
    std::ranges::sort(map.tilesets, {}, &Tileset::firstId);
    readLayers(map, root);
    return map;
}

}

std::optional<MapData> MapData::load(const std::string& file) {
    try {
        return readMap(file);
    } catch (const BrokenMap& fault) {
        logError("Cannot read the map ", file, ": ", fault.what());
    } catch (const MissingFile&) {
    }
    return std::nullopt;
}

}
