/*
 * Carries out the one-shot commands that scripts give to the player, to named objects, to effects
 * and to menus. They keep no state in ScriptManager, which is why they are static: each finds its
 * target anew and hands the work on. Where the player, an item, the main layer or a named object
 * is looked up and not found, the command does nothing, and the item queries answer false.
 */
#include "GUI/Widgets.h"
#include "GUI/scenes/AboutMenu.h"
#include "GUI/scenes/MainMenu.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "graphics/effects/Effects.h"
#include "level/LevelManager.h"
#include "level/MainLayer.h"
#include "level/cinematics/CinematicManager.h"
#include "player/Character.h"
#include "player/items/Item.h"
#include "player/vehicles/Vehicle.h"
#include "scripting/ScriptManager.h"
#include "world/fluids/Fluid.h"
#include "world/props/Respawner.h"

namespace {

// May be null, so callers test it before use.
Character* player() {
    return GameObjectManager::getInstance()->player;
}

// Null both without a player and when the player has no such item, so callers need a single test.
Item* heldItem(const std::string& name) {
    return player() ? player()->getEquipement(name) : nullptr;
}

template <class T>
T* objectNamed(const std::string& name) {
    // The cast gives null for an unknown name and also for an object of another type, so a name
    // that belongs to something else is ignored like a missing one.
    return dynamic_cast<T*>(GameObjectManager::getInstance()->getGameObject(name));
}

}

void ScriptManager::ejectDriver() {
    if (Vehicle* vehicle = player() ? player()->getVehicle() : nullptr) vehicle->ejectDriver();
}

void ScriptManager::equip(const std::string& itemName, bool equipped) {
    // A found item implies a player, so player() needs no test of its own here. The item's present
    // offset is passed back unchanged.
    if (Item* item = heldItem(itemName)) player()->equip(item, equipped, item->offset);
}

bool ScriptManager::hasItem(const std::string& itemName) {
    return heldItem(itemName);
}

bool ScriptManager::hasItemEquipped(const std::string& itemName) {
    const Item* item = heldItem(itemName);
    // An item that the player has but does not wear gives false here, while hasItem gives true.
    return item && item->equipped;
}

void ScriptManager::saveGame() {
    LevelManager::getInstance()->saveGame();
}

void ScriptManager::playCinematic(int type) {
    CinematicManager::getInstance()->playCinematic(CinematicManager::cinematicType{type});
}

void ScriptManager::setMainLayerVisible(bool visible) {
    if (MainLayer* layer = GraphicsManager::getInstance()->getMainLayer()) layer->setVisible(visible);
}

void ScriptManager::switchGameObject(const std::string& name) {
    if (auto* object = objectNamed<GameObject>(name)) object->sendMessage(MESSAGE_TOGGLE);
}

void ScriptManager::setFluidHeightOffset(const std::string& name, float offset, float seconds) {
    // The offset counts from surfaceY at the time of the call: 5 with an offset of -2 makes 3 the
    // new height, and a later call starts from the value found then.
    if (auto* fluid = objectNamed<Fluid>(name)) fluid->changeHeight(fluid->surfaceY + offset, seconds);
}

void ScriptManager::destroyAllRespawnerObjects(const std::string& name) {
    if (auto* respawner = objectNamed<Respawner>(name)) respawner->destroyAllCreatedObjects();
}

void ScriptManager::startSelfdestructionCountDown(float seconds) {
    GameObjectManager::getInstance()->startSelfdestructionCountDown(seconds);
}

void ScriptManager::stopSelfdestructionCountDown() {
    GameObjectManager::getInstance()->stopSelfdestruction();
}

void ScriptManager::createSmokeEffect(const b2Vec2& point) {
    // Smoke from scripts is always endless; for dust the script chooses.
    createWhiteSmoke(point, /*endless=*/true);
}

void ScriptManager::createDustEffect(const b2Vec2& point, float scale, bool endless) {
    createDust(point, scale, endless);
}

void ScriptManager::createBigExplosionOnScreenEffect() {
    createBigExplosionOnScreen();
}

void ScriptManager::createBigExplosionEffect(const b2Vec2& point) {
    createBigExplosion(point);
}

void ScriptManager::showSpellEffect(const b2Vec2& point) {
    createSpellEffect(point);
}

void ScriptManager::showConfettiEffect() {
    createConfettiEffect();
}

void ScriptManager::showJetEffect() {
    createJetEffect();
}

void ScriptManager::loadMainMenu() {
    gui::fadeToScene(MainMenu::scene());
}

void ScriptManager::loadAboutMenu() {
    gui::fadeToScene(AboutMenu::scene());
}
