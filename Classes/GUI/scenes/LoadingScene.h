#pragma once

#include <box2d/b2_math.h>

#include <string>

#include "engine/scene/FadeTransition.h"

/// The fade into a loading scene, which must be gone, and the old level with it, before the next level is built.
class LoadingTransitionFade : public engine::FadeTransition {
public:
    static inline bool s_destroyed = true;

    explicit LoadingTransitionFade(engine::Scene* next) : FadeTransition(1.0f, next) { s_destroyed = false; }
    ~LoadingTransitionFade() override { s_destroyed = true; }
};

/// Stands between any two levels: says "LOADING...", frees what is no longer in use, and opens the game scene.
class LoadingScene : public engine::Layer {
public:
    /// The player is put at the object named `spawnPointName`; without one, at `position` unless `keepPosition`.
    static void loadLevel(const std::string& levelName, bool campaign, const std::string& spawnPointName = {},
                          bool keepPosition = true, const b2Vec2& position = b2Vec2_zero, bool fade = true);
    /// Continues the saved campaign.
    static void loadGame();
    /// Starts the current mission again.
    static void reloadLevel();
    static void loadInChapter(int chapter, int mission);

    LoadingScene(std::string levelName, std::string spawnPointName, bool keepPosition, const b2Vec2& position);

    void update(float dt) override;

private:
    std::string levelName;  // empty to continue the saved game
    std::string spawnPointName;
    bool keepPosition;
    b2Vec2 position;
};
