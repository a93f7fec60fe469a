#pragma once

#include "ai/FSMComponent.h"
#include "core/GameObject.h"
#include "engine/base/Matrix.h"
#include "graphics/Rgb.h"

class LightGameObject;
namespace Components {
class LightLensFlareRenderer;
}

enum LightGameObjectType {
    LightTypeNormal,     // steady; fades in and out when switched
    LightTypeFlashing,   // flickers
    LightTypePulse,      // swells and ebbs
    LightTypeExplosion,  // one flash, after which it removes itself
};

namespace FSMachine {

/// On or off, as the switching messages say.
class LightFSM : public State<LightGameObject> {
public:
    LightFSM(LightGameObject* light, bool activated);
    void setOn(bool on);
};

}

namespace Components {
using LightFSMComponent = FSMComponent<FSMachine::LightFSM>;
}

/// Base of the objects that light the level. They have no body, and the shadow engine draws them.
class LightGameObject : public GameObject {
public:
    LightGameObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~LightGameObject() override;

    /// The box in which bodies can shadow it.
    virtual b2AABB getAABB() const = 0;
    /// Appends its quad to the open light batch.
    virtual void renderLight(GLESRenderer* renderer) = 0;
    /// Whether it can reach the light map, to which the matrix takes level pixels.
    virtual bool checkVisibility(const engine::Mat4& matrix) const = 0;
    virtual bool shinesToward(const b2Vec2& /*point*/) const { return true; }

    void update(float dt) override;
    void onGameSerializationFinished(int token) override;
    /// Only its state machine switches a light.
    void turnOn(bool) override {}
    void turningOn(float dt);
    void turningOff(float dt);

    bool isLit() const { return lightActive && isActive(); }
    void setType(LightGameObjectType value, bool /*force*/ = false) { type = value; }
    void setColor(float r, float g, float b, float newBrightness);
    /// From 5 metres up the light has a lens flare.
    void resize(float metres);
    void activeLensFlare(bool on);

    float size = 0.0f;  // its reach in metres; change it with resize
    LightGameObjectType type = LightTypeNormal;
    Rgb color;
    float minBrightness;
    float maxBrightness;
    float brightness;
    float targetBrightness;
    float frequency;             // a pulse takes pi times this many seconds
    float flashDuration = 1.0f;  // seconds that a LightTypeExplosion lives
    bool lightActive;            // it gives light, if only while fading out
    bool updateLight;            // it has finished switching on

protected:
    /// The corners go round from the one at the light texture's top left.
    void renderQuad(GLESRenderer* renderer, const std::array<b2Vec2, 4>& corners) const;

private:
    Components::LightFSMComponent* fsmComponent = nullptr;
    Components::LightLensFlareRenderer* lensFlare = nullptr;
};
