/*
 * Extends a teleporter with looks that follow its link: the public overrides that change state
 * keep the renderer and the light in step with it.
 */
#pragma once

#include "world/portals/Teleporter.h"

class LightGameObject;
namespace Components {
class PortalRenderer;
}

/// A teleporter that whirls and glows while it leads somewhere.
class Portal : public Teleporter {
public:
    Portal(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void setEnable(bool value) override;
    void addLinkedObject(GameObject* object) override;
    void removeLinkedObject(GameObject* object) override;
    bool obstructPathfinding() const override { return true; }

private:
    void onTeleport(GameObject* object) override;
    void createLight();
    void showLinkState();

    Components::PortalRenderer* renderer;
    // Null when no light could be created, so it is checked before use.
    engine::Weak<LightGameObject> light;
};
