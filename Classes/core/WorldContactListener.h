#pragma once

#include "core/ContactCallbacksInterface.h"

#include "physics/LiquidContact.h"

#include <vector>

/// Hands each contact of the physics world to the objects that own its two bodies.
class WorldContactListener : public LiquidContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    /// An added listener hears the contacts in which level geometry takes part.
    void addObject(ContactCallbacksInterface* listener);
    void removeObject(ContactCallbacksInterface* listener);

private:
    template <class Call>
    void dispatch(b2Contact* contact, Call call);

    std::vector<ContactCallbacksInterface*> listeners;
};
