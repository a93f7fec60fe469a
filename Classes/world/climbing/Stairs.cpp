/*
 * Gives a static body a sensor to climb in and a solid edge along its top. The vertical button
 * starts the climb and the end of contact stops it; in between, the climbing flag makes the
 * pre-solve hook open the edge for the player.
 */
#include "world/climbing/Stairs.h"

#include "core/InputManager.h"
#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/world/TiledSpriteRenderer.h"

namespace {
constexpr int k_z = -1;
constexpr float k_triggerOverhang = 1.01f;  // it reaches just above the top edge
}

Stairs::Stairs(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world) {
    const b2Vec2 half = 0.5f * profile->getSize();
    setMainBody(BodyBuilder(b2_staticBody, position).build(world));
    // Half as wide as the edge: a profile 2 wide gives a trigger 1 wide, in the middle.
    trigger = FixtureBuilder::box(half.x / 2, k_triggerOverhang * half.y).sensor().addTo(mainBody);
    FixtureBuilder::edge({-half.x, half.y}, half).addTo(mainBody);
    if (!profile->getSprite().empty()) addComponent<Components::TiledSpriteRenderer>(this, profile, k_z);
}

bool Stairs::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    // Rising with the button still down means that he has jumped; taking him back at once would
    // undo the jump.
    const bool jumpingOff = pressed && actuator->getLinearVelocity().y > 0.0f;
    if (button == ACTUATOR_BUTTON_VERTICAL && starts && !jumpingOff) {
        actuator->sendMessage(MESSAGE_CLIMB_STAIRS, this);
        climbing = true;
    }
    return ActionableGameObject::action(actuator, button, starts);
}

void Stairs::EndContact(b2Contact* contact) {
    ActionableGameObject::EndContact(contact);
    Character* player = touches<Character>(contact);
    // Also while inactive: being disabled ends the contact, and would leave him climbing the air.
    if (pressed || !player) return;
    player->sendMessage(MESSAGE_LEAVE_STAIRS, this, player);
    climbing = false;
}

void Stairs::testPreSolveContacts(b2Contact* contact, const b2Manifold*) {
    const Character* player = touches<Character>(contact);
    if (!isActive() || !isSolid(contact) || !player) return;
    const bool holdingDown = InputManager::getInstance()->getYJoystickInput() < 0.0f;
    // Box2D disables a contact for the current step only, so this is decided anew each time.
    // Otherwise the edge carries him.
    if (climbing || holdingDown || player->getLinearVelocity().y > 0.0f) contact->SetEnabled(false);
}
