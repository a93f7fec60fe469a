#pragma once

#include "core/Component.h"
#include "graphics/Box2DSprite.h"
#include "views/ViewNodes.h"

class Profile;

namespace Components {

/// Draws a body's polygons with a texture: something that a blast can cut, or a piece of it.
class DebrisRenderer : public RenderComponent {
public:
    /// With the profile's texture. Without a body given it draws the owner's, or else that of the owner's parent.
    DebrisRenderer(GameObject* owner, const Profile* profile, b2Body* body, int z);
    /// A piece that looks like what it was cut from.
    DebrisRenderer(GameObject* owner, b2Body* body, const DebrisRenderer* source);

    b2Body* getBody() const { return body; }
    Box2DSprite* getSprite() const { return sprite; }

    void update(float dt) override;
    void setVisible(bool visible) override;

private:
    b2Body* const body;
    OwnedNode<Box2DSprite> sprite;
};

}
