#pragma once

#include <vector>

#include "core/ActionableGameObject.h"
#include "core/CollisionFilters.h"
#include "graphics/lighting/Box2dShadowEngine.h"

class Item;
class JetPack;

namespace Components {
class CharacterRenderer;
class Inventory;
}

/// The player: his body, the moves that his state machine calls on, his life and breath, and what he carries.
class Character : public ActuatorGameObject {
public:
    static constexpr float k_maxGroundSpeed = 7.0f;  // metres a second
    static constexpr float k_pushShare = 0.25f;      // of the running speed, for a loose body that he leans on

    Character(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void preFixedUpdate(float dt) override;
    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    b2Fixture* getMainFixture() const override { return mainFixture; }
    bool isTeleportable() const override { return true; }
    bool isDetectable() const override;
    bool hitFloor() const override { return onFloor; }
    void onTargetReached() override;
    void onBlocked() override { onTargetReached(); }

    // Moves, each for one step. Directions are the stick's, from -1 to 1.
    float getHorizontalSpeed() const { return k_maxGroundSpeed; }
    void runWithSpeed(float targetSpeed);
    void runWithDir(float direction);
    void runAirborneWithDir(float direction);
    void stopAirborne();
    void runSwimmingWithDir(float dx, float dy);
    void runStairsWithDir(float dx, float dy);
    void slideWall();
    void jump(float strength);
    void doubleJump(float strength);
    void jumpFromWall(float strength);
    void jumpWithVelocity(const b2Vec2& velocity);
    void superJumpWithImpulse(const b2Vec2& velocity);
    void resetJumps();
    void setStaticFeetFriction();
    void setDynamicFeetFriction();
    /// He touches a wall and pushes towards it.
    bool canClimb() const;
    void useStairs(bool on);
    bool isUsingStairs() const { return usingStairs; }

    void onEnterFluid(Fluid* entered) override;
    void onExitFluid(Fluid* left) override;
    void underwater(Fluid* around) override;

    bool hurt(float amount, GameObject* attacker) override;
    /// In god mode he refuses every hit and passes through enemies.
    void setGodMode(bool on);
    /// Puts him at the position, with a view again if he had shattered. Life and flags stay as they are.
    void respawn(const b2Vec2& position);

    /// Takes the item and uses it or, with `equipped` false, puts a held one out of use.
    void equip(Item* item, bool equipped, const b2Vec2& offset);
    /// Takes the item away and deletes it.
    void removeEquipement(Item* item);
    Item* getEquipement(std::string_view itemName) const;
    bool hasEquipement(const Item* item) const;
    std::vector<Item*> getInventory() const;
    std::vector<Item*> getWeapons() const;

    /// The item, and whether it is now in use.
    static inline Events::Event<void, Item*, bool> s_onPlayerEquip;

    const float halfHeight;  ///< of the standing box; all his shapes scale with it
    b2Fixture* feetFixture = nullptr;
    b2Fixture* sensorFixture = nullptr;
    b2Fixture* mainFixture = nullptr;
    Components::Inventory* inventory = nullptr;
    engine::Weak<Components::CharacterRenderer> renderer;  ///< null once he has shattered
    engine::Weak<JetPack> jetPack;

    // What he touched in the current step.
    bool onFloor = false;
    bool touchingWall = false;
    b2Body* wallBody = nullptr;
    b2Vec2 wallNormal{0.0f, 0.0f};  ///< of the last wall, towards him

    int maxJumps = 2;
    int jumps = 0;  ///< since he last had a hold on something
    bool jumpReleased = false;

    bool godMode = false;
    bool detectable = true;
    Box2dShadowEngine::VISIBILITY_LEVELS visibility = Box2dShadowEngine::FULLY_VISIBLE;

    bool inFluid = false;
    bool underFluidSurface = false;
    engine::Weak<Fluid> fluid;
    float oxygen = 1.0f;

    const std::string jumpSound;
    const std::string landSound;

private:
    void createBody(const b2Vec2& position);
    void createFixtures();
    CollisionFilter getBodyFilter() const;
    /// A contact of his feet with something below them, which holds him up.
    bool carriesHim(b2Contact* contact) const;
    bool isUnderFeet(b2Contact* contact) const;
    bool standsOnSomething() const;
    void meetAtPushingPace();
    void forgetDestroyedWall();
    void push(const b2Vec2& impulse);
    void updateVisibility();
    void die();

    bool usingStairs = false;
    bool rebuildFixtures = false;
};
