/*
 * Keeps the stack of wanted scenes apart from the scene that is running. replaceScene(),
 * pushScene() and popToRootScene() change only the stack; update() then compares its top with the
 * running scene and hands over through switchScene(). A fade stands on the stack for the scene
 * that it leads to, until finishTransition() puts that scene in its place. The conversions between
 * pixels and points are worked out from the two sizes at each call, so a resize needs no further
 * step.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FadeTransition.h"

namespace engine {
namespace {
constexpr Color4F k_screenClearColor{0.0f, 0.0f, 0.0f, 1.0f};
// Some GL state lasts from one frame into the next, and the driver's programs depend on it: the second starts from
// what the first left, as every frame of play does.
constexpr int k_unseenFrames = 2;

FadeTransition* asFade(Scene* scene) {
    return dynamic_cast<FadeTransition*>(scene);
}
}

Stage& stage() {
    static Lasting<Stage> instance;
    return *instance;
}

void Stage::setDesignSize(Size points) {
    designSize = points;
}

float Stage::getPixelsPerPoint() const {
    // The larger ratio makes the design area cover the window: 480x320 points in 1280x720 pixels
    // gives 2.67, not 2.25.
    return std::max(frameSize.width / designSize.width, frameSize.height / designSize.height);
}

Rect Stage::getVisibleRect() const {
    // Multiplied first, so that 1280x720 gives exactly 480x270.
    const Size size{std::min(designSize.width, frameSize.width * designSize.height / frameSize.height),
                    std::min(designSize.height, frameSize.height * designSize.width / frameSize.width)};
    // In that case 25 points are cut off at the top and bottom, so the origin is (0, 25).
    return {designSize.center() - size.center(), size};
}

Vec2 Stage::pixelToPoint(Vec2 pixel) const {
    // Pixels count down from the top and points up from the bottom, so the top left pixel of that
    // window is the point (0, 295).
    return getVisibleOrigin() + Vec2{pixel.x, frameSize.height - pixel.y} / getPixelsPerPoint();
}

Vec2 Stage::pointToPixel(Vec2 point) const {
    const Vec2 fromBottom = (point - getVisibleOrigin()) * getPixelsPerPoint();
    return {fromBottom.x, frameSize.height - fromBottom.y};
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!stack.empty()) {
        // The scene may be the caller, so it lives on until the pool is drained.
        autorelease(stack.back());
        stack.pop_back();
    }
    pushScene(scene);
}

void Stage::pushScene(Scene* scene) {
    if (scene) stack.emplace_back(scene);
}

void Stage::popToRootScene() {
    for (; stack.size() > 1; stack.pop_back()) autorelease(stack.back());
}

Scene* Stage::getDestinationScene() const {
    const FadeTransition* fade = asFade(running);
    return fade ? fade->incoming : running;
}

bool Stage::isOnStack(const Scene* scene) const {
    return std::ranges::count(stack, scene, &Ref<Scene>::get) > 0;
}

// Also cuts short a fade that has itself been replaced.
void Stage::finishTransition() {
    // This reference keeps the fade alive after running and the stack have let go of it.
    const Ref<FadeTransition> fade = asFade(running);
    if (!fade || (!fade->isFinished() && isOnStack(fade))) return;
    running = std::exchange(fade->incoming, nullptr);
    // If the fade was replaced, nothing matches here, and update() sees the stack's top differ
    // from running and switches again.
    for (Ref<Scene>& scene : stack) {
        if (scene == fade.get()) scene = running;
    }
    fade->onExit();
    fade->cleanup();
    if (running) running->onEnterTransitionFinished();
}

void Stage::switchScene() {
    input().cancelTouches();
    const Ref<Scene> previous = std::exchange(running, stack.empty() ? nullptr : stack.back());
    // A scene that is still on the stack is only covered and will return, so it exits without a
    // cleanup.
    const bool replaced = previous && !isOnStack(previous);
    if (previous) previous->onExitTransitionDidStart();

    // A fresh fade takes over the replaced scene to show it going out, so that scene is not exited
    // here. A fade that has already begun, or one pushed over a scene that stays, does not.
    if (FadeTransition* fade = asFade(running); fade && replaced && !fade->outgoing && fade->elapsed == 0.0f) {
        fade->outgoing = previous;
    } else if (previous) {
        previous->onExit();
        if (replaced) previous->cleanup();
    }
    if (!running) return;
    running->onEnter();
    running->onEnterTransitionFinished();
}

void Stage::update(float dt) {
    // Comes before the comparison with the stack, which must see the scene behind a finished fade.
    finishTransition();
    drainAutoreleased();
    // A scene's entering, or the old one's destruction, may ask for yet another.
    while (isChangeWaiting()) {
        switchScene();
        finishTransition();
        drainAutoreleased();
    }
    Node::runAllActions(dt);
    Schedulable::runUpdatesAndTimers(dt);
    drainAutoreleased();
}

void Stage::draw() {
    renderer().resetStatistics();
    drawScene(running);
    drainAutoreleased();
}

void Stage::drawUnseen(Scene* scene) {
    // Rasterizing goes back to what it was, while culling always ends switched on. The reset at
    // the end keeps these draws out of the frame's counts.
    const bool rasterizing = renderer().isRasterizing();
    renderer().setRasterizing(false);
    renderer().setCulling(false);
    for (int frame = 0; frame < k_unseenFrames; ++frame) drawScene(scene);
    renderer().setCulling(true);
    renderer().setRasterizing(rasterizing);
    renderer().resetStatistics();
}

void Stage::drawScene(Scene* scene) {
    const std::array pixels{static_cast<int>(frameSize.width), static_cast<int>(frameSize.height)};
    renderer().beginPass({0, pixels, getVisibleRect(), k_screenClearColor});
    // Without a scene the pass still runs, with the black clear colour.
    if (scene) scene->visit(renderer(), k_identity);
    renderer().endPass();
}

void Stage::removeAllScenes() {
    // The emptied stack makes switchScene() treat the running scene as replaced and leave none
    // running. The local list keeps the scenes alive until their cleanup, from the top down.
    std::vector<Ref<Scene>> scenes = std::exchange(stack, {});
    switchScene();
    for (; !scenes.empty(); scenes.pop_back()) scenes.back()->cleanup();
    drainAutoreleased();
}

}
