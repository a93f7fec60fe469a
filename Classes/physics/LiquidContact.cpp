/*
 * Looks up the callbacks that the system holds for the drop's index and forwards the touch; a drop
 * without callbacks is passed over.
 */
#include "physics/LiquidContact.h"

#include "physics/LiquidSystem.h"

void LiquidContactListener::BeginLiquidContact(LiquidSystem* system, LiquidContact* contact) {
    if (auto* callbacks = system->getCallbacks(contact->index)) callbacks->BeginParticleContact(system, contact);
}

void LiquidContactListener::EndLiquidContact(b2Fixture* fixture, LiquidSystem* system, int index) {
    if (auto* callbacks = system->getCallbacks(index)) callbacks->EndParticleContact(fixture, system, index);
}
