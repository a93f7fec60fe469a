/*
 * Draws a sprite stretched to the profile's size in one colour and fades its opacity towards
 * alphaTarget, frame by frame. The colour and the target are bound as attributes, so they can
 * change without setColor(); showColor() is what carries the fields to the sprite.
 */
#include "world/props/SecretPanel.h"

#include <algorithm>

#include "core/Profile.h"
#include "views/SpriteRenderer.h"

namespace {

constexpr int k_z = 5;  // in front of the foreground tiles

engine::Color4F parseColor(const std::string& text) {
    std::vector<float> numbers;
    Profile::parseVector(text, numbers);
    // Four numbers are required, though the fourth is not used: the opacity comes from
    // "activated".
    if (numbers.size() != 4) return {0.0f, 0.0f, 0.0f};
    return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace

SecretPanel::SecretPanel(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      renderer(addComponent<Components::SpriteRenderer>(this, profile, k_z)) {
    cullable = false;
    Bind("attrib_color0", &color.r);
    Bind("attrib_color1", &color.g);
    Bind("attrib_color2", &color.b);
    Bind("attrib_color3", &color.a);
    Bind("attrib_alphaTarget", &alphaTarget);

    renderer->setScaleX(renderer->getScaleX() * profile->getSize().x);
    renderer->setScaleY(renderer->getScaleY() * profile->getSize().y);
    engine::Color4F initial = parseColor(profile->getDefaultAttributeForKeyAsString("color"));
    initial.a = profile->getDefaultAttributeForKeyAsBool("activated") ? 1.0f : 0.0f;
    setColor(initial);
}

void SecretPanel::setColor(const engine::Color4F& value) {
    color = value;
    alphaTarget = value.a;
    showColor();
}

void SecretPanel::showColor() {
    renderer->setColor(color);
    renderer->setVisible(enable && color.a != 0.0f);
}

void SecretPanel::update(float dt) {
    GameObject::update(dt);
    if (!isActive() || color.a == alphaTarget) return;
    // The step is at most dt, so a full fade takes a second and lands exactly on the target, which
    // the equality test above relies on. From 0.95 towards 1 with a dt of 0.1, the range is 0.85
    // to 1.05 and the result 1.
    color.a = std::clamp(alphaTarget, color.a - dt, color.a + dt);
    showColor();
}

void SecretPanel::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    if (!destroyInTheNextTick) showColor();
}
