/*
 * Shows a held gun, its muzzle flash and the copy that flies off when it is thrown away. The flash
 * is a sprite of its own, moved along with the gun in each update and hidden until shoot plays it;
 * when it is null, both skip it. Enabling the object only notes that the gun should appear, and
 * preFixedUpdate then shows it.
 */
#include "views/items/WeaponRenderer.h"

#include "core/GameObject.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace act = engine::act;

namespace {
constexpr int k_muzzleZ = 3;
constexpr engine::Vec2 k_muzzleOffset{30.0f, 2.0f};  // pixels ahead and up
constexpr engine::Vec2 k_throw{-100.0f, -200.0f};    // likewise, times the content scale
constexpr float k_throwHeight = 100.0f;
constexpr float k_throwSeconds = 1.0f;
constexpr float k_halfTurnSeconds = 0.25f;

engine::Sprite* createAtScaleOf(const engine::Sprite* model, engine::SpriteFrame* frame, int z) {
    engine::Sprite* created = addToLevel(engine::Sprite::createWithFrame(frame), z);
    created->setScale(model->getScale());
    return created;
}
}

namespace Components {

WeaponRenderer::WeaponRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, 1) {
    followRotation = false;
    const std::vector<std::string>& names = profile->getAnimations();
    if (!names.empty()) setAnimation(names[0], true);
    if (names.size() > 1) muzzleAnimation = engine::animations::get(names[1]);
    // An animation without frames counts as none, because the flash is created from the first
    // frame.
    if (!muzzleAnimation || muzzleAnimation->getFrames().empty()) return;
    muzzle = createAtScaleOf(sprite, muzzleAnimation->getFrames().front(), k_muzzleZ);
    muzzle->setVisible(false);
}

// A gun that was put away has not followed its holder, so it waits for the next step to bring it back to him.
void WeaponRenderer::onObjSetEnable(bool state) {
    // Disabling also cancels a show that is still waiting, and hides at once.
    pendingShow = state && enabled;
    if (!pendingShow) setVisible(false);
}

void WeaponRenderer::preFixedUpdate(float) {
    if (std::exchange(pendingShow, false)) setVisible(true);
}

void WeaponRenderer::update(float dt) {
    ExploitableRenderComponent::update(dt);
    if (!muzzle) return;
    // Only x is mirrored: with a facing of -1 the flash lies 30 pixels to the left, still 2 above.
    muzzle->setPosition(sprite->getPosition() + engine::Vec2{owner->getFacing() * k_muzzleOffset.x, k_muzzleOffset.y});
    muzzle->setFlippedX(owner->flipped);
}

void WeaponRenderer::shoot() {
    if (!muzzle) return;
    // A shot during the flash starts it over, so that two sequences never compete for the sprite.
    muzzle->stopAllActions();
    muzzle->runAction(act::sequence({act::show(), act::animate(muzzleAnimation), act::hide()}));
}

// The copy lives in the level and removes itself, so the flight does not depend on what happens to
// the gun meanwhile.
void WeaponRenderer::throwUnusedWeapon() {
    engine::Sprite* copy = createAtScaleOf(sprite, sprite->getFrame(), sprite->getLocalZOrder());
    copy->setPosition(sprite->getPosition());
    copy->setRotation(sprite->getRotation());
    // The holder's facing decides the side, and the negative x throws the gun behind him: facing 1
    // at a content scale of 2 gives a jump by -200, -400.
    const float facing = owner->parent ? owner->parent->getFacing() : 1.0f;
    const float scale = engine::contentScale();
    const engine::Vec2 distance = engine::Vec2{facing * k_throw.x, k_throw.y} * scale;
    // Two full turns in the one second of flight. The spin is endless and ends only when the other
    // action removes the copy.
    copy->runAction(act::forever(act::rotateBy(k_halfTurnSeconds, 180.0f)));
    copy->runAction(
        act::sequence({act::jumpBy(k_throwSeconds, distance, k_throwHeight * scale, 1), act::removeSelf()}));
}

}
