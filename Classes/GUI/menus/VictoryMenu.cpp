/*
 * Builds the results panel complete but with its rewards and buttons hidden, then reveals them on
 * one clock. The constructor decides how many stars there are and whether the time earns a stamp;
 * show() reads its timing from those two results, starting every delay at once rather than
 * chaining callbacks. The buttons come last, so the player can't leave by them before the reveal
 * is over.
 */
#include "GUI/menus/VictoryMenu.h"

#include <algorithm>

#include "GUI/hud/HudLayer.h"
#include "core/InputManager.h"
#include "core/Sound.h"
#include "level/LevelManager.h"

using namespace engine;

namespace {

// Fractions of the frame.
constexpr gui::TextPlace k_title{{0.5f, 0.87f}, {0.84f, 0.1f}};
constexpr gui::TextPlace k_stamp{{0.5f, 0.5f}, {0.45f, 0.07f}};
constexpr Vec2 k_starPlaces[] = {{0.33f, 0.65f}, {0.5f, 0.7f}, {0.67f, 0.65f}};
constexpr Vec2 k_glowPosition{0.5f, 0.7f};
constexpr float k_glowWidth = 0.9f;
constexpr float k_timeY = 0.45f;
constexpr float k_bestTimeY = 0.35f;
constexpr float k_timeMargin = 0.1f;
constexpr Size k_timeRoom{0.45f, 0.07f};
constexpr float k_buttonsY = 0.18f;

constexpr float k_starStartScale = 100.0f;
constexpr float k_stampDegrees = 345.0f;
// About 1.92, so the stamp swells to nearly twice its size and back.
constexpr float k_stampSwell = 0.24f / 0.125f;

// Seconds.
constexpr float k_firstStarAt = 2.0f;
constexpr float k_starDrop = 0.25f;
constexpr float k_beat = 0.5f;
// Indexed by the number of stars less one. A single star starts at 2.0, so what follows comes at
// 2.5; three start at 2.0, 2.5 and 3.0, and what follows waits until 4.0.
constexpr float k_afterStarsAt[] = {2.5f, 3.0f, 4.0f};

Action* ringCoin() {
    return act::call([] { playSound("coin.mp3"); });
}

}

VictoryMenu::VictoryMenu(float scale, gui::Callback next, gui::Callback retry, gui::Callback exit)
    : GamepadMenu({0, 0, 0, gui::k_dimmedOpacity}) {
    horizontal = true;
    frames::addAtlas(gui::k_menuAtlas);
    frame = gui::addPanel(this, "resultsFrame.png");
    frame->setScale(scale);

    const Mission mission = LevelManager::getInstance()->getCurrentMission();
    const float levelTime = LevelManager::getInstance()->levelTime;
    addStars(mission.stars);
    gui::addText(frame, "LEVEL COMPLETED", gui::FontSize::Medium, k_title)->setColor(gui::k_headingColour);
    addTime("TIME", levelTime, k_timeY);
    addTime("BEST TIME", mission.bestTime, k_bestTimeY);
    // An equal time counts too, so a run that is already entered as the best still gets its stamp.
    if (levelTime <= mission.bestTime) addBestTimeStamp();

    optionsMenu = gui::addButtonRow(
        frame, {gui::createButton("play", next), gui::createButton("restart", retry), gui::createButton("menu", exit)},
        k_buttonsY);
    // Both are needed: show() first makes the row visible and then fades it in, which has to begin
    // from nothing.
    optionsMenu->setVisible(false);
    optionsMenu->setOpacity(0);
}

void VictoryMenu::addStars(int earned) {
    Sprite* glow = gui::addAt(frame, Sprite::create("Menus/panel/3.png"), k_glowPosition);
    gui::scaleToWidth(glow, k_glowWidth * frame->getContentSize().width);
    for (const Vec2 place : k_starPlaces) {
        gui::addAt(frame, Sprite::createWithFrame("empty.png"), place);
        // Every place gets an empty star, but only the first ones get a star on top: with two
        // earned, the third place stays empty. At least one is given even for zero, and show()
        // relies on it when it indexes with stars.size() - 1.
        if (std::ssize(stars) >= std::max(earned, 1)) continue;
        Sprite* star = gui::addAt(frame, Sprite::createWithFrame("dot.png"), place);
        star->setLocalZOrder(1);
        // Starts hugely enlarged and shrinks to 1 in show(), so that it seems to fall onto its
        // place.
        star->setScale(k_starStartScale);
        star->setVisible(false);
        stars.push_back(star);
    }
}

void VictoryMenu::addTime(const std::string& key, float seconds, float y) {
    gui::addText(frame, key, gui::FontSize::Medium, {{k_timeMargin, y}, k_timeRoom, TextAlign::Left});
    gui::addText(frame, HudLayer::getTimeString(seconds), gui::FontSize::Small,
                 {{1.0f - k_timeMargin, y}, k_timeRoom, TextAlign::Right});
}

void VictoryMenu::addBestTimeStamp() {
    bestTimeStamp = gui::addText(frame, "BEST TIME", gui::FontSize::Medium, k_stamp);
    bestTimeStamp->setOutline(1.0f);
    bestTimeStamp->setLocalZOrder(2);
    bestTimeStamp->setColor(k_red);
    bestTimeStamp->setRotation(k_stampDegrees);
    bestTimeStamp->setVisible(false);
    // The swelling is measured from the scale the text already has, not from 1, so the stamp
    // returns to its own size. It runs from now on, unseen, and goes on beside the action that
    // show() adds.
    const float size = bestTimeStamp->getScale();
    bestTimeStamp->runAction(
        act::forever(act::sequence({act::scaleTo(k_beat, size * k_stampSwell), act::scaleTo(k_beat, size)})));
}

void VictoryMenu::show() {
    gui::slideIn(frame);
    float time = k_firstStarAt;
    for (Sprite* star : stars) {
        // The coin rings when the star lands, a quarter of a second after it appears.
        star->runAction(act::sequence({act::delay(time), act::show(), act::scaleTo(k_starDrop, 1.0f), ringCoin()}));
        time += k_beat;
    }

    time = k_afterStarsAt[stars.size() - 1];
    if (bestTimeStamp) {
        bestTimeStamp->runAction(act::sequence({act::delay(time), act::show(), ringCoin()}));
        // A stamp pushes the buttons back by one beat: after three stars it appears at 4.0 and the
        // buttons start to fade in at 4.5.
        time += k_beat;
    }
    optionsMenu->runAction(act::sequence({act::delay(time), act::show(), act::fadeIn(k_beat)}));
}

void VictoryMenu::optionSelected(Node* item) {
    InputManager::getInstance()->reset();
    static_cast<MenuItem*>(item)->activate();
}
