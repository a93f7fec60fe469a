#pragma once

#include <string>

#include "core/Events.h"
#include "engine/scene/Layer.h"

class GameOverEffect;
class PauseMenu;
class StatusDisplay;
class TouchControls;
class VictoryMenu;
namespace engine {
class DrawNode;
class Menu;
}

/// Everything that lies over a level: the player's status, the touch controls, the pause, the bars of a cut-scene,
/// the game-over iris and the results. Dialogs and messages are added to it by others.
class HudLayer : public engine::Layer {
public:
    static HudLayer* create() { return engine::make<HudLayer>(); }
    HudLayer();

    void update(float dt) override;

    /// Refused once the game is over, and while the pause panel waits for an answer.
    void switchPause();
    void onAppPaused(bool toggle);
    /// Closes an iris of that width on a point of the screen.
    void startGameOverEffect(engine::Vec2 screenPoint, float width);
    void resetGameOverEffect();
    void showVictoryMenu();

    /// As "01:59.9".
    static std::string getTimeString(float seconds);

    bool cutSceneMode = false;
    float cutSceneBars = 0.0f;  ///< how far the letterbox bars are drawn, 0 to 1

private:
    void addPauseControls();
    void addSkipControls();
    void addGameOverEffect();
    void updateCutScene(float dt);
    void updatePlay(float dt);
    void drawBars(float heightShare);

    void onPauseOn();
    void onPauseOff();
    static void onSkip();
    static void onReload(engine::Node* sender);
    static void onExitOption(engine::Node* sender);
    static void onResultsNext(engine::Node* sender);

    engine::Ref<StatusDisplay> status;
    engine::Ref<TouchControls> touchControls;
    engine::Ref<engine::Menu> pauseButton;
    engine::Ref<engine::Menu> skipButton;
    engine::Ref<engine::Node> skipHint;
    engine::Ref<engine::ColorLayer> pauseOverlay;
    engine::Ref<PauseMenu> pauseMenu;
    engine::Ref<VictoryMenu> victoryMenu;
    engine::Ref<engine::DrawNode> barsNode;
    engine::Ref<GameOverEffect> gameOverEffect;
    Events::Subscription appPaused;
    float buttonScale = 1.0f;  // the panels are drawn at the same scale
    bool gameOverStarted = false;
    bool wasInCutScene = false;
};
