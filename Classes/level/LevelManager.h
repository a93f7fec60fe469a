#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/data/Value.h"

struct b2Vec2;

struct Mission {
    std::string map;
    bool unlocked = false;
    int stars = 0;
    float bestTime = 0.0f;  // seconds; 0 until it has been completed
    int twoStarsTime = 0;
    int threeStarsTime = 0;
};

struct Chapter {
    std::string name;
    std::string description;
    std::string image;
};

/// Knows which level is played and how: in the campaign, which is saved, or as a mission against the clock.
/// A chapter or mission that does not exist reads as empty and cannot be changed.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* k_firstLevel = "map0.tmx";

    LevelManager();

    int getNumberOfChapters() const;
    int getNumberOfMissions(int chapter) const;
    const engine::ValueMap& getChapterMap(int chapter) const;
    const engine::ValueMap& getMissionMap(int chapter, int mission) const;
    Chapter getChapter(int chapter) const;
    Mission getMission(int chapter, int mission) const;
    Mission getCurrentMission() const { return getMission(chapterIndex, missionIndex); }
    /// Gives the mission after the current one, whose chapter may not exist. Returns the current chapter's length.
    int getNextMissionIndex(int& chapter, int& mission) const;

    void setMissionUnlock(int chapter, int mission, bool unlocked);
    void setMissionStars(int chapter, int mission, int stars);
    void setMissionBestTime(int chapter, int mission, float seconds);
    /// Records the stars and the time of the current mission and unlocks the next.
    void missionCompleted();
    void loadMissions();
    bool saveMissions() const;

    // These four do nothing in mission mode.
    void loadLevel(const std::string& level, bool asCampaign, const std::string& spawnName, bool keepPosition,
                   const b2Vec2& position) const;
    void saveGame() const;
    /// Restores the level's objects and what the player carries. True when this level had been saved.
    bool loadCurrentLevel() const;
    bool loadCurrentLevelName();

    void removeGame() const;
    bool gameSavedPreviously() const;

    int missionIndex = 0;
    int chapterIndex = 0;
    engine::ValueMap missions;
    float levelTime = 0.0f;    // seconds
    std::string levelName;     // as shown to the player
    std::string currentLevel;  // the campaign's map file
    bool campaign = false;

private:
    void setMissionValue(int chapter, int mission, const std::string& key, const engine::Value& value);
};
