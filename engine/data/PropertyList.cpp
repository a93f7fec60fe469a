/*
 * Converts between property list bytes and the engine's Value types with libplist. Both readers
 * share parse(), which builds a libplist tree and copies it through toValue(), toList() and
 * toMap(), calling one another for each nested level. Writing goes the other way, through toNode()
 * and then XML. The libplist tree lives only during one call, so what is returned owns its memory.
 */
#include "engine/data/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine::plist {
namespace {
// The top dictionary is level 0 and its entries level 1, so a value at level 32 is still converted
// and one at level 33 becomes none. This bounds the recursion on deeply nested input.
constexpr int k_maxDepth = 32;
// Some editors put it before the XML declaration.
constexpr std::string_view k_byteOrderMark = "\xEF\xBB\xBF";

using Document = std::unique_ptr<void, decltype(&plist_free)>;
template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

// T follows from the getter's signature. The result starts as zero or null, so a getter that
// stores nothing still gives a defined value.
template <class T>
T fetch(plist_t node, void (*getter)(plist_t, T*)) {
    T result{};
    getter(node, &result);
    return result;
}

Value toValue(plist_t node, int depth);

Date toDate(plist_t node) {
    Date date;
    plist_get_date_val(node, &date.seconds, &date.microseconds);
    return date;
}

Bytes toBytes(plist_t node) {
    std::uint64_t length = 0;
    // The pointer belongs to the node, so the bytes are copied, by length because they may contain
    // zeros.
    const char* bytes = plist_get_data_ptr(node, &length);
    return {bytes ? std::string(bytes, length) : std::string()};
}

ValueList toList(plist_t array, int depth) {
    ValueList list;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        list.push_back(toValue(plist_array_get_item(array, i), depth + 1));
    }
    return list;
}

ValueMap toMap(plist_t dictionary, int depth) {
    ValueMap map;
    // libplist allocates the iterator and each key, and the caller frees them; the item stays the
    // dictionary's own. A null key or item marks the end.
    const Allocated<void> iterator(fetch(dictionary, plist_dict_new_iter), std::free);
    for (;;) {
        char* rawKey = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(dictionary, iterator.get(), &rawKey, &item);
        const Allocated<char> key(rawKey, std::free);
        if (!key || !item) return map;
        map.emplace(key.get(), toValue(item, depth + 1));
    }
}

Value toValue(plist_t node, int depth) {
    if (depth > k_maxDepth) return {};
    switch (plist_get_node_type(node)) {
        // The getter gives a uint8_t, which would pick the int constructor; the comparison makes
        // it a bool.
        case PLIST_BOOLEAN: return fetch(node, plist_get_bool_val) != 0;
        case PLIST_UINT: return static_cast<int>(fetch(node, plist_get_uint_val));
        case PLIST_REAL: return fetch(node, plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_ARRAY: return toList(node, depth);
        case PLIST_DICT: return toMap(node, depth);
        case PLIST_DATE: return toDate(node);
        case PLIST_DATA: return toBytes(node);
        default: return {};
    }
}

plist_t toNode(const Value& value) {
    plist_t node = nullptr;
    switch (value.getType()) {
        case Value::Type::Bool: return plist_new_bool(value.asBool());
        // A negative number survives the unsigned form: -5 becomes 2^64 - 5, and the narrowing
        // cast in toValue() gives -5 again.
        case Value::Type::Int: return plist_new_uint(static_cast<std::int64_t>(value.asInt()));
        case Value::Type::Real: return plist_new_real(value.asDouble());
        case Value::Type::Date: return plist_new_date(value.asDate().seconds, value.asDate().microseconds);
        case Value::Type::Bytes: return plist_new_data(value.asBytes().bytes.data(), value.asBytes().bytes.size());
        case Value::Type::List:
            node = plist_new_array();
            // The array takes over each child, so freeing the root frees the whole tree.
            for (const Value& item : value.asList()) plist_array_append_item(node, toNode(item));
            return node;
        case Value::Type::Map:
            node = plist_new_dict();
            for (const auto& [key, item] : value.asMap()) plist_dict_set_item(node, key.c_str(), toNode(item));
            return node;
        default: return plist_new_string(value.asString().c_str());
    }
}

/// Binary or XML, the form told by the first bytes.
std::optional<ValueMap> parse(std::string_view bytes, const std::string& name) {
    if (bytes.starts_with(k_byteOrderMark)) bytes.remove_prefix(k_byteOrderMark.size());
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    const Document document(root, plist_free);
    // A null root is no dictionary either, so unreadable input is logged just as a top-level list
    // is.
    if (plist_get_node_type(root) == PLIST_DICT) return toMap(root, 0);
    logError(name, " is not a property list");
    return std::nullopt;
}
}

std::optional<ValueMap> readAsset(const std::string& name) {
    const std::optional<std::string> bytes = files::readAsset(name);
    return bytes ? parse(*bytes, name) : std::nullopt;
}

std::optional<ValueMap> readFile(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes) logError("Cannot read ", path);
    return bytes ? parse(*bytes, path) : std::nullopt;
}

bool writeFile(const std::string& path, const ValueMap& content) {
    const Document document(toNode(content), plist_free);
    char* rawXml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(document.get(), &rawXml, &length);
    const Allocated<char> xml(rawXml, std::free);
    return files::writeAtomically(path, {xml.get(), length});
}

}
