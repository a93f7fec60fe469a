/*
 * Loads the definition of a kind of object from a property list and keeps it for the rest of the
 * run. The first request for a path reads the file; later ones only register atlases, animations
 * and sounds again. Recipes for animations are shared by all profiles, while attributes and sounds
 * belong to each one. The parse methods turn attribute texts into enums, masks and numbers.
 */
#include "core/Profile.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrame.h"
#include "graphics/weather/WeatherSystem.h"

namespace {

// Box2D aborts on far larger shapes, and what is built piece by piece along its length would never be finished.
constexpr float k_maxLength = 1000.0f;  // metres

std::string nameOfFile(const std::string& path) {
    // Without a slash, npos + 1 wraps round to 0 and the whole path is kept. So "a/crate.plist"
    // gives "crate", and "crate" stays as it is.
    const std::string file = path.substr(path.find_last_of("/\\") + 1);
    return file.substr(0, file.rfind('.'));
}

std::vector<std::string> textsOf(const engine::Value& list) {
    std::vector<std::string> texts;
    for (const engine::Value& entry : list.asList()) {
        // Entries without text are dropped here, so callers need not test for empty names.
        if (!entry.asString().empty()) texts.push_back(entry.asString());
    }
    return texts;
}

float scaleOf(const engine::Value& value) {
    // Only an absent scale becomes 1; a 0 written in the file stays 0.
    return value.isNone() ? 1.0f : value.asFloat();
}

/// What an animation is made of, to build it again after a change of level has let it go.
struct AnimationRecipe {
    float delay = 0.0f;
    std::vector<std::string> frames;
};

/// By the animation's name; the first definition of a name wins.
std::map<std::string, AnimationRecipe>& recipes() {
    static std::map<std::string, AnimationRecipe> s_recipes;
    return s_recipes;
}

}

void SoundTable::add(const std::string& key, std::vector<std::string> files) {
    filesByKey.emplace(key, std::move(files));
}

std::string SoundTable::pick(std::string_view key) const {
    const auto entry = filesByKey.find(key);
    // A key whose list of files is empty is treated like an unknown one: it is logged and gives an
    // empty string.
    if (entry == filesByKey.end() || entry->second.empty()) {
        engine::logError("A profile has no sound \"", key, "\"");
        return {};
    }
    const std::vector<std::string>& files = entry->second;
    // A lone file is returned without drawing a random number.
    return files.size() == 1 ? files.front() : files[engine::random::below(static_cast<int>(files.size()))];
}

Profile::Profile(const std::string& path) : name(nameOfFile(path)) {
    // An unreadable file counts as an empty one, so the profile still exists, with its name but
    // without attributes.
    const engine::Value file = engine::plist::readAsset(path).value_or(engine::ValueMap());
    const engine::ValueMap& attributes = file["defaultAttributes"].asMap();
    defaultAttributes.insert(attributes.begin(), attributes.end());

    atlases = textsOf(file["spritesheets"]);
    // The atlases come first because registerAnimations looks up frames by name.
    registerAtlases();
    for (const engine::Value& entry : file["animations"].asList()) loadAnimation(entry);
    registerAnimations();
    loadSounds(file["sounds"]);

    sprite = file["sprite"]["spriteFile"].asString();
    spriteScale = scaleOf(file["sprite"]["spriteScale"]);
    texture = file["texture"]["textureFile"].asString();
    textureScale = scaleOf(file["texture"]["textureScale"]);
    portrait = file["portrait"].asString();
}

const Profile* Profile::profileWithName(const std::string& fileName) {
    static std::map<std::string, Profile> s_profiles;
    // The constructor runs only for a new key, so a file is read once. The key is the path exactly
    // as given. Elements of a std::map do not move, so the returned pointer stays valid as more
    // profiles are added.
    const auto [entry, isNew] = s_profiles.try_emplace(fileName, fileName);
    // The frames and animations that nothing used may have been purged between two levels.
    if (!isNew) {
        entry->second.registerAtlases();
        entry->second.registerAnimations();
        entry->second.preloadSounds();
    }
    return &entry->second;
}

void Profile::registerAtlases() const {
    for (const std::string& atlas : atlases) engine::frames::addAtlas(atlas);
}

void Profile::loadAnimation(const engine::Value& entry) {
    const std::string animationName = entry["name"].asString();
    // A name that is already known keeps its first definition: if one profile gives "run" a delay
    // of 0.1 and a later one 0.2, both play at 0.1. The later entry only has its name noted, and
    // its delay and frames are not even checked.
    if (!engine::animations::has(animationName) && !recipes().contains(animationName)) {
        if (animationName.empty() || entry["delay"].isNone() || entry["frames"].isNone()) {
            // Leaves before the name is noted, so registerAnimations does not meet an incomplete
            // animation.
            return engine::logError("Profile ", name, ": animation \"", animationName, "\" is incomplete");
        }
        recipes().emplace(animationName, AnimationRecipe{entry["delay"].asFloat(), textsOf(entry["frames"])});
    }
    animations.push_back(animationName);
}

void Profile::registerAnimations() const {
    for (const std::string& animationName : animations) {
        const auto recipe = recipes().find(animationName);
        if (engine::animations::has(animationName) || recipe == recipes().end()) continue;
        auto* animation = engine::make<engine::Animation>(recipe->second.delay);
        // The recipe holds frame names, not frames, so the frames are fetched afresh each time the
        // animation is rebuilt.
        for (const std::string& frame : recipe->second.frames) animation->addFrame(engine::frames::get(frame));
        engine::animations::add(animationName, animation);
    }
}

void Profile::loadSounds(const engine::Value& entries) {
    auto table = std::make_shared<SoundTable>();
    for (const engine::Value& entry : entries.asList()) table->add(entry["name"].asString(), textsOf(entry["sound"]));
    sounds = std::move(table);
    // Reads the sounds member, so it has to follow the assignment.
    preloadSounds();
}

void Profile::preloadSounds() const {
    for (const auto& [key, files] : sounds->getFilesByKey()) {
        for (const std::string& file : files) engine::audio::preloadEffect(file);
    }
}

engine::Value Profile::getDefaultAttributeForKey(std::string_view key) const {
    const auto entry = defaultAttributes.find(key);
    return entry == defaultAttributes.end() ? engine::Value() : entry->second;
}

int Profile::getDefaultAttributeForKeyAsInt(std::string_view key) const {
    return getDefaultAttributeForKey(key).asInt();
}

float Profile::getDefaultAttributeForKeyAsFloat(std::string_view key) const {
    const float value = getDefaultAttributeForKey(key).asFloat();
    const bool isLength = key == "width" || key == "height" || key == "radius";
    // Limits lengths in both directions: a width of 5000 becomes 1000 and one of -5000 becomes
    // -1000, while a speed of 5000 passes unchanged. The other getters do not apply this limit.
    return isLength ? std::clamp(value, -k_maxLength, k_maxLength) : value;
}

bool Profile::getDefaultAttributeForKeyAsBool(std::string_view key) const {
    return getDefaultAttributeForKey(key).asBool();
}

std::string Profile::getDefaultAttributeForKeyAsString(std::string_view key) const {
    return getDefaultAttributeForKey(key).asString();
}

void Profile::getAllDefaultAttributeKeys(std::vector<std::string>& keys) const {
    // Appends to the caller's list without clearing it first.
    for (const auto& [key, value] : defaultAttributes) keys.push_back(key);
}

void Profile::setDefaultAttributeForKey(const std::string& key, const engine::Value& value) {
    // Adds the key or overwrites its value. The setters need a non-const profile, so they cannot
    // be called through the pointer that profileWithName returns.
    defaultAttributes[key] = value;
}

void Profile::setDefaultAttributeForKeyAsInt(const std::string& key, int value) {
    setDefaultAttributeForKey(key, value);
}

void Profile::setDefaultAttributeForKeyAsFloat(const std::string& key, float value) {
    setDefaultAttributeForKey(key, value);
}

void Profile::setDefaultAttributeForKeyAsBool(const std::string& key, bool value) {
    setDefaultAttributeForKey(key, value);
}

void Profile::setDefaultAttributeForKeyAsString(const std::string& key, const std::string& value) {
    setDefaultAttributeForKey(key, value);
}

loopType Profile::parseLoopType() const {
    const std::string text = getDefaultAttributeForKeyAsString("loopType");
    if (text == "LoopTypeForward") return LoopTypeForward;
    // An absent or unknown text means no loop.
    return text == "LoopTypePingPong" ? LoopTypePingPong : LoopTypeNone;
}

waypointType Profile::parseWaypointType() const {
    const bool looksAt = getDefaultAttributeForKeyAsString("waypointType") == "WaypointTypeLookAt";
    return looksAt ? WaypointTypeLookAt : WaypointTypeMoveTo;
}

int Profile::parseWeather(std::string_view text) {
    constexpr std::pair<std::string_view, int> k_effects[] = {
        {"storm", WeatherSystem::WEATHER_STORM},      {"fog", WeatherSystem::WEATHER_FOG},
        {"godRays", WeatherSystem::WEATHER_GOD_RAYS}, {"wind", WeatherSystem::WEATHER_WIND},
        {"clouds", WeatherSystem::WEATHER_CLOUDS},    {"snow", WeatherSystem::WEATHER_SNOW},
    };
    int mask = WeatherSystem::WEATHER_NONE;
    for (const auto& [word, effect] : k_effects) {
        // Words are found anywhere in the text, whatever separates them, so "storm, fog" sets both
        // bits. Case matters: "godrays" sets nothing.
        if (text.find(word) != std::string_view::npos) mask |= effect;
    }
    return mask;
}

void Profile::parseVector(const std::string& text, std::vector<float>& numbers) {
    std::istringstream stream(text);
    // Reading stops at the first thing that is not a number, and what came before is kept: "1,
    // 2.5,3" gives three numbers, "4,?,5" only the 4.
    for (float number = 0.0f; stream >> number;) {
        numbers.push_back(number);
        // The comma must directly follow its number. In "1 ,2" the next character is a space, so
        // the comma stays and ends the reading after 1.
        if (stream.peek() == ',') stream.ignore();
    }
}
