/*
 * Shows one emotion at a time in a speech bubble that follows its owner. An icon comes with its
 * action already running; show swaps it in and fades the bubble in, while hide fades the bubble
 * out and removes the icon afterwards. The stored emotion guards both, so repeating the current
 * emotion or hiding twice does nothing. Messages drive them while the component is enabled, and
 * the owner's death hides the bubble from update.
 */
#include "views/overlays/EmoticonRenderer.h"

#include "core/GameObject.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "graphics/effects/ShakeAction.h"

namespace act = engine::act;

namespace {
constexpr float k_bubbleScale = 2.0f;
constexpr float k_fadeSeconds = 0.5f;
constexpr engine::Vec2 k_bubbleOffset{8.0f, 32.0f};  // pixels ahead and up
constexpr engine::Vec2 k_iconPlace{0.48f, 0.6f};     // fractions of the bubble
constexpr float k_iconFrameSeconds = 0.3f;

engine::Node* iconThatRuns(const std::string& frame, engine::Action* action) {
    engine::Sprite* icon = engine::Sprite::createWithFrame(frame);
    icon->runAction(action);
    return icon;
}

engine::Node* createHeartbeat() {
    return iconThatRuns("heart1.png",
                        act::forever(act::sequence({act::scaleTo(0.5f, 0.5f), act::scaleTo(0.5f, 1.0f)})));
}

engine::Node* createQuestionMarks() {
    struct Mark {
        float anchorX;
        float delay;
    };
    // The anchors alone spread the marks: 1.2 puts a mark's right edge 0.2 of its width left of
    // the row's origin, and -0.2 does the same on the right. The delays reveal them from left to
    // right, the first when the bubble's fade-in ends.
    constexpr Mark k_marks[] = {{1.2f, 0.5f}, {0.5f, 0.7f}, {-0.2f, 0.9f}};
    constexpr float k_markScale = 0.7f;

    engine::Node* row = engine::Node::create();
    // The bubble's opacity reaches the marks through this row, so without it they would not fade
    // along.
    row->setCascadeOpacity(true);
    for (const Mark& mark : k_marks) {
        engine::Node* icon = iconThatRuns("question.png", act::sequence({act::delay(mark.delay), act::show()}));
        icon->setScale(k_markScale);
        icon->setAnchorPoint({mark.anchorX, 0.5f});
        icon->setVisible(false);
        row->addChild(icon);
    }
    return row;
}

engine::Node* createExclamation() {
    engine::Node* icon =
        iconThatRuns("exclamation.png", act::sequence({act::delay(k_fadeSeconds), act::scaleTo(0.2f, 2.5f),
                                                       act::scaleTo(0.2f, 0.2f), act::scaleTo(0.2f, 1.0f)}));
    // Starts at no size and waits out the bubble's fade-in before it springs to 2.5, drops to 0.2
    // and settles at 1.
    icon->setScale(0.0f);
    return icon;
}

engine::Node* createFlipbook(const std::string& name, const std::string& stem, int frameCount) {
    // Built on first use and then shared under its name. Frames count from 0, so "zzz" with 3
    // frames uses zzz0.png to zzz2.png.
    if (!engine::animations::has(name)) {
        auto* animation = engine::make<engine::Animation>(k_iconFrameSeconds);
        for (int i = 0; i < frameCount; ++i)
            animation->addFrame(engine::frames::get(stem + std::to_string(i) + ".png"));
        engine::animations::add(name, animation);
    }
    return iconThatRuns(stem + "0.png", act::forever(act::animate(engine::animations::get(name))));
}

engine::Node* createIcon(Components::EmoticonRenderer::Emotions emotion) {
    using enum Components::EmoticonRenderer::Emotions;
    switch (emotion) {
        case LOVE: return createHeartbeat();
        case CONFUSION: return createQuestionMarks();
        case SURPRISE: return createExclamation();
        case HAPPINESS: return iconThatRuns("happy.png", act::forever(act::jumpBy(0.6f, {}, 0.8f, 1)));
        case ANGER: return iconThatRuns("angry.png", act::forever(ShakeAction::create(1.0f, 0.4f)));
        case SLEEP: return createFlipbook("sleep_emoticon_anim", "zzz", 3);
        case KO: return createFlipbook("KO_emoticon_anim", "ko", 8);
        // NONE and numbers outside the enum end here, and show takes the null as a request to
        // change nothing.
        default: return nullptr;
    }
}
}

namespace Components {

EmoticonRenderer::EmoticonRenderer(GameObject* owner)
    : RenderComponent(owner), bubble(addToLevel(createPixelSprite("speechBubble.png", k_bubbleScale), 1)) {
    bubble->setCascadeOpacity(true);
    bubble->setVisible(false);
}

void EmoticonRenderer::show(Emotions wanted) {
    // The icon is made before anything is touched, so a failed request leaves the current bubble
    // as it is.
    engine::Node* icon = wanted == emotion ? nullptr : createIcon(wanted);
    if (!icon) return;
    emotion = wanted;
    // A fade-out from hide may still be running, and its last step would hide the bubble again.
    // Its icon may still await removal too, so the children go as well.
    bubble->stopAllActions();
    bubble->removeAllChildren();
    bubble->setVisible(true);
    bubble->setOpacity(0);
    bubble->runAction(act::fadeIn(k_fadeSeconds));
    icon->setPosition(bubble->getContentSize().at(k_iconPlace));
    bubble->addChild(icon);
}

void EmoticonRenderer::hide() {
    if (emotion == NONE) return;
    emotion = NONE;
    bubble->stopAllActions();
    bubble->runAction(act::sequence({act::fadeOut(k_fadeSeconds), act::hide()}));
    // The wait equals the bubble's fade, so the icon does not vanish from a bubble that is still
    // visible.
    for (engine::Node* icon : bubble->getChildren())
        icon->runAction(act::sequence({act::delay(k_fadeSeconds), act::removeSelf()}));
}

void EmoticonRenderer::update(float) {
    // Returns before the bubble moves, so it fades where it was last placed. Later updates find
    // NONE and hide does nothing more.
    if (owner->deadFlag) return hide();
    bubble->setPosition(toPixels(owner->getWorldPos()) +
                        engine::Vec2{owner->getFacing() * k_bubbleOffset.x, k_bubbleOffset.y});
    bubble->setFlippedX(owner->flipped);
}

void EmoticonRenderer::receiveMessage(int id, const MessageArgs& args) {
    RenderComponent::receiveMessage(id, args);
    if (!enabled) return;
    if (id == MESSAGE_RESUME_PATROL || id == MESSAGE_CALM_DOWN) hide();
    if (id == MESSAGE_ALERT || id == MESSAGE_VIGILE) show(CONFUSION);
    if (id == MESSAGE_ALARM || id == MESSAGE_ATTACK) show(SURPRISE);
}

}
