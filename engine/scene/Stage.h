#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// The screen's measures and the stack of scenes. A change of scene takes effect at the start of the next frame.
class Stage {
public:
    /// The design area is scaled to cover the window; what overflows is cut evenly on both sides.
    void setDesignSize(Size points);
    /// The design area, in points.
    Size getWindowSize() const { return designSize; }
    /// The part of the design area that is on screen.
    Rect getVisibleRect() const;
    Size getVisibleSize() const { return getVisibleRect().size; }
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
    Vec2 getVisibleCenter() const { return getVisibleRect().center(); }

    /// The window, in pixels.
    void setFrameSize(Size pixels) { frameSize = pixels; }
    Size getFrameSize() const { return frameSize; }
    float getPixelsPerPoint() const;
    /// From window pixels, counted from the top left, to world points; and back.
    Vec2 pixelToPoint(Vec2 pixel) const;
    Vec2 pointToPixel(Vec2 point) const;

    /// A picture's size in points is its pixels divided by this.
    void setContentScale(float factor) { contentScale = factor; }
    float getContentScale() const { return contentScale; }

    /// Replaces the top scene, or starts the first.
    void replaceScene(Scene* scene);
    /// The covered scene pauses.
    void pushScene(Scene* scene);
    void popToRootScene();
    /// During a fade, the fade.
    Scene* getRunningScene() const { return running; }
    /// During a fade, the scene that it leads to.
    Scene* getDestinationScene() const;

    bool isChangeWaiting() const { return !stack.empty() && stack.back() != running; }

    void stopFrames() { framesRunning = false; }
    void startFrames() { framesRunning = true; }
    bool areFramesRunning() const { return framesRunning; }
    /// Asks the program to end after this frame.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

    /// Draws all of a scene that is not shown yet, in view or not, leaving the screen's pixels alone: the GL driver
    /// then prepares its programs for the states that the scene draws in now, not in the middle of play.
    void drawUnseen(Scene* scene);

    // For the runtime.
    void update(float dt);
    void draw();
    void removeAllScenes();

private:
    void drawScene(Scene* scene);
    void finishTransition();
    void switchScene();
    bool isOnStack(const Scene* scene) const;

    std::vector<Ref<Scene>> stack;
    Ref<Scene> running;
    Size designSize{1.0f, 1.0f};
    Size frameSize{1.0f, 1.0f};
    float contentScale = 1.0f;
    bool framesRunning = true;
    bool quitting = false;
};

Stage& stage();

inline float contentScale() {
    return stage().getContentScale();
}

}
