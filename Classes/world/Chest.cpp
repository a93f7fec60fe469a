/*
 * Gives out a chest's item and message on the first press of the action button, then marks it as
 * opened. A message freezes the game until its dialog box ends. After serialization only the
 * opened look is restored, through the same open() that the press uses.
 */
#include "world/Chest.h"

#include "GUI/DialogBox/HudDialog.h"
#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/LanguageManager.h"
#include "core/Sound.h"
#include "views/SpriteRenderer.h"
#include "views/overlays/UseIndicatorRenderer.h"
#include "world/TriggerBox.h"

namespace {

constexpr char k_soundKey[] = "chestSound";
const b2Vec2 k_useArrowOffset(0.0f, 1.0f);

void unfreeze() {
    GameObjectManager::getInstance()->setGameFrozen(false);
}

}

Chest::Chest(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world),
      itemType(profile->getDefaultAttributeForKeyAsString("itemType")),
      itemName(profile->getDefaultAttributeForKeyAsString("itemName")),
      message(profile->getDefaultAttributeForKeyAsString("message")),
      chestSound(profile->getSounds()->has(k_soundKey) ? profile->getSoundForKey(k_soundKey) : "") {
    Bind("attrib_opened", &opened);
    setMainBody(createTriggerBox(*profile, position, world));
    renderer = addComponent<Components::SpriteRenderer>(this, profile, 0);
    renderer->flickering(true);
    useIndicator = addComponent<Components::UseIndicatorRenderer>(this, k_useArrowOffset);
    // Read now, not when the chest is opened in the middle of a fight.
    if (!itemType.empty()) GameObjectManager::preloadObject(itemType);
}

bool Chest::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    // Only the start of a press counts, and `opened` keeps the item from being given twice.
    if (button == getActuatorButton() && starts && !opened) {
        if (!pressed) {
            if (!itemType.empty()) createItem();
            if (!message.empty()) showMessage();
            playSound(chestSound);
            open();
        }
        InputManager::getInstance()->setActionInput(false);
    }
    // The base class is called in every case, and last, so `pressed` above still has its value
    // from before this call.
    return ActionableGameObject::action(actuator, button, starts);
}

void Chest::createItem() const {
    GameObject* item = GameObjectManager::getInstance()->createObject(itemType, b2Vec2_zero, false);
    // When no item could be made, the chest still shows its message and opens.
    if (!item) return;
    // Without a name in the profile, the item keeps the one it was created with.
    if (!itemName.empty()) item->name = itemName;
    item->setLocalPos(getWorldPos(), true);
}

void Chest::showMessage() {
    DialogBoxCustomizer* customizer = HudDialog::createCustomizer();
    customizer->choiceDialogCustomizer->preselectEnabled = false;
    DialogBox* box = DialogBox::create({translate(message)}, nullptr, customizer);
    box->setDelegate(this);
    // The box can end with or without its delegate, and each way has to unfreeze the game, or it
    // would stand still for good. This one captures nothing, so it does not need the chest to
    // exist any more.
    box->onEndWithoutDelegate = [](bool) { unfreeze(); };
    HudDialog::show(box);
    GameObjectManager::getInstance()->setGameFrozen(true);
}

void Chest::dialogBoxAllTextFinished(DialogBox*) {
    unfreeze();
}

void Chest::open() {
    opened = true;
    // The pointer is cleared as the component goes, so a second call to open() does not remove it
    // again.
    if (useIndicator) removeComponent(std::exchange(useIndicator, nullptr));
    renderer->flickering(false);
    renderer->setAnimation("openChest", false);
}

void Chest::onGameSerializationFinished(int token) {
    ActionableGameObject::onGameSerializationFinished(token);
    // Serialization may have set `opened` without the chest's looks following, so they are brought
    // up to date here.
    if (!destroyInTheNextTick && opened) open();
}
