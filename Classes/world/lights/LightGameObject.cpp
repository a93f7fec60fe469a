/*
 * Switches lights, works out their brightness and draws their quads. A small state machine turns
 * messages into On and Off, and its states call turningOn or turningOff as they update, which do
 * the fading. update adds the swell, flicker or flash of the light's type. Both sides write
 * brightness, and for a pulse updateLight says whose turn it is.
 */
#include "world/lights/LightGameObject.h"

#include <algorithm>

#include "core/Profile.h"
#include "engine/base/Random.h"
#include "graphics/GLESRenderer.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "views/LightLensFlareRenderer.h"

namespace {

constexpr float k_lensFlareSize = 5.0f;
constexpr float k_dimmestFlash = 0.3f;
constexpr int k_framesPerFlicker = 30;  // on average
constexpr const char* k_stateOn = "STATE_LIGHT_ON";
constexpr const char* k_stateOff = "STATE_LIGHT_OFF";

// A name that is not recognised gives a steady light.
LightGameObjectType parseLightType(std::string_view name) {
    if (name == "LightTypeFlashing") return LightTypeFlashing;
    if (name == "LightTypePulse") return LightTypePulse;
    return name == "LightTypeExplosion" ? LightTypeExplosion : LightTypeNormal;
}

}

namespace FSMachine {
namespace {

struct StateLightOn : State<LightGameObject> {
    using State::State;
    void onUpdateFunc() override { owner->turningOn(lastUpdateStep); }
};

struct StateLightOff : State<LightGameObject> {
    using State::State;
    void onUpdateFunc() override { owner->turningOff(lastUpdateStep); }
};

}

LightFSM::LightFSM(LightGameObject* light, bool activated) : State("STATE_LIGHT_FSM", light) {
    StateBase* on = addState<StateLightOn>(k_stateOn);
    StateBase* off = addState<StateLightOff>(k_stateOff);
    on->addMessageTransitions({{MESSAGE_TURN_OFF, off}, {MESSAGE_TOGGLE, off}});
    off->addMessageTransitions({{MESSAGE_TURN_ON, on}, {MESSAGE_TOGGLE, on}});
    start(activated ? on : off);
}

void LightFSM::setOn(bool on) {
    StateBase* target = getState(on ? k_stateOn : k_stateOff);
    // Skipping the current state keeps it from being entered again.
    if (!target->isCurrent()) changeState(target);
}

}

LightGameObject::LightGameObject(const Profile* profile, const b2Vec2& position, bool isSerializable, b2World* inWorld)
    : GameObject(profile, position, isSerializable, inWorld),
      type(parseLightType(profile->getDefaultAttributeForKeyAsString("lightType"))),
      minBrightness(profile->getDefaultAttributeForKeyAsFloat("minBrightness")),
      maxBrightness(profile->getDefaultAttributeForKeyAsFloat("maxBrightness")),
      brightness(maxBrightness),
      targetBrightness(maxBrightness),
      frequency(profile->getDefaultAttributeForKeyAsFloat("frequency")),
      lightActive(profile->getDefaultAttributeForKeyAsBool("activated")),
      updateLight(lightActive) {
    Bind("attrib_lightActive", &lightActive);
    Bind("attrib_updateLight", &updateLight);
    Bind("attrib_brightness", &brightness);

    std::vector<float> numbers;
    Profile::parseVector(profile->getDefaultAttributeForKeyAsString("color"), numbers);
    // Exactly four numbers are needed, though the fourth is not used; otherwise the default colour
    // stays.
    if (numbers.size() == 4) color = {numbers[0], numbers[1], numbers[2]};
    resize(std::max(profile->getDefaultAttributeForKeyAsFloat("width"),
                    profile->getDefaultAttributeForKeyAsFloat("height")));
    setLocalPos(position, true);
    fsmComponent = addComponent<Components::LightFSMComponent>(this, lightActive);
}

LightGameObject::~LightGameObject() {
    if (Box2dShadowEngine* shadows = Box2dShadowEngine::findInstance()) shadows->removeLight(this);
}

void LightGameObject::update(float /*dt*/) {
    if (!isActive()) return;
    // A pulse rests while it is switched, or it would undo each step of the fade.
    if (type == LightTypePulse && lightActive && updateLight) {
        // Frequency 0 would divide by zero, so it means constant maxBrightness. With frequency 2
        // the light swells from minBrightness to maxBrightness and back in about 6.3 s.
        const float swell = frequency == 0.0f ? 1.0f : std::abs(std::sin(time / frequency));
        brightness = std::lerp(minBrightness, maxBrightness, swell);
    } else if (type == LightTypeExplosion) {
        brightness = engine::random::range(k_dimmestFlash, 1.0f);
        if (time >= flashDuration) destroyInTheNextTick = true;
    } else if (type == LightTypeFlashing) {
        // A dip lasts one frame, as the next goes back to maxBrightness unless it dips too.
        const bool dips = engine::random::below(k_framesPerFlicker) == 0;
        brightness = dips ? engine::random::range(minBrightness, maxBrightness) : maxBrightness;
    }
}

// The On state calls this repeatedly, and once updateLight is set there is nothing left to do.
// Brightness rises by 1 a second, so a goal of 0.8 is reached from 0 in 0.8 s. A flashing light
// skips the fade.
void LightGameObject::turningOn(float dt) {
    lightActive = true;
    if (updateLight || type == LightTypeExplosion) return;
    if (type != LightTypeFlashing) {
        // A pulse fades only to minBrightness, where its swell begins once time is set to 0, so
        // the handover shows no jump.
        const float goal = type == LightTypePulse ? minBrightness : targetBrightness;
        brightness = std::min(brightness + dt, goal);
        if (brightness < goal) return;
    }
    updateLight = true;
    if (type != LightTypeNormal) time = 0.0f;
}

// A steady or pulsing light loses 1 a second and keeps lightActive until nothing is left, so isLit
// can still hold during the fade. Clearing updateLight stops the pulse and makes the next
// switch-on fade in again. A flashing light goes out at once.
void LightGameObject::turningOff(float dt) {
    if (type == LightTypeExplosion) {
        destroyInTheNextTick = true;
    } else if (type == LightTypeFlashing) {
        lightActive = updateLight = false;
    } else {
        updateLight = false;
        brightness = std::max(brightness - dt, 0.0f);
        // The max above ends on exactly 0, so an exact comparison works.
        if (brightness == 0.0f) lightActive = false;
    }
}

void LightGameObject::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    if (destroyInTheNextTick || token != serializationToken) return;
    setColor(color.r, color.g, color.b, brightness);
    // The constructor started the machine from the profile, but loading may since have given
    // lightActive another value.
    fsmComponent->root.setOn(lightActive);
}

void LightGameObject::setColor(float r, float g, float b, float newBrightness) {
    color = {r, g, b};
    brightness = newBrightness;
    if (lensFlare) lensFlare->setColor(r, g, b);
}

void LightGameObject::resize(float metres) {
    size = metres;
    if (size >= k_lensFlareSize) {
        if (!lensFlare) lensFlare = addComponent<Components::LightLensFlareRenderer>(this);
    } else if (lensFlare) {
        // The member is cleared before the component is removed, so later calls find no flare.
        removeComponent(std::exchange(lensFlare, nullptr));
    }
}

void LightGameObject::activeLensFlare(bool on) {
    if (lensFlare && lensFlare->isEnable() != on) lensFlare->setEnable(on);
}

void LightGameObject::renderQuad(GLESRenderer* renderer, const std::array<b2Vec2, 4>& corners) const {
    if (!isActive()) return;
    const b2Vec2 texCoords[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    std::array<b2Color4f, 4> colors;
    colors.fill(color.withAlpha(brightness));
    renderer->DrawTexturedPolygonEfficient(corners.data(), corners.size(), texCoords, colors.data());
}
