#include "engine/data/Preferences.h"

#include <optional>

#include "engine/base/Lasting.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"

namespace engine::preferences {
namespace {
std::string path() {
    return files::getWritablePath() + "options.plist";
}

/// The options of one writable folder, as read from it.
struct Store {
    std::string folder;
    ValueMap values;
};
Lasting<std::optional<Store>> s_store;

/// Read on first use, and again once the writable folder has changed: options never pass from one folder to another.
ValueMap& values() {
    const std::string& folder = files::getWritablePath();
    if (!*s_store || (*s_store)->folder != folder) {
        *s_store = Store{folder, files::exists(path()) ? plist::readFile(path()).value_or(ValueMap()) : ValueMap()};
    }
    return (*s_store)->values;
}
}

bool getBool(const std::string& key, bool fallback) {
    const Value& value = lookUp(values(), key);
    return value.getType() == Value::Type::Bool ? value.asBool() : fallback;
}

void setBool(const std::string& key, bool value) {
    values()[key] = value;
}

void flush() {
    plist::writeFile(path(), values());
}

}
