#pragma once

#include "ai/steering/Waypoint.h"
#include "engine/data/Value.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The sound files of a profile, by key.
class SoundTable {
public:
    /// The first list given for a key wins.
    void add(const std::string& key, std::vector<std::string> files);
    bool has(std::string_view key) const { return filesByKey.contains(key); }

    /// One of the key's files, at random. A missing key is logged and gives an empty name, which plays nothing.
    std::string pick(std::string_view key) const;
    const auto& getFilesByKey() const { return filesByKey; }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> filesByKey;
};

/// The definition of one kind of object, read from a property list: default attributes, pictures, animations, sounds.
/// An object may be built from a short-lived copy, so it must not keep the pointer its constructor is given.
class Profile {
public:
    /// Reads the file, and registers its atlases, animations and sounds with the engine.
    explicit Profile(const std::string& path);

    /// The shared profile of a file ("Player.plist"), loaded on first request. Never null.
    static const Profile* profileWithName(const std::string& fileName);

    const std::string& getName() const { return name; }
    const std::string& getSprite() const { return sprite; }
    float getSpriteScale() const { return spriteScale; }
    const std::string& getTexture() const { return texture; }
    float getTextureScale() const { return textureScale; }
    const std::string& getPortrait() const { return portrait; }
    const std::vector<std::string>& getAnimations() const { return animations; }
    std::string getSoundForKey(std::string_view key) const { return sounds->pick(key); }
    const std::shared_ptr<const SoundTable>& getSounds() const { return sounds; }

    // An absent key reads as 0, false or the empty text.
    bool hasDefaultAttribute(std::string_view key) const { return defaultAttributes.contains(key); }
    engine::Value getDefaultAttributeForKey(std::string_view key) const;
    int getDefaultAttributeForKeyAsInt(std::string_view key) const;
    float getDefaultAttributeForKeyAsFloat(std::string_view key) const;
    bool getDefaultAttributeForKeyAsBool(std::string_view key) const;
    std::string getDefaultAttributeForKeyAsString(std::string_view key) const;
    /// "width" and "height": the rectangle with which the object was placed, in metres.
    b2Vec2 getSize() const {
        return {getDefaultAttributeForKeyAsFloat("width"), getDefaultAttributeForKeyAsFloat("height")};
    }
    void getAllDefaultAttributeKeys(std::vector<std::string>& keys) const;

    void setDefaultAttributeForKey(const std::string& key, const engine::Value& value);
    void setDefaultAttributeForKeyAsInt(const std::string& key, int value);
    void setDefaultAttributeForKeyAsFloat(const std::string& key, float value);
    void setDefaultAttributeForKeyAsBool(const std::string& key, bool value);
    void setDefaultAttributeForKeyAsString(const std::string& key, const std::string& value);

    loopType parseLoopType() const;
    waypointType parseWaypointType() const;

    /// The mask of WeatherSystem::WEATHER_EFFECTS that a text names, as in "storm, fog".
    static int parseWeather(std::string_view text);

    /// Appends the numbers of a text such as "1, 2 3".
    static void parseVector(const std::string& text, std::vector<float>& numbers);

private:
    void registerAtlases() const;
    void registerAnimations() const;
    void preloadSounds() const;
    void loadAnimation(const engine::Value& entry);
    void loadSounds(const engine::Value& entries);

    std::string name;
    std::map<std::string, engine::Value, std::less<>> defaultAttributes;
    std::vector<std::string> atlases;
    std::vector<std::string> animations;
    std::string sprite;
    float spriteScale = 1.0f;
    std::string texture;
    float textureScale = 1.0f;
    std::string portrait;
    std::shared_ptr<const SoundTable> sounds;
};
