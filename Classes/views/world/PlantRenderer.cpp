/*
 * Shows a plant whose swaying is left to a shader, while messages play its bending animations on
 * the same sprite. The position is set once, at construction.
 */
#include "views/world/PlantRenderer.h"

#include "core/GameObject.h"
#include "core/Profile.h"
#include "core/Units.h"

namespace {
constexpr int k_z = 4;
// The shader moves a corner as far as its alpha says.
constexpr engine::Color4 k_rooted{255, 255, 255, 0};
constexpr engine::Color4 k_swaying{255, 255, 255, 255};
}  // namespace

namespace Components {

PlantRenderer::PlantRenderer(GameObject* plant, const Profile* profile)
    : NodeRenderer(plant, addToLevel(createPixelSprite(profile->getSprite(), profile->getSpriteScale()), k_z)) {
    const std::vector<std::string>& animations = profile->getAnimations();
    if (!animations.empty()) bendRight = animations.front();
    // With a single animation bendLeft stays empty, and the plant ignores MESSAGE_BEND_LEFT. Of
    // three, the middle one is not used.
    if (animations.size() > 1) bendLeft = animations.back();

    root->setPosition(toPixels(plant->getWorldPos()));
    root->setMaterial(engine::Material::shared(engine::programs::get("PlantProgram", "grass.fs", "grass.vs")));
    // The colours carry weights for the shader: the first two corners have alpha 0 and stay put,
    // the other two take the full movement.
    root->setCornerColors({k_rooted, k_rooted, k_swaying, k_swaying});
}

void PlantRenderer::receiveMessage(int id, const MessageArgs& args) {
    Component::receiveMessage(id, args);
    if (id == MESSAGE_PUSH) bend(bendRight);
    if (id == MESSAGE_BEND_LEFT) bend(bendLeft);
}

void PlantRenderer::bend(const std::string& animation) {
    if (enabled && !animation.empty()) playAnimation(root, animation, false);
}

}  // namespace Components
