/*
 * Lays a still back picture under two front pictures, then shifts the fronts left on each update
 * and carries one that has left the screen round to the right.
 */
#include "GUI/menus/AnimatedBkg.h"

#include "GUI/Widgets.h"

using namespace engine;

namespace {

constexpr float k_pointsPerSpeed = 4.0f;  // a second
constexpr float k_overlap = 10.0f;        // of the two copies, before scaling

}

AnimatedBkg::AnimatedBkg(int number, float speed) : speed(speed) {
    const std::string name = "bkgs/blurredbkg" + std::to_string(number);
    Sprite* back = Sprite::create(name + "Back.png");
    back->getTexture()->setFilter(Filter::Nearest);
    gui::scaleToCover(back, stage().getVisibleSize());
    addChild(back);

    float x = 0.0f;
    for (Ref<Sprite>& front : fronts) {
        front = Sprite::create(name + "Front.png");
        // The fronts take the scale that made the back cover the screen, so the pictures keep
        // their proportions to each other.
        front->setScale(back->getScale());
        front->setPositionX(x);
        addChild(front);
        x += (front->getContentSize().width - k_overlap) * front->getScale();
    }
    scheduleUpdate();
}

void AnimatedBkg::update(float dt) {
    const Rect screen = stage().getVisibleRect();
    for (Sprite* front : fronts) {
        // With the layer in the middle of a screen 480 wide that starts at 0, and a front 600
        // wide, lap is 1080: below -540 the front is wholly off the left, and adding 1080 puts it
        // just off the right.
        const float lap = screen.size.width + front->getBoundingBox().size.width;
        const float x = front->getPosition().x - speed * k_pointsPerSpeed * dt;
        front->setPositionX(x < screen.minX() - lap / 2.0f ? x + lap : x);
    }
}
