/*
 * Menu items differ in how their faces show selection or state: images swap, labels swell, toggles
 * step through a list. Each constructor hands its faces to addFace(), and the overrides call the
 * base so that the flag or the callback is served too.
 */
#include "engine/ui/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr float k_swollenScale = 1.15f;
constexpr float k_swellSeconds = 0.1f;

}

MenuItem::MenuItem(Callback callback) : callback(std::move(callback)) {
    setAnchorPoint(k_anchorCenter);
    setCascadeOpacity(true);
}

void MenuItem::activate() {
    if (enabled && callback) callback(this);
}

void MenuItem::addFace(Node* face) {
    // Each call overwrites the size, so the last face added decides the area that can be tapped.
    setContentSize(face->getBoundingBox().size);
    face->setAnchorPoint(k_anchorCenter);
    face->setNormalizedPosition(k_anchorCenter);
    addChild(face);
}

ImageMenuItem::ImageMenuItem(const std::string& normalFrame, const std::string& selectedFrame, Callback callback)
    : MenuItem(std::move(callback)),
      normalFace(Sprite::createWithFrame(normalFrame)),
      selectedFace(Sprite::createWithFrame(selectedFrame)) {
    // The normal face goes in second, so the item takes its size.
    addFace(selectedFace);
    addFace(normalFace);
    selectedFace->setVisible(false);
}

void ImageMenuItem::setSelected(bool value) {
    MenuItem::setSelected(value);
    normalFace->setVisible(!value);
    selectedFace->setVisible(value);
}

LabelMenuItem::LabelMenuItem(Node* label, Callback callback)
    : MenuItem(std::move(callback)), label(label), restingScale(label->getScale()) {
    addFace(label);
}

void LabelMenuItem::setSelected(bool value) {
    MenuItem::setSelected(value);
    // Ends a swell still under way, which would fight over the scale. Targets come from
    // restingScale, so quick touches do not add up: 0.8 grows to 0.92 and returns to 0.8.
    label->stopAllActions();
    label->runAction(act::scaleTo(k_swellSeconds, restingScale * (value ? k_swollenScale : 1.0f)));
}

ToggleMenuItem::ToggleMenuItem(const std::vector<Node*>& faces, Callback callback)
    : MenuItem(std::move(callback)), faces(faces.begin(), faces.end()) {
    for (Node* face : faces) addFace(face);
    setSelectedIndex(0);
}

void ToggleMenuItem::setSelectedIndex(int index) {
    selectedIndex = index;
    for (int i = 0; i < std::ssize(faces); ++i) faces[i]->setVisible(i == index);
}

void ToggleMenuItem::activate() {
    if (isEnabled()) setSelectedIndex(selectedIndex + 1 < std::ssize(faces) ? selectedIndex + 1 : 0);
    MenuItem::activate();
}

}
