/*
 * Stacks what lies over a level and drives it once per frame: update decides which controls show,
 * then hands over to the cut-scene or the play branch by cutSceneMode. The play branch refreshes
 * the status, reads the touch controls and steps the game-over effect. The pause button, the pause
 * menu and the app's pause event all end in switchPause, which keeps the world's pause flag, the
 * overlay and the menu in step. The constructor builds the pause controls before the skip
 * controls, because they set the button scale that the others share.
 */
#include "GUI/hud/HudLayer.h"

#include <algorithm>
#include <cstdio>

#include "GUI/Widgets.h"
#include "GUI/hud/StatusDisplay.h"
#include "GUI/hud/TouchControls.h"
#include "GUI/menus/PauseMenu.h"
#include "GUI/menus/VictoryMenu.h"
#include "GUI/scenes/LoadingScene.h"
#include "GUI/scenes/MainMenu.h"
#include "app/AppEvents.h"
#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/Sound.h"
#include "engine/scene/DrawNode.h"
#include "graphics/effects/GameOverEffect.h"
#include "level/LevelManager.h"
#include "scripting/ScriptManager.h"

using namespace engine;

namespace {

// Higher values lie in front: the overlay dims the pause button, the bars cover the overlay and
// the game-over effect, and the skip controls stay in view over the bars.
constexpr int k_pauseButtonZ = 1;
constexpr int k_pauseOverlayZ = 10;
constexpr int k_gameOverZ = 40;
constexpr int k_barsZ = 50;
constexpr int k_skipZ = 60;
constexpr int k_victoryZ = 100;

constexpr float k_cornerMargin = 15.0f;
constexpr float k_skipHintScale = 0.25f;     // of the buttons'
constexpr float k_openingBarHeight = 0.15f;  // of the visible height
constexpr float k_closingBarHeight = 0.2f;

bool isPaused() {
    return GameObjectManager::getInstance()->isInPause();
}

bool isUsingGamePad() {
    return InputManager::getInstance()->isUsingGamePad();
}

}

HudLayer::HudLayer() {
    frames::addAtlas(gui::k_gameAtlas);
    status = make<StatusDisplay>();
    addChild(status);
    // Without this option the pointer stays null, which is why update and updatePlay test it
    // before use.
    if (GameOptions::s_joystickActive) touchControls = make<TouchControls>();
    addChild(touchControls);
    addPauseControls();
    addSkipControls();
    addGameOverEffect();
    barsNode = DrawNode::create();
    addChild(barsNode, k_barsZ);

    appPaused = g_onAppPaused.subscribe([this](bool toggle) { onAppPaused(toggle); });
    scheduleUpdate();
}

void HudLayer::addPauseControls() {
    const Rect screen = stage().getVisibleRect();
    MenuItem* button = gui::createButton("pause", [this](Node*) { onPauseOn(); });
    // On a visible height of 720 the button becomes 0.15 * 720 = 108 high. The scale that this
    // takes is kept for the skip button, the pause menu and the victory menu.
    gui::scaleToHeight(button, gui::k_buttonHeight * screen.size.height);
    button->setAnchorPoint({1, 1});
    buttonScale = button->getScale();
    pauseButton = Menu::create({button});
    pauseButton->setPosition({screen.maxX() - k_cornerMargin, screen.maxY() - k_cornerMargin});
    pauseButton->setVisible(!isUsingGamePad());
    addChild(pauseButton, k_pauseButtonZ);

    // The overlay's visibility also serves as a state: update keeps the pause button away for as
    // long as the overlay shows, its fade-out included.
    pauseOverlay = ColorLayer::create({0, 0, 0, 0});
    pauseOverlay->setVisible(false);
    addChild(pauseOverlay, k_pauseOverlayZ);
    pauseMenu = PauseMenu::create(this, buttonScale, onReload, onExitOption, [this](Node*) { onPauseOff(); });
    pauseOverlay->addChild(pauseMenu);
}

void HudLayer::addSkipControls() {
    MenuItem* button = gui::createButton("skip", [](Node*) { onSkip(); });
    button->setScale(buttonScale);
    button->setAnchorPoint({1, 0});
    skipButton = Menu::create({button});
    skipHint = Sprite::createWithFrame("skipB.png");
    skipHint->setScale(buttonScale * k_skipHintScale);
    skipHint->setAnchorPoint({1, 0});

    const Rect screen = stage().getVisibleRect();
    // Both stand in the same corner, since update shows at most one of them: the button for touch,
    // the hint for a game pad.
    for (Node* control : std::initializer_list<Node*>{skipButton, skipHint}) {
        control->setPosition({screen.maxX() - k_cornerMargin, screen.minY() + k_cornerMargin});
        control->setVisible(false);
        addChild(control, k_skipZ);
    }
}

void HudLayer::addGameOverEffect() {
    gameOverEffect = GameOverEffect::create();
    addChild(gameOverEffect, k_gameOverZ);
}

void HudLayer::update(float dt) {
    const bool byTouch = !isUsingGamePad();
    skipButton->setVisible(cutSceneMode && byTouch);
    skipHint->setVisible(cutSceneMode && !byTouch);
    pauseButton->setVisible(!cutSceneMode && byTouch && !pauseOverlay->isVisible());
    if (touchControls) touchControls->setVisible(!cutSceneMode && byTouch);

    // The touch controls go unread during a cut-scene, so what they held must not stay pressed.
    if (cutSceneMode && !wasInCutScene && byTouch) InputManager::getInstance()->releaseAll();
    // Stored after the test above, so that the release happens on the first frame of a cut-scene
    // and not on each one.
    wasInCutScene = cutSceneMode;

    cutSceneMode ? updateCutScene(dt) : updatePlay(dt);
}

void HudLayer::updateCutScene(float dt) {
    status->hideForCutScene();
    // The share grows by dt, so the bars take one second to open; at 0.5 each covers 0.15 * 0.5 =
    // 0.075 of the height.
    if (cutSceneBars < 1.0f) {
        cutSceneBars = std::min(cutSceneBars + dt, 1.0f);
        drawBars(k_openingBarHeight * cutSceneBars);
    }
    if (InputManager::getInstance()->getActionInput()) onSkip();
}

void HudLayer::updatePlay(float dt) {
    // The frame that reaches 0 still draws, and drawBars then hides the node; later frames skip
    // this.
    if (cutSceneBars > 0.0f) {
        cutSceneBars = std::max(cutSceneBars - dt, 0.0f);
        drawBars(k_closingBarHeight * cutSceneBars);
    }
    status->refresh();
    // Unread while hidden, so that an idle stick does not overwrite what a game pad has put into
    // the InputManager.
    if (touchControls && touchControls->isVisible()) touchControls->writeInput();
    gameOverEffect->update(dt);
}

void HudLayer::drawBars(float heightShare) {
    constexpr Color4F k_opaqueBlack{0, 0, 0, 1};
    const Rect screen = stage().getVisibleRect();
    // Shapes add up in the node until it is cleared, so shrinking bars would otherwise stay at
    // their widest.
    barsNode->clear();
    barsNode->setVisible(heightShare > 0.0f);
    barsNode->drawSolidRect(screen.at({0, 0}), screen.at({1, heightShare}), k_opaqueBlack);
    barsNode->drawSolidRect(screen.at({0, 1 - heightShare}), screen.at({1, 1}), k_opaqueBlack);
}

void HudLayer::switchPause() {
    if (gameOverStarted || pauseMenu->isAsking()) return;
    GameObjectManager::getInstance()->switchPause();
    // A fade-out still running from the last switch ends by hiding the overlay, which would take
    // the menu off the screen in the middle of a new pause.
    pauseOverlay->stopAllActions();
    if (isPaused()) {
        pauseOverlay->setVisible(true);
        pauseOverlay->runAction(act::fadeTo(gui::k_panelSlideSeconds, gui::k_dimmedOpacity));
        pauseMenu->show();
    } else {
        // The menu is a child of the overlay, so hiding has to wait until the fade is over, or the
        // panel would vanish before it could slide out.
        pauseOverlay->runAction(act::sequence({act::fadeOut(gui::k_panelSlideSeconds), act::hide()}));
        pauseMenu->hide();
    }
}

void HudLayer::onAppPaused(bool toggle) {
    // True flips the pause whichever way it stands. False can only start one, so a game that is
    // already paused stays paused.
    if (toggle || !isPaused()) switchPause();
}

void HudLayer::onPauseOn() {
    if (!isPaused()) switchPause();
}

void HudLayer::onPauseOff() {
    if (isPaused()) switchPause();
}

void HudLayer::onSkip() {
    ScriptManager::getInstance()->skipCutSceneMode();
}

void HudLayer::onReload(Node*) {
    LoadingScene::reloadLevel();
}

void HudLayer::onExitOption(Node*) {
    gui::fadeToScene(MainMenu::scene());
}

void HudLayer::onResultsNext(Node*) {
    int chapter = 0;
    int mission = 0;
    LevelManager* levels = LevelManager::getInstance();
    levels->getNextMissionIndex(chapter, mission);
    // Past the last mission the chapter index equals or exceeds the number of chapters, and
    // nothing is loaded.
    if (chapter < levels->getNumberOfChapters()) LoadingScene::loadInChapter(chapter, mission);
}

void HudLayer::startGameOverEffect(Vec2 screenPoint, float width) {
    gameOverEffect->open(screenPoint, width);
    gameOverStarted = true;
}

void HudLayer::resetGameOverEffect() {
    // Cleared first, because switchPause refuses while it is set. For the same reason the menu's
    // open question is cancelled before the switch.
    gameOverStarted = false;
    if (isPaused()) {
        pauseMenu->onCancel();
        switchPause();
    }
    gameOverEffect->removeFromParent();
    addGameOverEffect();
}

void HudLayer::showVictoryMenu() {
    if (GameOptions::s_soundActive) FadeMusicManager::fadeOutAndStopBackgroundMusic();
    playSound("sounds/jingles/mystery_reveal.wav");
    victoryMenu = VictoryMenu::create(buttonScale, onResultsNext, onReload, onExitOption);
    addChild(victoryMenu, k_victoryZ);
    victoryMenu->show();
}

std::string HudLayer::getTimeString(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int minutes = whole / 60;
    // Tenths are cut off, not rounded: 75.48 gives 75 whole seconds, so 1 minute and 15 seconds,
    // and 0.48 * 10 = 4.8 becomes 4, which reads "01:15.4".
    const int tenths = static_cast<int>((seconds - static_cast<float>(whole)) * 10.0f);
    char text[40];
    std::snprintf(text, sizeof text, "%.2d:%.2d.%.1d", minutes > 60 ? minutes - 60 : minutes, whole % 60, tenths);
    return text;
}
