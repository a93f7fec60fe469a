#include "engine/data/Preferences.h"

#include "engine/base/Lasting.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"

namespace engine::preferences {
namespace {
std::string path() {
    return files::getWritablePath() + "options.plist";
}

struct Store {
    ValueMap values = files::exists(path()) ? plist::readFile(path()).value_or(ValueMap()) : ValueMap();
};
Lasting<Store> s_store;
}

bool getBool(const std::string& key, bool fallback) {
    const Value& value = lookUp(s_store->values, key);
    return value.getType() == Value::Type::Bool ? value.asBool() : fallback;
}

void setBool(const std::string& key, bool value) {
    s_store->values[key] = value;
}

void flush() {
    plist::writeFile(path(), s_store->values);
}

}
