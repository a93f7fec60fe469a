#pragma once

class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

/// Receives the contacts of the physics world. Bodies must not be made, moved or destroyed here: see BodyQueue.
class ContactCallbacksInterface {
public:
    virtual void BeginContact(b2Contact* contact) = 0;
    virtual void EndContact(b2Contact* contact) = 0;

    /// The place to disable a contact for this step. PreSolve follows only if neither object did.
    virtual void testPreSolveContacts(b2Contact* contact, const b2Manifold* oldManifold) = 0;
    virtual void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) = 0;
    virtual void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) = 0;

protected:
    ~ContactCallbacksInterface() = default;
};
