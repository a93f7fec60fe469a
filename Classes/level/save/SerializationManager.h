#pragma once

#include <string>

#include "core/Events.h"
#include "core/Singleton.h"

/// Reads and writes the save game: a folder with the current level's name, the time of saving, what travels with the
/// player, and one file for each visited level. A save changes all of them at once or none.
class SerializationManager : public Singleton<SerializationManager> {
public:
    bool gameSavedPreviously(const std::string& slot) const;
    void removeGame(const std::string& slot) const;

    /// Empty when there is none.
    std::string loadCurrentLevelName(const std::string& slot) const;
    /// The low 32 bits of the milliseconds since 1970, or 0.
    long loadSaveTime(const std::string& slot) const;

    /// Refused while the player is dead or missing: continuing from there would be game over for ever.
    bool saveGame(const std::string& slot, const std::string& level) const;
    /// Only the level's objects, and only into a slot that exists.
    bool saveLevel(const std::string& slot, const std::string& level) const;

    /// Restores the level's objects and removes those that the save lacks. False when the level was never saved.
    bool loadLevel(const std::string& slot, const std::string& level) const;
    /// Restores the play time, the player's life and items, and the scripts' flags.
    bool loadGame(const std::string& slot) const;

    /// Ends a successful loadLevel, with the token that the restored objects were stamped with.
    static inline Events::Event<void, int> s_onGameSerializationFinished;
};
