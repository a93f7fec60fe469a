/*
 * Small helpers from which menus and panels are built: translated text, buttons, scaling,
 * blinking, sliding and the change of scene. The scaling helpers all work from scalesFor() and
 * replace the node's scale rather than multiply it. Panels begin below the screen with addPanel()
 * and stay children of their parent through slideIn() and slideOut(), so they can come and go
 * repeatedly.
 */
#include "GUI/Widgets.h"

#include <algorithm>

#include "core/LanguageManager.h"
#include "core/Sound.h"
#include "engine/scene/FadeTransition.h"

using namespace engine;

namespace gui {
namespace {

constexpr int k_blinkTag = 1;
constexpr float k_choiceSeconds = 1.0f;
constexpr int k_choiceBlinks = 4;
constexpr float k_slideEaseRate = 3.0f;

float pointsOf(FontSize size) {
    const LanguageManager& language = *LanguageManager::getInstance();
    if (size == FontSize::Small) return language.getFontSizeSmall();
    return size == FontSize::Medium ? language.getFontSizeMedium() : language.getFontSizeBig();
}

Vec2 panelRestingPlace() {
    // On a screen 320 high the panel's position is y = -320. Anchored at its middle, it may be up
    // to 640 high and still stay below y = 0.
    return {stage().getVisibleCenter().x, -stage().getVisibleSize().height};
}

/// The scales that give the node the area's width and its height. A blank picture has no size to scale.
Vec2 scalesFor(const Node* node, Size area) {
    const Size own = node->getContentSize();
    // A side of zero length yields 1 instead of a division by zero.
    return {own.width > 0.0f ? area.width / own.width : 1.0f, own.height > 0.0f ? area.height / own.height : 1.0f};
}

}

Label* createLabel(const std::string& key, FontSize size, TextAlign align) {
    return Label::create(translate(key), LanguageManager::getInstance()->getFont(), pointsOf(size), {}, align);
}

MenuItem* createButton(const std::string& name, Callback callback) {
    return ImageMenuItem::create(name + ".png", name + "Pressed.png", std::move(callback));
}

Sprite* createAnimatedSprite(const std::string& prefix, const std::vector<int>& numbers, float frameSeconds) {
    const auto frameName = [&](int number) { return prefix + std::to_string(number) + ".png"; };
    auto* animation = make<Animation>(frameSeconds);
    for (const int number : numbers) animation->addFrame(frames::get(frameName(number)));
    // The list must not be empty, as front() needs a first number.
    Sprite* sprite = Sprite::createWithFrame(frameName(numbers.front()));
    sprite->runAction(act::forever(act::animate(animation)));
    return sprite;
}

void scaleToHeight(Node* node, float height) {
    // The width of 0 is a filler: it affects only x, which is not used here.
    node->setScale(scalesFor(node, {0.0f, height}).y);
}

void scaleToWidth(Node* node, float width) {
    node->setScale(scalesFor(node, {width, 0.0f}).x);
}

void scaleToFit(Node* node, Size area) {
    const Vec2 scales = scalesFor(node, area);
    // A node of 200 by 100 in an area of 100 by 100 has scales 0.5 and 1. The smaller fits it in
    // as 100 by 50; scaleToCover() takes the larger and lets it overhang.
    node->setScale(std::min(scales.x, scales.y));
}

void scaleToCover(Node* node, Size area) {
    const Vec2 scales = scalesFor(node, area);
    node->setScale(std::max(scales.x, scales.y));
}

void stretchTo(Node* node, Size area) {
    const Vec2 scales = scalesFor(node, area);
    // Scales each side on its own, so the proportions may change.
    node->setScale(scales.x, scales.y);
}

void limitWidth(Node* node, float width) {
    // Only ever shrinks; a node that is narrow enough keeps its scale.
    if (node->getContentSize().width * node->getScale() > width) scaleToWidth(node, width);
}

Label* addText(Node* panel, const std::string& key, FontSize size, const TextPlace& place) {
    Label* label = createLabel(key, size, place.align);
    const Vec2 room = panel->getContentSize().at(place.room.toVec2());
    // Fills the height first, then gives way if too wide. A label of 300 by 40 in a room of 100 by
    // 20 is first scaled by 0.5 to a width of 150, then by 1/3 to 100.
    scaleToHeight(label, room.y);
    limitWidth(label, room.x);
    // For left or right text, the position given marks that end of the line instead of its middle.
    if (place.align != TextAlign::Center) label->setAnchorPoint({place.align == TextAlign::Left ? 0.0f : 1.0f, 0.5f});
    return addAt(panel, label, place.position);
}

Menu* addButtonRow(Node* panel, const std::vector<MenuItem*>& buttons, float y) {
    const float step = 1.0f / static_cast<float>(buttons.size() + 1);
    int tag = 0;
    for (MenuItem* button : buttons) {
        button->setTag(++tag);
        // Fills the row from the right: three buttons stand at 0.75, 0.5 and 0.25 of the panel's
        // width with tags 1, 2 and 3.
        button->setPosition(panel->getContentSize().at({1.0f - step * static_cast<float>(tag), y}));
    }
    return addAt(panel, Menu::create(buttons), {});
}

void blinkForever(Node* node) {
    // The tag keeps a second call from starting another blink on top of the first.
    if (!node->getActionByTag(k_blinkTag)) node->runAction(act::forever(act::blink(1.0f, 1)), k_blinkTag);
}

void stopBlinking(Node* node) {
    node->stopActionByTag(k_blinkTag);
    // The blink may have been stopped while the node was hidden.
    node->setVisible(true);
}

void announceChoice(Node* item, Node* menu, std::function<void()> then) {
    playSound("sounds/UI/magic/magic.wav");
    if (item) {
        // An endless blink would clash with the short one and outlast it.
        stopBlinking(item);
        item->runAction(act::blink(k_choiceSeconds, k_choiceBlinks));
    }
    // Runs on the menu because the item may be null. The wait equals the blink's length; if the
    // menu's actions are stopped before it ends, `then` is not called.
    menu->runAction(act::sequence({act::delay(k_choiceSeconds), act::call(std::move(then))}));
}

Sprite* addPanel(Node* parent, const std::string& frameName) {
    Sprite* panel = Sprite::createWithFrame(frameName);
    panel->setPosition(panelRestingPlace());
    parent->addChild(panel);
    return panel;
}

void slideIn(Node* panel) {
    // A slide still under way is dropped, and the new one sets out from wherever the panel is now.
    panel->stopAllActions();
    panel->runAction(act::easeOut(act::moveTo(k_panelSlideSeconds, stage().getVisibleCenter()), k_slideEaseRate));
}

void slideOut(Node* panel) {
    panel->stopAllActions();
    panel->runAction(act::easeIn(act::moveTo(k_panelSlideSeconds, panelRestingPlace()), k_slideEaseRate));
}

void fadeToScene(Scene* scene) {
    stage().replaceScene(FadeTransition::create(1.0f, scene));
}

}
