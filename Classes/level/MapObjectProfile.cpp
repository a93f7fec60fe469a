/*
 * Builds the settings of one map object in layers. A copy of the profile named after the object's
 * type comes first, then the object's name and its size in metres, then fallbacks for keys still
 * absent, and last the properties set in the map, which replace whatever the earlier layers gave.
 * Map properties pass through the key tables, which decide both whether a key is accepted and what
 * type its value gets.
 */
#include "level/MapObjectProfile.h"

#include <algorithm>

#include "core/Units.h"
#include "engine/tilemap/MapData.h"

using engine::Value;

namespace {

// The properties that a map may set. All others are ignored.
// clang-format off
constexpr std::string_view k_intKeys[] = {
    "level", "maxObjects", "magazineCapacity", "reloadValue", "maxDroppedItemsWhenKilled",
    "percentForDropItemsWhenKilled"};
// Keys are compared letter by letter, so a map must use these exact spellings,
// "shouldBeEnabledWhenEquiped" included.
constexpr std::string_view k_boolKeys[] = {
    "enabled", "activated", "serializable", "canFall", "destructible", "explosive", "castShadows", "oneSided",
    "destructOnContact", "shouldBeEnabledWhenEquiped", "retractable", "killObjects", "equipable", "flipped", "blood"};
constexpr std::string_view k_floatKeys[] = {
    "damage", "radius", "scale", "speed", "angularSpeed", "delay", "initialTime", "duration", "angle", "minBrightness",
    "maxBrightness", "frequency", "fov", "zoom", "recoil", "delayBetweenShoots", "bulletOffset", "bulletImpulse",
    "angleDelta", "pauseDuration", "density", "linearDrag", "maxDrag", "angularDrag", "lift", "maxLift", "offsetX",
    "offsetY", "hp", "lifetime"};
constexpr std::string_view k_stringKeys[] = {
    "script", "lightType", "color", "loopType", "waypointType", "weather", "music", "iconMapName",
    "backgroundImageFront", "backgroundImageBack", "buttonType", "infiniteAmmo", "keyName", "levelConnectedName",
    "doorConnectedName", "levelConnectedPosition", "itemType", "itemName", "message", "objectTypeToCreate",
    "typeOfBullet"};
// clang-format on

/// For the keys that neither the profile nor the map gives.
const engine::ValueMap& fallbacks() {
    // Built on the first call and shared by the later ones. The angular speed is in radians: pi /
    // 4 is 45 degrees.
    static const engine::ValueMap s_values = {
        {"enabled", true},
        {"activated", true},
        {"serializable", false},
        {"maxDroppedItemsWhenKilled", 0},
        {"percentForDropItemsWhenKilled", 0},
        {"pauseDuration", 0.0f},
        {"delay", 1.0f},
        {"initialTime", 0.0f},
        {"blood", false},
        {"angularSpeed", engine::k_pi / 4.0f},
    };
    return s_values;
}

// The table that holds the key picks the conversion, so "speed" with the text "2.5" becomes the
// float 2.5. A key in none of them gives an empty value, which the caller takes as a sign to skip
// it. A new map property therefore has no effect until its key is in the table of its type.
Value typedProperty(std::string_view key, const Value& text) {
    if (std::ranges::count(k_intKeys, key)) return text.asInt();
    if (std::ranges::count(k_boolKeys, key)) return text.asBool();
    if (std::ranges::count(k_floatKeys, key)) return text.asFloat();
    if (std::ranges::count(k_stringKeys, key)) return text.asString();
    return {};
}

}

Profile profileOfMapObject(const engine::MapObject& object) {
    Profile profile = *Profile::profileWithName(object.type + ".plist");
    profile.setDefaultAttributeForKeyAsString("name", object.name);
    profile.setDefaultAttributeForKeyAsFloat("width", toMetres(object.bounds.size.width));
    profile.setDefaultAttributeForKeyAsFloat("height", toMetres(object.bounds.size.height));
    for (const auto& [key, value] : fallbacks()) {
        if (!profile.hasDefaultAttribute(key)) profile.setDefaultAttributeForKey(key, value);
    }
    // If the profile has no "delay", the fallback has made it 1.0 by now, and a map text of "2.5"
    // turns that into 2.5. "name", "width" and "height" are in no table, so a property with such a
    // key cannot replace the values set above.
    for (const auto& [key, text] : object.properties) {
        const Value value = typedProperty(key, text);
        if (!value.isNone()) profile.setDefaultAttributeForKey(key, value);
    }
    return profile;
}
