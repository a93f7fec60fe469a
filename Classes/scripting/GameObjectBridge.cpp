/*
 * Carries out what a script asks of one game object. Simple requests go straight to the object or
 * one of its view components, while timed movements and destruction are handed to ScriptManager.
 * Speech opens a dialog box with the bridge as its delegate, and the end of the text goes back to
 * the scripts as a signal. The object is held weakly and can vanish between two calls, yet most
 * methods use it unchecked, so callers must test getObject first.
 */
#include "scripting/GameObjectBridge.h"

#include "GUI/DialogBox/HudDialog.h"
#include "core/GameObjectManager.h"
#include "core/LanguageManager.h"
#include "core/PortraitComponent.h"
#include "player/Character.h"
#include "scripting/ScriptManager.h"
#include "views/overlays/EmoticonRenderer.h"
#include "views/overlays/LifeRenderer.h"

namespace {

// Has to agree with the k_emotions table given to the scripts, whose values run from 0 to 6.
constexpr int k_emotionCount = 7;

// Shared by both ways a dialog can end, with the bridge still there as delegate or without it, so
// that scripts get the same signal.
void signalDialogClosed() {
    ScriptManager::getInstance()->sendSignal("dialogBoxClosed", nullptr);
}

}  // namespace

GameObjectBridge::GameObjectBridge(GameObject* object) : object(object) {}

// Ids travel through scripts as int, so a large one may arrive negative; the cast restores it, as
// -1 becomes 4294967295.
GameObjectBridge::GameObjectBridge(int id)
    : object(GameObjectManager::getInstance()->getObjFromId(static_cast<unsigned>(id))) {}

void GameObjectBridge::setEnable(bool enable) const {
    object->setEnable(enable);
    // Enabling also marks the object as in range; disabling leaves that mark alone.
    if (enable) object->setInRange(true);
}

bool GameObjectBridge::isEnable() const {
    return object->enable;
}

void GameObjectBridge::turnOn(bool on) const {
    object->turnOn(on);
}

void GameObjectBridge::setPos(const b2Vec2& position) const {
    // Sets the position relative to the parent, whereas getPos reads the world position, so the
    // two differ for an object that hangs on another.
    object->setLocalPos(position, true);
}

b2Vec2 GameObjectBridge::getPos() const {
    return object->getWorldPos();
}

const std::string& GameObjectBridge::getName() const {
    return object->name;
}

int GameObjectBridge::getID() const {
    return static_cast<int>(object->id);
}

bool GameObjectBridge::isFlipped() const {
    return object->flipped;
}

void GameObjectBridge::say(const std::vector<std::string>& texts) {
    std::vector<std::string> pages;
    for (const std::string& text : texts) pages.push_back(translate(text));

    const auto* portraitComponent = object->getComponent<Components::PortraitComponent>();
    // Stays null for an object without a portrait component, and the box is then created without a
    // picture.
    engine::Sprite* portrait = portraitComponent ? portraitComponent->sprite.get() : nullptr;
    DialogBox* box = DialogBox::create(pages, portrait, HudDialog::createCustomizer(portrait, object->flipped));
    if (!object->name.empty()) box->namePrefix = translate(object->name) + ": ";
    box->setDelegate(this);
    // The script still waits for the signal when the speaker has died under his box.
    box->onEndWithoutDelegate = [](bool allTextFinished) {
        if (allTextFinished) signalDialogClosed();
    };
    HudDialog::show(box);
}

void GameObjectBridge::dialogBoxAllTextFinished(DialogBox*) {
    signalDialogClosed();
}

void GameObjectBridge::showEmoticon(int emotion) const {
    auto* view = object->getComponent<Components::EmoticonRenderer>();
    // The range is checked before the cast, since the number comes from a script and may match no
    // emotion.
    if (!view || emotion < 0 || emotion >= k_emotionCount) return;
    view->show(static_cast<Components::EmoticonRenderer::Emotions>(emotion));
}

void GameObjectBridge::hideEmoticon() const {
    if (auto* view = object->getComponent<Components::EmoticonRenderer>()) view->hide();
}

void GameObjectBridge::setLifeBarVisible(bool visible) const {
    if (auto* view = object->getComponent<Components::LifeRenderer>()) view->setVisible(visible);
}

bool GameObjectBridge::isPlayer() const {
    return object.get() == GameObjectManager::getInstance()->player;
}

void GameObjectBridge::moveTo(float x, float y, float seconds) const {
    ScriptManager::getInstance()->moveTo(object, x, y, seconds);
}

void GameObjectBridge::throwTo(float x, float y, float seconds) const {
    ScriptManager::getInstance()->throwTo(object, x, y, seconds);
}

void GameObjectBridge::rotateTo(float angle, float seconds) const {
    ScriptManager::getInstance()->rotateTo(object, angle, seconds);
}

void GameObjectBridge::stop() const {
    ScriptManager::getInstance()->stop(object);
}

void GameObjectBridge::setAnimation(const std::string& name, bool loop) const {
    object->sendMessage(MESSAGE_SET_ANIMATION, name, loop);
}

void GameObjectBridge::setFlipped(bool flip) const {
    flipRecursively(object, flip);
}

void GameObjectBridge::attachTo(unsigned parentId, const b2Vec2& offset) {
    GameObject* parent = GameObjectManager::getInstance()->getObjFromId(parentId);
    if (parent && parent->isPartOf(object)) return;  // it would hang on itself
    // Recorded on the object's own bridge, because this one may be a second bridge made from the
    // id. For an id that no object has, parent is null and the record is cleared.
    object->bridge->scriptedParent = parent;
    object->attachTo(parent, &offset, 0.0f);
}

bool GameObjectBridge::isAttachedByScript() const {
    // The first test is needed because a free object and an empty record are both null and would
    // compare equal. An object that has since been hung elsewhere gives false.
    return object->parent && object->parent == scriptedParent;
}

void GameObjectBridge::enablePhysics(bool on) const {
    object->enablePhysics(on);
}

void GameObjectBridge::destroyObject() const {
    ScriptManager::getInstance()->destroyObject(object);
}

void GameObjectBridge::kill() const {
    object->kill(nullptr);
}

void GameObjectBridge::setLinearVelocity(const b2Vec2& velocity) const {
    object->setLinearVelocity(velocity);
}

void GameObjectBridge::flipRecursively(GameObject* object, bool flip) {
    object->flipped = flip;
    for (GameObject* child : object->children) {
        // Only a child that really turns is mirrored, say from x 0.3 to -0.3, so repeating the
        // call with the same flag moves nothing.
        if (child->flipped != flip) {
            child->flipped = flip;
            child->setLocalPos({-child->localPos.x, child->localPos.y}, true);
        }
        // Goes on even below a child that already faced the right way, as its own children may
        // not.
        flipRecursively(child, flip);
    }
}
