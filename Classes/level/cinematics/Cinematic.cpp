#include "level/cinematics/Cinematic.h"

#include "core/Sound.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "graphics/effects/BarrelEffect.h"
#include "graphics/effects/CRTEffect.h"
#include "level/cinematics/CinematicManager.h"

using namespace engine;

namespace {

constexpr BarrelEffect::GridSize k_grid{32, 24};
constexpr int k_monitorZ = 100;
constexpr Vec2 k_bob{0.0f, 10.0f};
constexpr float k_bobSeconds = 1.0f;
constexpr float k_bobEase = 3.0f;

std::string soundtrackFile(const std::string& name) {
    return "cutscenes/" + name + ".mp3";
}

std::string pictureFile(const std::string& name) {
    return "cutscenes/" + name + ".png";
}

}

void Cinematic::prefetch(const Contents& contents) {
    CRTEffect::prefetch();
    for (const std::string& picture : contents.pictures) textures::prefetch(pictureFile(picture));
    for (const std::string& particles : contents.particles) ParticleEmitter::preload(particles);
}

Cinematic::Cinematic()
    : ColorLayer(k_toBlack),
      screen(stage().getVisibleSize()),
      gridNode(GridNode::create()),
      manager(CinematicManager::getInstance()) {
    setCascadeOpacity(true);
    gridNode->setCascadeOpacity(true);
    gridNode->setPosition(stage().getVisibleCenter());
    gridNode->runAction(BarrelEffect::create(0.0f, k_grid, stage().getVisibleCenter(), screen.center()));
    addChild(gridNode, 0);
    addChild(CRTEffect::create(), k_monitorZ);
}

Cinematic::~Cinematic() {
    if (manager) manager->stopCinematic(this);
}

void Cinematic::play(const std::string& soundtrack, const std::vector<Shot>& shots, Ending ending) {
    std::vector<Action*> steps{act::call([soundtrack] { playSound(soundtrackFile(soundtrack)); })};
    for (const Shot& shot : shots) {
        steps.push_back(act::call([this, build = shot.build] {
            gridNode->removeAllChildren();
            build();
        }));
        steps.push_back(act::fadeIn(k_fadeSeconds));
        steps.push_back(act::delay(shot.holdSeconds));
    }
    if (ending == Ending::fadeOut) steps.push_back(act::fadeOut(k_fadeSeconds));
    steps.push_back(act::removeSelf());
    runAction(act::sequence(steps));
}

Sprite* Cinematic::createPicture(const std::string& name) {
    Sprite* picture = Sprite::create(pictureFile(name));
    picture->getTexture()->setFilter(Filter::Nearest);
    return picture;
}

Sprite* Cinematic::addPicture(const std::string& name, int z) {
    Sprite* picture = createPicture(name);
    gridNode->addChild(picture, z);
    return picture;
}

float Cinematic::scaleForHeight(const Node* node, float fraction) const {
    return fraction * screen.height / node->getContentSize().height;
}

Sprite* Cinematic::addQuarterHeightPicture(const std::string& name, int z) {
    Sprite* picture = addPicture(name, z);
    picture->setScale(scaleForHeight(picture, 0.25f));
    return picture;
}

void Cinematic::addOverlay(Color4 color, int z, float waitSeconds, float fadeSeconds) {
    // As large as the window, since the barrel pulls some of what lies off screen into view.
    ColorLayer* overlay = ColorLayer::create(color);
    overlay->setPosition(-overlay->getContentSize().center());
    overlay->runAction(act::sequence({act::delay(waitSeconds), act::fadeIn(fadeSeconds)}));
    gridNode->addChild(overlay, z);
}

Action* Cinematic::animate(const std::string& name, int first, int last, float secondsPerPicture) {
    auto* animation = make<Animation>(secondsPerPicture);
    for (int number = first; number <= last; ++number) {
        animation->addFrame(createPicture(name + std::to_string(number))->getFrame());
    }
    return act::animate(animation);
}

Action* Cinematic::bobbing() {
    const auto glide = [](Vec2 distance) { return act::easeInOut(act::moveBy(k_bobSeconds, distance), k_bobEase); };
    return act::forever(act::sequence({glide(k_bob), glide(-k_bob)}));
}

void Cinematic::runForeverAfter(Node* node, float waitSeconds, Action* action) {
    const Ref<Action> endless = act::forever(action);
    node->runAction(act::sequence({act::delay(waitSeconds), act::call([node, endless] { node->runAction(endless); })}));
}
