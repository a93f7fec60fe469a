/*
 * Builds a character that gravity and forces do not move, and that others pass through because its
 * one fixture is a sensor, then adds its sprite, portrait and emoticons.
 */
#include "enemies/NPC.h"

#include "core/PortraitComponent.h"
#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"
#include "views/overlays/EmoticonRenderer.h"

NPC::NPC(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const float radius = profile->getDefaultAttributeForKeyAsFloat("radius");
    // Lowers the centre by the tile edge and raises it by half the radius: y 3, edge 1 and radius
    // 0.5 give 2.25.
    const b2Vec2 centre(position.x, position.y - LevelGrid::s_tileEdge.height + radius / 2.0f);
    setMainBody(BodyBuilder(b2_kinematicBody, centre)
                    .fixedRotation()
                    .fixture(FixtureBuilder::circle(2.0f * radius).sensor().filter(FILTER_INTERACTIVE))
                    .build(world));

    renderer = addComponent<Components::SpriteRenderer>(this, profile, 1);
    addComponent<Components::PortraitComponent>(this, profile);
    addComponent<Components::EmoticonRenderer>(this);
}
