/*
 * Gives a key, night vision glasses and an oxygen helmet their bodies and looks, and leaves their
 * collection to Item.
 */
#include "player/items/Equipment.h"

#include "views/SpriteRenderer.h"

namespace {
constexpr int k_helmetZ = 3;  // level with the player
}

Key::Key(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world) {
    // A sensor reports contact without blocking anyone, and its radius comes from the profile. The
    // glasses and the helmet get solid circles of Item's fixed radius instead.
    createSensorBody(*profile);
    addComponent<Components::SpriteRenderer>(this, profile, 1)->setAnimation("keySpin", true);
}

NightVisionGlasses::NightVisionGlasses(const Profile* profile, const b2Vec2& position, bool serializable,
                                       b2World* world)
    : Item(profile, position, serializable, world) {
    createSolidBody();
}

OxygenHelmet::OxygenHelmet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world) {
    createSolidBody();
    addComponent<Components::SpriteRenderer>(this, profile, k_helmetZ);
}
