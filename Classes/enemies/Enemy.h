#pragma once

#include <string>

#include "ai/FSMComponent.h"
#include "core/GameObject.h"

class Ammo;
class Character;

/// The player, when he is on foot and neither dead nor reeling from a hit: whom animals will chase. Else null.
Character* getChasablePlayer();

/// Base of the enemies that break apart when they are destroyed, with the moves that many of them share.
class Enemy : public GameObject {
public:
    Enemy(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void onDestroyed() override;

    /// The name of its state machine's present state; empty without a machine.
    std::string getStateName() const;

    float distanceSquaredTo(const GameObject& other) const;
    /// Turns toward the enemies' target, if there is one.
    void faceTarget();
    /// Turns the way it is moving, unless it barely moves.
    void faceMotion();
    /// Fires one pooled projectile the way it faces, a little off level, with a muzzle flash.
    void fireRifle(const std::string& projectileName);

protected:
    template <class Machine, class Actor>
    void addStateMachine(Actor* self) {
        stateMachine = &addComponent<Machine>(self)->root;
    }
    /// Faces left when the profile's "flipped" is not 0.
    void readFacing(const Profile* profile);

    /// A free projectile of that name, set to pass through enemies. Null when all are in flight.
    static Ammo* takeProjectile(const std::string& projectileName);
    /// The muzzle flash and the "shoot" sound of a cannon.
    void showCannonFire() const;
    /// Deals its damage when the other side of the contact is the enemies' target.
    void hurtTouchedTarget(b2Contact* contact);
    /// Sets off an explosion that hurts and pushes whatever is near.
    static void blast(const b2Vec2& centre);

    /// It goes up in flames, with its "explosion" sound, instead of just falling to pieces.
    bool explodesWhenDestroyed = false;
    FSMachine::StateBase* stateMachine = nullptr;
};
