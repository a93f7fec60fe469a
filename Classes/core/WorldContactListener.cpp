/*
 * Box2D calls the four callbacks, and dispatch passes each contact on to the owners of its two
 * fixtures. Added listeners come first, when at least one fixture has no owner. PreSolve has an
 * extra round before that: both owners may test the contact, and one that they disable goes no
 * further.
 */
#include "core/WorldContactListener.h"

#include "core/GameObject.h"
#include "physics/BodyQueue.h"

template <class Call>
void WorldContactListener::dispatch(b2Contact* contact, Call call) {
    // Disabling or destroying a body ends its contacts outside a step, where the world does not count as locked.
    const BodyQueue::Hold hold;
    GameObject* a = ownerOf(contact->GetFixtureA());
    GameObject* b = ownerOf(contact->GetFixtureB());
    if (!a || !b) {
        // An index stays usable if a call adds a listener and the vector moves its storage, where
        // an iterator would not.
        for (std::size_t i = 0; i < listeners.size(); ++i) call(*listeners[i]);
    }
    // Two fixtures of the same object touching each other give it one call, not two.
    if (b && b != a) call(*b);
    if (a) call(*a);
}

void WorldContactListener::BeginContact(b2Contact* contact) {
    dispatch(contact, [&](ContactCallbacksInterface& receiver) { receiver.BeginContact(contact); });
}

void WorldContactListener::EndContact(b2Contact* contact) {
    dispatch(contact, [&](ContactCallbacksInterface& receiver) { receiver.EndContact(contact); });
}

void WorldContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    GameObject* a = ownerOf(contact->GetFixtureA());
    GameObject* b = ownerOf(contact->GetFixtureB());
    if (a) a->testPreSolveContacts(contact, oldManifold);
    if (b && b != a) b->testPreSolveContacts(contact, oldManifold);
    // Box2D enables a contact again before each PreSolve, so the owners' tests have to disable it
    // anew in every step.
    if (!contact->IsEnabled()) return;
    dispatch(contact, [&](ContactCallbacksInterface& receiver) { receiver.PreSolve(contact, oldManifold); });
}

void WorldContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    dispatch(contact, [&](ContactCallbacksInterface& receiver) { receiver.PostSolve(contact, impulse); });
}

void WorldContactListener::addObject(ContactCallbacksInterface* listener) {
    // The list does not own the listener, which must be removed before it is destroyed. One added
    // twice is called twice and needs two removals.
    listeners.push_back(listener);
}

void WorldContactListener::removeObject(ContactCallbacksInterface* listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}
