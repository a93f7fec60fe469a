/*
 * Animates doors from switch messages. The base class holds the open state and calls the virtual
 * animate when setOpen changes it, and each subclass then reads isOpen to choose its target: a
 * frame animation for the wall door, sliding leaves for the exit door. Constructors read the same
 * flag, so a door that starts open is drawn open without any movement.
 */
#include "views/world/DoorRenderer.h"

#include "core/Profile.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "world/doors/Door.h"

using engine::Sprite;

namespace Components {

namespace {

constexpr char k_openAnimation[] = "wall_door_open";
constexpr char k_closeAnimation[] = "wall_door_close";
constexpr float k_frameSeconds = 0.3f;

constexpr float k_exitDoorScale = 0.2f;
constexpr float k_leafTravel = 8.0f;  // pixels
constexpr float k_leafSeconds = 1.0f;
constexpr float k_right = 1.0f;
constexpr float k_left = -1.0f;

void cacheAnimation(const char* name, std::initializer_list<const char*> frames) {
    // Animations are stored by name and shared, so a second door reuses what the first one added.
    if (engine::animations::has(name)) return;
    auto* animation = engine::make<engine::Animation>(k_frameSeconds);
    for (const char* frame : frames) animation->addFrame(engine::frames::get(frame));
    engine::animations::add(name, animation);
}

}

DoorRenderer::DoorRenderer(GameObject* owner, const Profile* profile)
    : RenderComponent(owner), isOpen(profile->getDefaultAttributeForKeyAsBool("activated")) {}

void DoorRenderer::receiveMessage(int id, const MessageArgs& args) {
    RenderComponent::receiveMessage(id, args);
    if (id == MESSAGE_TURN_ON) {
        open();
    } else if (id == MESSAGE_TURN_OFF) {
        close();
    } else if (id == MESSAGE_TOGGLE) {
        setOpen(!isOpen);
    }
}

void DoorRenderer::setOpen(bool value) {
    // Stores the new state before animate reads it, and does nothing if the door is already in
    // that state.
    if (std::exchange(isOpen, value) != value) animate();
}

InternalDoorRenderer::InternalDoorRenderer(GameObject* owner, const Profile* profile)
    : DoorRenderer(owner, profile),
      sprite(addToLevel(Sprite::createWithFrame(isOpen ? "wallDoor3.png" : "wallDoor0.png"))) {
    // Both lists leave out the frame the door is resting on, and end on the one the constructor
    // shows for that state. Three frames of 0.3 seconds take 0.9 seconds.
    cacheAnimation(k_openAnimation, {"wallDoor1.png", "wallDoor2.png", "wallDoor3.png"});
    cacheAnimation(k_closeAnimation, {"wallDoor2.png", "wallDoor1.png", "wallDoor0.png"});

    float across = toPixels(profile->getDefaultAttributeForKeyAsFloat("width"));
    float along = toPixels(profile->getDefaultAttributeForKeyAsFloat("height"));
    if (!Door::isUpright(owner->angle)) {
        // Scale applies along the sprite's own axes, before its rotation. A lying door 3 wide and
        // 1 high is therefore scaled to 1 by 3, and the quarter turn lays it flat.
        std::swap(across, along);
        sprite->setRotation(90.0f);
    }
    sprite->setScale(across / sprite->getContentSize().width, along / sprite->getContentSize().height);
    sprite->setPosition(toPixels(owner->getWorldPos()));
}

void InternalDoorRenderer::animate() {
    playAnimation(sprite, isOpen ? k_openAnimation : k_closeAnimation, false);
}

ExitDoorRenderer::ExitDoorRenderer(GameObject* owner, const Profile* profile)
    : DoorRenderer(owner, profile),
      rightLeaf(addToLevel(createPixelSprite("doorRight.png", k_exitDoorScale))),
      leftLeaf(addToLevel(createPixelSprite("doorLeft.png", k_exitDoorScale))),
      frame(addToLevel(createPixelSprite("doorFrame.png", k_exitDoorScale))) {
    // Must come before the leaves, whose positions are worked out from the frame's.
    frame->setPosition(toPixels(owner->getWorldPos()));
    rightLeaf->setPosition(leafPosition(k_right));
    leftLeaf->setPosition(leafPosition(k_left));
}

void ExitDoorRenderer::setVisible(bool visible) {
    for (Sprite* sprite : {rightLeaf.get(), leftLeaf.get(), frame.get()}) sprite->setVisible(visible);
}

void ExitDoorRenderer::animate() {
    for (const auto& [leaf, side] : {std::pair(rightLeaf.get(), k_right), std::pair(leftLeaf.get(), k_left)}) {
        // A leaf caught halfway drops its old move and heads for the new place from where it is,
        // again taking a full second.
        leaf->stopAllActions();
        leaf->runAction(engine::act::moveTo(k_leafSeconds, leafPosition(side)));
    }
}

// Closed, both leaves sit on the frame's centre; open, they stand 8 pixels to the right and left
// of it.
engine::Vec2 ExitDoorRenderer::leafPosition(float side) const {
    return frame->getPosition() + engine::Vec2{isOpen ? side * k_leafTravel : 0.0f, 0.0f};
}

}
