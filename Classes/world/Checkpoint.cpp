/*
 * Saves the game on the player's first touch and tells the view by message. The flag `activated`
 * blocks later touches, and is also what the view is set from once serialization has finished.
 */
#include "world/Checkpoint.h"

#include "core/LanguageManager.h"
#include "core/Sound.h"
#include "graphics/effects/Effects.h"
#include "level/LevelManager.h"
#include "views/world/CheckpointRenderer.h"
#include "world/TriggerBox.h"

Checkpoint::Checkpoint(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    Bind("attrib_activated", &activated);
    setMainBody(createTriggerBox(*profile, position, world));
    renderer = addComponent<Components::CheckpointRenderer>(this, profile);
}

void Checkpoint::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || activated || !touchesEnemyTarget(contact)) return;
    // Set before the save, which runs later, so that the saved state already counts this
    // checkpoint as used.
    activated = true;
    createMessage(translate("Check Point"));
    // After the step, whose other contacts may still kill the player or hand him a key.
    whenWorldUnlocked([] { LevelManager::getInstance()->saveGame(); });
    sendMessage(MESSAGE_ACTIVATE);
    playSound("sounds/UI/powerup/powerup.wav");
}

void Checkpoint::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    // Brings only the view into line with the flag: the text, the sound and the save are not
    // repeated.
    if (!destroyInTheNextTick) sendMessage(activated ? MESSAGE_ACTIVATE : MESSAGE_DEACTIVATE);
}
