/*
 * Keeps the tree of chapters and missions with the player's stars, times and unlocks, and passes
 * save requests for a single slot to SerializationManager. The tree is read on construction, from
 * the data folder if it is usable there and otherwise from the packaged list. Getters look into it
 * by index and yield empty entries outside its range. Changes stay in memory until saveMissions
 * writes the whole tree. Entering levels, saving and restoring take effect only in the campaign.
 */
#include "level/LevelManager.h"

#include "GUI/scenes/LoadingScene.h"
#include "app/DataFolder.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "level/save/SerializationManager.h"

using engine::lookUp;
using engine::ValueList;
using engine::ValueMap;

namespace {

constexpr const char* k_slot = "BrassquallSave0";
constexpr const char* k_listFile = "levels.plist";
constexpr const char* k_unreadableSuffix = ".unreadable";

const ValueMap& entryOf(const ValueList& list, int index) {
    // One shared empty map answers every bad index, so lookups can be chained without tests. It is
    // static because callers receive a reference.
    static const ValueMap s_none;
    return index >= 0 && index < std::ssize(list) ? list[index].asMap() : s_none;
}

/// A stored list that cannot be used is renamed, so that the packaged list saved in its place loses none of the
/// player's progress for good.
void keepAside(const std::string& stored) {
    const std::string kept = stored + k_unreadableSuffix;
    if (engine::files::rename(stored, kept)) engine::logInfo(stored, " cannot be used and is kept as ", kept);
}

// The limits themselves no longer count: with 60 and 90 seconds, 59.9 earns three stars, 60 two
// and 90 one. Finishing at all is worth one.
int starsFor(const Mission& mission, float seconds) {
    return seconds < mission.threeStarsTime ? 3 : seconds < mission.twoStarsTime ? 2 : 1;
}

}

LevelManager::LevelManager() {
    loadMissions();
}

int LevelManager::getNumberOfChapters() const {
    return static_cast<int>(lookUp(missions, "chapters").asList().size());
}

int LevelManager::getNumberOfMissions(int chapter) const {
    return static_cast<int>(lookUp(getChapterMap(chapter), "levels").asList().size());
}

const ValueMap& LevelManager::getChapterMap(int chapter) const {
    return entryOf(lookUp(missions, "chapters").asList(), chapter);
}

const ValueMap& LevelManager::getMissionMap(int chapter, int mission) const {
    return entryOf(lookUp(getChapterMap(chapter), "levels").asList(), mission);
}

Chapter LevelManager::getChapter(int chapter) const {
    const ValueMap& entry = getChapterMap(chapter);
    return {lookUp(entry, "name").asString(), lookUp(entry, "description").asString(),
            lookUp(entry, "image").asString()};
}

Mission LevelManager::getMission(int chapter, int mission) const {
    const ValueMap& entry = getMissionMap(chapter, mission);
    return {.map = lookUp(entry, "map").asString(),
            .unlocked = lookUp(entry, "unlocked").asBool(),
            .stars = lookUp(entry, "stars").asInt(),
            .bestTime = lookUp(entry, "bestTime").asFloat(),
            .twoStarsTime = lookUp(entry, "2StarsTime").asInt(),
            .threeStarsTime = lookUp(entry, "3StarsTime").asInt()};
}

// Returns the number of missions in the current chapter, not an index. With 5 missions in chapter
// 1, mission 2 leads to chapter 1, mission 3, and mission 4 to chapter 2, mission 0. That chapter
// need not exist; setMissionValue ignores it then.
int LevelManager::getNextMissionIndex(int& chapter, int& mission) const {
    const int count = getNumberOfMissions(chapterIndex);
    const bool isLast = missionIndex + 1 >= count;
    chapter = isLast ? chapterIndex + 1 : chapterIndex;
    mission = isLast ? 0 : missionIndex + 1;
    return count;
}

void LevelManager::setMissionUnlock(int chapter, int mission, bool unlocked) {
    setMissionValue(chapter, mission, "unlocked", unlocked);
}

void LevelManager::setMissionStars(int chapter, int mission, int stars) {
    setMissionValue(chapter, mission, "stars", stars);
}

void LevelManager::setMissionBestTime(int chapter, int mission, float seconds) {
    setMissionValue(chapter, mission, "bestTime", seconds);
}

void LevelManager::setMissionValue(int chapter, int mission, const std::string& key, const engine::Value& value) {
    ValueMap missionEntry = getMissionMap(chapter, mission);
    // An unknown mission is ignored, which lets missionCompleted unlock past the last one. A
    // filled entry also proves both indices valid for the writes below.
    if (missionEntry.empty()) return;
    ValueMap chapterEntry = getChapterMap(chapter);
    ValueList levels = chapterEntry["levels"].asList();
    ValueList chapters = missions["chapters"].asList();

    // The maps and lists above are copies, so the change is put back from the inside out: mission
    // into levels, levels into chapter, chapter into the tree. Leaving out one step would lose it.
    missionEntry[key] = value;
    levels[mission] = std::move(missionEntry);
    chapterEntry["levels"] = std::move(levels);
    chapters[chapter] = std::move(chapterEntry);
    missions["chapters"] = std::move(chapters);
}

void LevelManager::missionCompleted() {
    // Kept for comparison at the end, so that a replay that improves and unlocks nothing does not
    // write the file.
    const ValueMap before = missions;
    const Mission mission = getCurrentMission();
    const int stars = starsFor(mission, levelTime);
    if (stars > mission.stars) setMissionStars(chapterIndex, missionIndex, stars);
    // A best time of zero means that none is recorded yet, so any time is taken.
    if (mission.bestTime <= 0.0f || levelTime < mission.bestTime) {
        setMissionBestTime(chapterIndex, missionIndex, levelTime);
    }

    int nextChapter = 0;
    int nextMission = 0;
    getNextMissionIndex(nextChapter, nextMission);
    setMissionUnlock(nextChapter, nextMission, true);
    if (missions != before) saveMissions();
}

void LevelManager::loadMissions() {
    const std::string stored = dataFolder() + k_listFile;
    const bool isStored = engine::files::exists(stored);
    missions = isStored ? engine::plist::readFile(stored).value_or(ValueMap()) : ValueMap();
    // Judges the list by its chapters and not by whether it could be read, so a readable file
    // without chapters is replaced as well.
    if (getNumberOfChapters() > 0) return;

    // Must come before any save, which would write to the same path.
    if (isStored) keepAside(stored);
    missions = engine::plist::readAsset(k_listFile).value_or(ValueMap());
    // On a first run the packaged list is stored at once. After an unusable file it stays in
    // memory until the next saveMissions.
    if (!isStored && getNumberOfChapters() > 0) saveMissions();
}

bool LevelManager::saveMissions() const {
    // The folder has to exist before the write; if it cannot be made, nothing is written and the
    // result is false.
    return engine::files::createDirectory(dataFolder()) &&
           engine::plist::writeFile(dataFolder() + k_listFile, missions);
}

void LevelManager::loadLevel(const std::string& level, bool asCampaign, const std::string& spawnName, bool keepPosition,
                             const b2Vec2& position) const {
    // `campaign` is the mode now running and decides whether anything happens, while `asCampaign`
    // is handed on for the level to come.
    if (campaign) LoadingScene::loadLevel(level, asCampaign, spawnName, keepPosition, position, /*fade=*/false);
}

void LevelManager::saveGame() const {
    if (campaign) SerializationManager::getInstance()->saveGame(k_slot, currentLevel);
}

bool LevelManager::loadCurrentLevel() const {
    if (!campaign) return false;
    const bool levelWasSaved = SerializationManager::getInstance()->loadLevel(k_slot, currentLevel);
    // Runs even when this level was not in the save. The result speaks of the level alone, and
    // LevelLoader::loadMap uses it to decide on a first save.
    SerializationManager::getInstance()->loadGame(k_slot);
    return levelWasSaved;
}

bool LevelManager::loadCurrentLevelName() {
    if (!campaign) return false;
    const std::string saved = SerializationManager::getInstance()->loadCurrentLevelName(k_slot);
    if (!saved.empty()) currentLevel = saved;
    // True means that the campaign is running, not that a name was found: without a saved name,
    // currentLevel keeps its value.
    return true;
}

// Not tied to the campaign flag, and neither is the query below.
void LevelManager::removeGame() const {
    SerializationManager::getInstance()->removeGame(k_slot);
}

bool LevelManager::gameSavedPreviously() const {
    return SerializationManager::getInstance()->gameSavedPreviously(k_slot);
}
