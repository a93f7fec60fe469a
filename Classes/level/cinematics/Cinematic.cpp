/*
 * Runs a cinematic as one long sequence of actions on a colour layer. The constructor lays a bent
 * grid under a monitor effect, and play() then queues the soundtrack, the shots and the layer's
 * own removal. Each shot empties the grid and calls its builder, which fills it through the
 * helpers below. Destroying the layer is what tells the manager to return to the level, so a
 * normal end and an early one take the same path.
 */
#include "level/cinematics/Cinematic.h"

#include "core/LanguageManager.h"
#include "core/Sound.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Specimens.h"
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
constexpr float k_captionWidth = 0.8f;  // of the screen

std::string soundtrackFile(const std::string& name) {
    return "cutscenes/" + name + ".mp3";
}

std::string pictureFile(const std::string& name) {
    return "cutscenes/" + name + ".png";
}

}

// The contents must outlive this call, because the registered scene keeps a reference to them and
// is identified by their address.
void Cinematic::prefetch(const Contents& contents) {
    CRTEffect::prefetch();
    for (const std::string& picture : contents.pictures) textures::prefetch(pictureFile(picture));
    for (const std::string& particles : contents.particles) ParticleEmitter::preload(particles);
    specimens::addScene(&contents, [&contents] { return createSpecimen(contents); });
}

// Opacity has to cascade through both the layer and the grid, so that a fade of the layer reaches
// the pictures inside the grid. The barrel effect has a duration of 0, so the bend is there from
// the start.
void Cinematic::buildMonitor(ColorLayer* layer, GridNode* grid) {
    layer->setCascadeOpacity(true);
    grid->setCascadeOpacity(true);
    grid->setPosition(stage().getVisibleCenter());
    grid->runAction(BarrelEffect::create(0.0f, k_grid, stage().getVisibleCenter(), stage().getVisibleSize().center()));
    layer->addChild(grid, 0);
    layer->addChild(CRTEffect::create(), k_monitorZ);
}

Node* Cinematic::createSpecimen(const Contents& contents) {
    // Opaque, since a wholly transparent colour layer is not drawn at all.
    constexpr Color4 k_seen{0, 0, 0, 255};
    ColorLayer* layer = ColorLayer::create(k_seen);
    GridNode* grid = GridNode::create();
    buildMonitor(layer, grid);
    for (const std::string& picture : contents.pictures) grid->addChild(createPicture(picture));
    for (const std::string& particles : contents.particles) {
        // For particles, the texture is shown as a plain sprite instead of running an emitter.
        // Settings that name no texture add nothing.
        const std::string& picture = EmitterSettings::load(particles).texture;
        if (!picture.empty()) grid->addChild(Sprite::create(textures::get(picture)));
    }
    grid->addChild(ColorLayer::create(k_seen));
    for (const std::string& caption : contents.captions) grid->addChild(createCaption(caption));
    return layer;
}

Cinematic::Cinematic()
    : ColorLayer(k_toBlack),
      screen(stage().getVisibleSize()),
      gridNode(GridNode::create()),
      manager(CinematicManager::getInstance()) {
    buildMonitor(this, gridNode.get());
}

// The weak pointer is empty once the manager is gone, and then there is no level to return to.
Cinematic::~Cinematic() {
    if (manager) manager->stopCinematic(this);
}

// Times add up shot by shot. With holds of 10 and 5 seconds, the second shot is built at 2 + 10 =
// 12 seconds, its hold ends at 12 + 2 + 5 = 19, and a closing fade ends at 21, when the layer
// removes itself. A builder starts its own actions as the fade-in begins, so they have the hold
// plus 2 seconds before the next shot clears them.
void Cinematic::play(const std::string& soundtrack, const std::vector<Shot>& shots, Ending ending) {
    std::vector<Action*> steps{act::call([soundtrack] { playSound(soundtrackFile(soundtrack)); })};
    for (const Shot& shot : shots) {
        // The builder is copied into the step, since the caller's list of shots may be gone when
        // the step runs. Running it late also lets a derived constructor call play() before it has
        // finished.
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
    // Nearest filtering keeps the pixels sharp when a small picture is enlarged.
    picture->getTexture()->setFilter(Filter::Nearest);
    return picture;
}

Label* Cinematic::createCaption(const std::string& text) {
    const LanguageManager* language = LanguageManager::getInstance();
    Label* caption = Label::create(language->getString(text), language->getFont(), language->getFontSizeMedium(), {},
                                   TextAlign::Center);
    const float width = k_captionWidth * stage().getVisibleSize().width;
    // A text 400 wide on a screen 1000 wide is scaled by 800 / 400 = 2. The lower bound of 1
    // avoids a division by zero when the text has no width.
    caption->setScale(width / std::max(caption->getContentSize().width, 1.0f));
    return caption;
}

Sprite* Cinematic::addPicture(const std::string& name, int z) {
    Sprite* picture = createPicture(name);
    gridNode->addChild(picture, z);
    return picture;
}

// A picture 200 high on a screen 800 high needs 0.25 * 800 / 200 = 1 for a quarter of the height.
// The node's height must not be zero.
float Cinematic::scaleForHeight(const Node* node, float fraction) const {
    return fraction * screen.height / node->getContentSize().height;
}

Sprite* Cinematic::addQuarterHeightPicture(const std::string& name, int z) {
    Sprite* picture = addPicture(name, z);
    picture->setScale(scaleForHeight(picture, 0.25f));
    return picture;
}

// The colour should start with alpha 0, as k_toBlack and k_toWhite do, or it would cover the scene
// during the wait. Once faded in, the overlay stays until the next shot clears the grid.
void Cinematic::addOverlay(Color4 color, int z, float waitSeconds, float fadeSeconds) {
    // As large as the window, since the barrel pulls some of what lies off screen into view.
    ColorLayer* overlay = ColorLayer::create(color);
    overlay->setPosition(-overlay->getContentSize().center());
    overlay->runAction(act::sequence({act::delay(waitSeconds), act::fadeIn(fadeSeconds)}));
    gridNode->addChild(overlay, z);
}

// Both ends are included: "chopper", 1, 2 gives chopper1 and chopper2. Going through
// createPicture() gives each frame the same folder and filter as a still picture.
Action* Cinematic::animate(const std::string& name, int first, int last, float secondsPerPicture) {
    auto* animation = make<Animation>(secondsPerPicture);
    for (int number = first; number <= last; ++number) {
        animation->addFrame(createPicture(name + std::to_string(number))->getFrame());
    }
    return act::animate(animation);
}

// Up 10 and back down 10, one second each, so a cycle ends where it began. The moves are relative,
// so the node may be placed anywhere beforehand.
Action* Cinematic::bobbing() {
    const auto glide = [](Vec2 distance) { return act::easeInOut(act::moveBy(k_bobSeconds, distance), k_bobEase); };
    return act::forever(act::sequence({glide(k_bob), glide(-k_bob)}));
}

// An endless action has no duration and so cannot be a step of a sequence; a callback starts it
// after the wait instead. The reference keeps it alive until then, while no node is running it.
void Cinematic::runForeverAfter(Node* node, float waitSeconds, Action* action) {
    const Ref<Action> endless = act::forever(action);
    node->runAction(act::sequence({act::delay(waitSeconds), act::call([node, endless] { node->runAction(endless); })}));
}
