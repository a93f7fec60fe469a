#pragma once

#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

/// What the HUD and the menus are put together from.
namespace gui {

using Callback = engine::MenuItem::Callback;

constexpr const char* k_menuAtlas = "Menus/low/GUI.plist";
constexpr const char* k_gameAtlas = "gameObjects/gameAtlas.plist";
constexpr float k_buttonHeight = 0.15f;  // of the visible height
constexpr float k_panelSlideSeconds = 0.5f;
constexpr int k_dimmedOpacity = 160;  // of the black behind a panel
constexpr engine::Color3 k_headingColour{247, 203, 77};

enum class FontSize { Small, Medium, Big };

/// The translation of the key, in the language's font.
engine::Label* createLabel(const std::string& key, FontSize size, engine::TextAlign align = engine::TextAlign::Center);
/// A button of the frames NAME.png and NAMEPressed.png.
engine::MenuItem* createButton(const std::string& name, Callback callback);
/// Shows the frames PREFIX<number>.png in turn, for ever.
engine::Sprite* createAnimatedSprite(const std::string& prefix, const std::vector<int>& numbers, float frameSeconds);

void scaleToHeight(engine::Node* node, float height);
void scaleToWidth(engine::Node* node, float width);
void scaleToFit(engine::Node* node, engine::Size area);
void scaleToCover(engine::Node* node, engine::Size area);
void stretchTo(engine::Node* node, engine::Size area);
/// Scales the node down, if it is wider than that.
void limitWidth(engine::Node* node, float width);

/// Adds the child at these fractions of the parent's size.
template <class T>
T* addAt(engine::Node* parent, T* child, engine::Vec2 fraction) {
    child->setNormalizedPosition(fraction);
    parent->addChild(child);
    return child;
}

/// Puts a child in the place of the one that the slot holds. Either may be null.
template <class T>
void replaceChild(engine::Node* parent, engine::Ref<T>& slot, T* child, int z) {
    if (slot) slot->removeFromParent();
    slot = child;
    parent->addChild(child, z);
}

/// Where a text stands on a panel and how much room it has, all in fractions of the panel. A picture's size in points
/// depends on the screen and a font's does not, so a text takes its size from the panel that it is on.
struct TextPlace {
    engine::Vec2 position;
    engine::Size room;
    engine::TextAlign align = engine::TextAlign::Center;
};
engine::Label* addText(engine::Node* panel, const std::string& key, FontSize size, const TextPlace& place);
/// Spreads the buttons across the panel from right to left, as options 0, 1, and so on.
engine::Menu* addButtonRow(engine::Node* panel, const std::vector<engine::MenuItem*>& buttons, float y);

void blinkForever(engine::Node* node);
void stopBlinking(engine::Node* node);
/// Sounds the choice and blinks the item, then calls back.
void announceChoice(engine::Node* item, engine::Node* menu, std::function<void()> then);

/// A panel waits below the screen, slides up to its middle, and back down.
engine::Sprite* addPanel(engine::Node* parent, const std::string& frameName);
void slideIn(engine::Node* panel);
void slideOut(engine::Node* panel);

/// Replaces the running scene through a second of black.
void fadeToScene(engine::Scene* scene);

}
