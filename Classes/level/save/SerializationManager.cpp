/*
 * Saves and loads a slot as a set of XML files. Each document is built in memory, and one write
 * hands them to the slot's folder together. Loading has two separate steps: loadLevel updates
 * objects that the level already has and announces a token, and loadGame applies what belongs to
 * the player and the scripts. loadGame looks up placed items among the level's present objects, so
 * those must exist before it is called.
 */
#include "level/save/SerializationManager.h"

#include <algorithm>

#include "app/DataFolder.h"
#include "core/GameObjectManager.h"
#include "engine/base/Random.h"
#include "engine/platform/AtomicFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "level/save/SaveXml.h"
#include "level/save/SavedInventory.h"
#include "player/Character.h"
#include "scripting/GameObjectBridge.h"
#include "scripting/ScriptManager.h"

namespace {

using SaveXml::add;
using SaveXml::read;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

constexpr char k_currentLevelFile[] = "currentLevel.xml";
constexpr char k_saveTimeFile[] = "saveTime.xml";
constexpr char k_gameFile[] = "game.xml";
constexpr int k_millisecondsPerSecond = 1000;

engine::AtomicFolder folderOf(const std::string& slot) {
    return engine::AtomicFolder(dataFolder() + slot);
}

/// A map in a sub-folder has its file in the slot too.
std::string levelFileOf(std::string level) {
    // The map "caves/one" is kept as "caves_one.xml"; with the slash left in, the name would point
    // into a sub-folder.
    std::ranges::replace(level, '/', '_');
    return level + ".xml";
}

/// False when the file is missing, or broken; the latter is logged.
bool open(const std::string& slot, const std::string& file, XMLDocument& document, const char* root = nullptr) {
    const auto text = folderOf(slot).read(file);
    if (!text) return false;
    // Without a root name, an element of any name will do. That suits game.xml, which has several
    // elements side by side at the top.
    if (document.Parse(text->c_str()) == tinyxml2::XML_SUCCESS && document.FirstChildElement(root)) return true;
    engine::logError("The save game's ", file, " is broken and is ignored");
    return false;
}

template <class T>
std::string singleValueDocument(const char* name, const T& value) {
    SaveXml::Writer document;
    add(document, name, value);
    return document.toString();
}

/// Whether the object hangs on another only for now. A loaded level has no driver, no carried crate and nothing that
/// a script has attached.
bool isLooselyAttached(const GameObject& object) {
    // Being the player's child is not enough: only an ActionableGameObject counts as carried, and
    // his other children are written as they are.
    const bool isCarried = object.parent && object.parent == GameObjectManager::getInstance()->player &&
                           dynamic_cast<const ActionableGameObject*>(&object);
    return object.getVehicle() || isCarried || object.bridge->isAttachedByScript();
}

// The object first writes itself. If it is only loosely attached, its position and angle are then
// replaced by those in the world, because after a load it stands there without its parent.
void writeObject(const GameObject& object, XMLElement& objects) {
    object.WriteXml(&objects);
    if (!isLooselyAttached(object)) return;

    const auto replace = [&]<class T>(const char* name, const T& value) {
        // Relies on WriteXml having just appended the object's element, with a child of this name
        // in it.
        objects.LastChildElement()->FirstChildElement(name)->SetText(Attributes::TextForm<T>::write(value).c_str());
    };
    // A driver's own body is out of the world, and stays where he got in.
    const bool drives = object.getVehicle();
    // A driver is saved at his vehicle's position, upright and enabled, so that he comes back on
    // foot.
    replace("attrib_pos", drives ? object.parent->getWorldPos() : object.getWorldPos());
    replace("attrib_angle", drives ? 0.0f : object.getWorldAngle());
    if (drives) replace("attrib_enable", true);
}

std::string levelDocument() {
    SaveXml::Writer document;
    XMLElement* objects = add(document, "objects");
    for (const GameObject* object : GameObjectManager::getInstance()->getObjects()) {
        // loadLevel checks the same flag, so an object without it is neither written nor restored.
        if (object->serializable) writeObject(*object, *objects);
    }
    return document.toString();
}

// Needs a level with a player, which saveGame checks before it calls this.
std::string gameDocument(const GameObjectManager& level) {
    SaveXml::Writer document;
    add(document, "time", level.gameTime);
    add(document, "life", level.player->life);
    SavedInventory::write(*level.player, document);

    XMLElement* flags = add(document, "gameFlags");
    for (const auto& [key, value] : ScriptManager::getInstance()->getGameDict()) {
        XMLElement* pair = add(*flags, "pair");
        add(*pair, "key", key);
        add(*pair, "value", value);
    }
    return document.toString();
}

}

bool SerializationManager::gameSavedPreviously(const std::string& slot) const {
    return folderOf(slot).exists();
}

void SerializationManager::removeGame(const std::string& slot) const {
    folderOf(slot).remove();
}

std::string SerializationManager::loadCurrentLevelName(const std::string& slot) const {
    XMLDocument document;
    // A missing or broken file gives the same empty name as a slot that was never saved.
    if (!open(slot, k_currentLevelFile, document, "currentLevel")) return {};
    return read<std::string>(document, "currentLevel").value_or("");
}

long SerializationManager::loadSaveTime(const std::string& slot) const {
    XMLDocument document;
    return open(slot, k_saveTimeFile, document, "saveTime") ? read<unsigned>(document, "saveTime").value_or(0) : 0;
}

bool SerializationManager::saveGame(const std::string& slot, const std::string& level) const {
    const GameObjectManager* objects = GameObjectManager::findInstance();
    // These checks come before any document is built, so a refused save leaves the slot as it was.
    if (!objects || !objects->player || objects->player->deadFlag || objects->player->life <= 0.0f) return false;

    const auto now = static_cast<unsigned>(engine::clock::wallSeconds() * k_millisecondsPerSecond);
    return folderOf(slot).write({
        {k_currentLevelFile, singleValueDocument("currentLevel", level)},
        {k_saveTimeFile, singleValueDocument("saveTime", now)},
        {levelFileOf(level), levelDocument()},
        {k_gameFile, gameDocument(*objects)},
    });
}

bool SerializationManager::saveLevel(const std::string& slot, const std::string& level) const {
    // The order matters: without an existing slot the right side is never run, and no new one is
    // created by it.
    return gameSavedPreviously(slot) && folderOf(slot).write({{levelFileOf(level), levelDocument()}});
}

bool SerializationManager::loadLevel(const std::string& slot, const std::string& level) const {
    // Never 0, which is the stamp of an object that no load has touched.
    const int token = std::max(static_cast<int>(engine::random::next()), 1);
    XMLDocument document;
    // Returns before any object is touched and before the event is sent, so a missing or broken
    // file leaves the level as it is.
    if (!open(slot, levelFileOf(level), document, "objects")) return false;

    GameObjectManager* objects = GameObjectManager::getInstance();
    SaveXml::forEach(document, "objects", "attributes", [&](const XMLElement& attributes) {
        const auto id = read<unsigned>(attributes, "attrib_id");
        GameObject* object = id ? objects->getObjFromId(*id) : nullptr;
        // An element is skipped when its id is missing or fits no serializable object of the
        // level. Loading changes existing objects and creates none itself.
        if (!object || !object->serializable) return;
        // Objects that the file does not mention keep their earlier stamp, and that difference
        // marks them as absent from the save.
        object->serializationToken = token;
        object->ReadXml(&attributes);
    });
    // A save that lacks the player, because his start in the map has moved, say, leaves him at that start.
    if (objects->player) objects->player->serializationToken = token;

    // Comes after the last stamp, the player's; sent earlier, it would make objects still waiting
    // for theirs look absent from the save.
    s_onGameSerializationFinished.notify(token);
    return true;
}

bool SerializationManager::loadGame(const std::string& slot) const {
    XMLDocument document;
    if (!open(slot, k_gameFile, document)) return false;

    GameObjectManager* level = GameObjectManager::getInstance();
    // Here and for the life below, a value that is missing or unreadable leaves the current one in
    // place.
    level->gameTime = read<float>(document, "time").value_or(level->gameTime);
    if (Character* player = level->player) {
        // With a maxLife of 100, a saved 130 becomes 100 and a saved -5 becomes 0.
        player->life = std::max(0.0f, std::min(read<float>(document, "life").value_or(player->life), player->maxLife));
        SavedInventory::restore(*player, document);
    }
    // The saved pairs are laid over the present flags: a key that the file lacks keeps its value,
    // and a pair counts only when both parts have text.
    SaveXml::forEach(document, "gameFlags", "pair", [](const XMLElement& pair) {
        const auto key = read<std::string>(pair, "key");
        const auto value = read<std::string>(pair, "value");
        if (key && value) ScriptManager::getInstance()->setGameDictValue(*key, *value);
    });
    return true;
}
