/*
 * Reads the first world manifold point, which Box2D fills only when the manifold has points;
 * otherwise averages both body positions.
 */
#include "physics/Contacts.h"

b2Vec2 contactPoint(b2Contact* contact) {
    if (contact->GetManifold()->pointCount == 0) {
        return 0.5f *
               (contact->GetFixtureA()->GetBody()->GetPosition() + contact->GetFixtureB()->GetBody()->GetPosition());
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    return manifold.points[0];
}
