/*
 * Scales the sprite by level and, on destruction, replaces the slime with smaller ones built from
 * an altered profile. The children carry a lower level in that profile, so they split in turn
 * until level 1 ends the chain.
 */
#include "enemies/jumpers/Slime.h"

#include <cmath>

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "engine/scene/Sprite.h"
#include "scripting/ScriptComponent.h"
#include "views/enemies/WalkerRenderers.h"
#include "views/overlays/LifeRenderer.h"

namespace {
constexpr int k_minSplittingLevel = 2;
constexpr float k_childShare = 0.5f;  // of the parent's radius and life
const b2Vec2 k_childVelocities[] = {{5.0f, 5.0f}, {-5.0f, 5.0f}};
}  // namespace

Slime::Slime(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : JumperEnemy(profile, position, serializable, world) {
    engine::Sprite* sprite = getComponent<Components::JumperEnemyRenderer>()->sprite;
    // ldexp multiplies the scale by two to the power of level - 1: a scale of 0.5 becomes 2 at
    // level 3.
    sprite->setScale(std::ldexp(sprite->getScale(), level - 1));
    if (level < k_minSplittingLevel) return;
    const engine::Size size = sprite->getContentSize();
    addComponent<Components::LifeRenderer>(this, sprite, b2Vec2(size.width / 2.0f, size.height));
}

void Slime::onDestroyed() {
    JumperEnemy::onDestroyed();
    if (level >= k_minSplittingLevel) split();
}

void Slime::split() {
    Profile childProfile = *Profile::profileWithName(profileName + ".plist");
    // A level 3 slime with radius 0.8 and maxLife 100 leaves two of level 2 with radius 0.4 and hp
    // 50.
    childProfile.setDefaultAttributeForKeyAsInt("level", level - 1);
    childProfile.setDefaultAttributeForKeyAsFloat("radius", radius * k_childShare);
    childProfile.setDefaultAttributeForKeyAsFloat("hp", maxLife * k_childShare);
    // A profile named blob at level 3 yields bloblvl2Child0 and bloblvl2Child1.
    const std::string baseName =
        childProfile.getDefaultAttributeForKeyAsString("name") + "lvl" + std::to_string(level - 1) + "Child";
    const auto* script = getComponent<Components::ScriptComponent>();

    int index = 0;
    for (const b2Vec2& velocity : k_childVelocities) {
        childProfile.setDefaultAttributeForKeyAsString("name", baseName + std::to_string(index++));
        GameObject* child = GameObjectManager::getInstance()->createObject(&childProfile, getWorldPos(), true);
        if (!child) continue;
        child->addLinearVelocity(velocity);
        if (script) child->addScript(script->scriptName);
    }
}
